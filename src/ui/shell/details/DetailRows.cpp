/*
 * Fills the rows of the detail dialogs. Each SetContent takes its data from a config table or a
 * set step, builds the texts and passes them to DetailRow::Show, which writes all three fields at
 * once.
 */
#include "ui/shell/details/DetailRows.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/EquipTables.h"
#include "core/Numeric.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "items/EquipTier.h"
#include "items/SetViews.h"
#include "ui/shell/common/ItemBoxes.h"
#include "ui/shell/common/Labels.h"

namespace idle {
namespace {

constexpr const char* kUnmetColor = "CCCCCC";

std::string MaxText(const SkillRuneConfig& rune) { return fmt::format("最大{}", rune.Max); }

}  // namespace

void DetailRow::Show(std::string name, std::string description, std::string note) {
  Txt_Name.SetText(std::move(name));
  Txt_Des.SetText(std::move(description));
  // An omitted note arrives as an empty string and so clears an earlier one.
  Txt_Count.SetText(std::move(note));
}

void Item_Rune::SetContent(int runeId) {
  const auto& rune = SkillRuneConfigCategory::Instance().Get(runeId);
  Show(rune.Name, rune.Des, MaxText(rune));
}

void Item_Suit::SetContent(int suitId) {
  const auto& suit = SkillSuitConfigCategory::Instance().Get(suitId);
  Show(suit.Name, suit.Des);
}

void Item_Suit::SetContent(int suitId, int count, int max) {
  const auto& suit = SkillSuitConfigCategory::Instance().Get(suitId);
  Show(fmt::format("{}({}/{})", suit.Name, count, max), suit.Des);
}

void Item_Rune_Level::SetContent(int runeId, int count) {
  const auto& rune = SkillRuneConfigCategory::Instance().Get(runeId);
  // The added levels take the place of the rune's description; the note still gives the maximum.
  Show(rune.Name, fmt::format("+{}级", count), MaxText(rune));
}

void Item_Equip_Red::SetContent(const EquipRedItem& redItem, int quality) {
  const EquipRedConfig& step = *redItem.Config;
  // With 3 pieces worn of 4 needed the step is grey; from the fourth on it takes the colour of its
  // quality.
  const std::string color =
      redItem.Count < step.Count ? kUnmetColor : QualityConfigHelper::GetQualityColor(quality);
  // A step at level 0 is shown as grade 1, so its name and value are those it starts with.
  const int grade = std::max(1, redItem.Level);
  // Grade 1 gives AttrValue alone, and each further grade adds AttrRise: with 10 and 5, grade 3
  // gives 5 * 2 + 10 = 20.
  const int value = Saturate<int>(step.AttrRise * (grade - 1) + step.AttrValue);
  const std::string name =
      fmt::format("{}{}({}/{})", LayerName(grade), KindName(quality), redItem.Count, step.Count);
  Show(StringHelper::Colored(color, name),
       StringHelper::Colored(color, StringHelper::FormatAttrText(step.AttrId, value, "+")));
}

std::string Item_Equip_Red::KindName(int quality) {
  if (quality == kGoldenQuality) return "金装";
  if (quality == kDarkGoldQuality) return "暗金";
  // Any quality other than the three tested is named as red.
  return quality == kHundunQuality ? "混沌" : "红装";
}

}  // namespace idle
