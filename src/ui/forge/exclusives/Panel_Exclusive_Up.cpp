/*
 * Levels a worn exclusive item in one of two ways, chosen by the set's Cycle. The holy set uses up
 * a material item through Up, while the other sets go through UpNew and pay with materials alone.
 * The material count handed to the base constructor settles this for the whole flow: at 0 the base
 * lists no material items and asks for none.
 */
#include "ui/forge/exclusives/Panel_Exclusive_Up.h"

#include <fmt/core.h>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "profile/bag/Materials.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Prompts.h"

namespace idle {
namespace {

constexpr std::size_t MaxMaterial = 24;
constexpr int kHolyMaxLevel = 99;
constexpr MaterialNeed kHolyStones{ItemHelper::SpecialId_Exclusive_Stone, kStonesPerExclusiveLevel};
constexpr MaterialNeed kHolyHearts{ItemHelper::SpecialId_Exclusive_Heart, kHeartsPerExclusiveLevel};
constexpr int kGoldenMaxLevel = 20;
constexpr int kGoldenLowestLayer = 3;

bool IsHoly(const ExclusiveSet& set) { return set.Cycle == kHolySet.Cycle; }

}  // namespace

void Attr_Exclusive_Up::SetContent(int runeId, int count) {
  // Kept so that SetUp can tell whether the row already shows the rune.
  RuneId = runeId;
  if (runeId <= 0) return Txt_Name.SetText("未激活");
  const std::string& name = SkillRuneConfigCategory::Instance().Get(runeId).Name;
  Txt_Name.SetText(count > 0 ? fmt::format("{}(+{})", name, count) : name);
}

void Attr_Exclusive_Up::SetUp(int runeId) {
  // Renames only a row that shows another rune, such as the blank one. A row that already has this
  // rune keeps its count, so "(+3)" stays beside the "+1".
  if (runeId != RuneId) SetContent(runeId, 0);
  Txt_Value.SetText("+1");
}

Panel_Exclusive_Up::Panel_Exclusive_Up(Node* parent, std::string name, const ExclusiveSet& set)
    : ExclusivePanel(parent, std::move(name), set,
                     {IsHoly(set) ? MaxMaterial : 0, ComBoxType::Exclusive_Up_Material}) {}

bool Panel_Exclusive_Up::IsOffered(const ExclusiveItem& main) const {
  return IsHoly(set_) || main.GetLayer() >= kGoldenLowestLayer;
}

bool Panel_Exclusive_Up::IsAtCap(const ExclusiveItem& main) const {
  return main.GetLevel() >= (IsHoly(set_) ? kHolyMaxLevel : kGoldenMaxLevel);
}

bool Panel_Exclusive_Up::IsSuitable(const ExclusiveItem& material) const {
  const auto& levels = SelectMain->LevelDict;
  // Before the first level any rune of the same cycle fits. Once LevelDict holds rune 7 alone,
  // only a material with rune 7 does.
  return material.ExclusiveConfig->Cycle == set_.Cycle &&
         (levels.empty() || levels.contains(material.RuneConfigId));
}

MaterialBill Panel_Exclusive_Up::Bill() const {
  if (IsHoly(set_)) return {kHolyStones, kHolyHearts};
  // The row for level 1 is read whatever level the item has, so the price does not rise with it.
  const auto& config = ExclusiveDevourConfigCategory::Instance().GetByCycleAndLevel(set_.Cycle, 1);
  return BillOf(config.UpItemIdList, config.UpItemCountList);
}

std::string Panel_Exclusive_Up::Requirement() const {
  return IsHoly(set_) ? set_.Name
                      : fmt::format("{}以上的{}", LayerName(kGoldenLowestLayer - 1), set_.Name);
}

void Panel_Exclusive_Up::ShowResult() {
  levelList.Clear();
  if (!SelectMain) return;
  if (IsHoly(set_)) ShowRunes();

  const bool atCap = IsAtCap(*SelectMain);
  ExclusiveItem next = *SelectMain;
  // At the cap `next` stays equal to SelectMain, and ShowGains then lists gains of 0.
  if (!atCap) next.UpNew();
  AttrList.Add().SetContent("等级", fmt::format("{}级", SelectMain->GetLevel()),
                            atCap ? "已满级" : fmt::format("→ {}级", next.GetLevel()));
  ShowGains(next);
  if (atCap && !IsHoly(set_)) Refuse("已经满级了");
}

void Panel_Exclusive_Up::ShowRunes() {
  for (const auto& [runeId, count] : SelectMain->LevelDict)
    levelList.Add().SetContent(runeId, count);
  // The blank row also makes sure that levelList[0] exists for SetUp below.
  if (levelList.empty()) levelList.Add().SetContent(0, 0);
  if (const ExclusiveItem* material = Material()) levelList[0].SetUp(material->RuneConfigId);
}

void Panel_Exclusive_Up::Apply() {
  IsHoly(set_) ? SelectMain->Up(*Material()) : SelectMain->UpNew();
}

}  // namespace idle
