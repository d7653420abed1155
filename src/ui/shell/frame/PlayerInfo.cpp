/*
 * Draws the hero's attribute sheet from a fixed table, in which an entry gives a row its name,
 * attribute and number format. ShowPlayerInfoEvent merely activates the dialog; the rows are
 * filled when it is enabled, and through RedrawOn when the player's own event centre reports
 * rebuilt attributes. Both ways lead to UpdateAttrInfo, which rewrites the rows from the current
 * totals.
 */
#include "ui/shell/frame/PlayerInfo.h"

#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/ProfileEvents.h"
#include "profile/User.h"
#include "ui/shell/common/Redraw.h"

namespace idle {
namespace {

// Big shortens the floating-point total through FormatNumber. The other two write out the total
// from GetTotalAttr, Percent with a sign after it.
enum class Format { Big, Digits, Percent };

struct Line {
  const char* name;
  AttributeEnum attribute;
  Format format;
};

// The order here is the order of the rows. The name goes to the row's node, while the visible
// label is derived from the attribute, so the two need not match: SecondGold shows Strong, and
// LevelExp shows Exp.
constexpr Line kLines[] = {
    {"HP", AttributeEnum::HP, Format::Big},
    {"Def", AttributeEnum::Def, Format::Big},
    {"PhyAtt", AttributeEnum::PhyAtt, Format::Big},
    {"MagicAtt", AttributeEnum::MagicAtt, Format::Big},
    {"SpiritAtt", AttributeEnum::SpiritAtt, Format::Big},
    {"Lucky", AttributeEnum::Lucky, Format::Digits},
    {"DamageIncrea", AttributeEnum::DamageIncrea, Format::Percent},
    {"DamageResist", AttributeEnum::DamageResist, Format::Percent},
    {"CritRate", AttributeEnum::CritRate, Format::Percent},
    {"CritRateResist", AttributeEnum::CritRateResist, Format::Percent},
    {"CritDamage", AttributeEnum::CritDamage, Format::Percent},
    {"CritDamageResist", AttributeEnum::CritDamageResist, Format::Percent},
    {"Speed", AttributeEnum::Speed, Format::Percent},
    {"RestoerHpPercent", AttributeEnum::RestoreHpPercent, Format::Percent},
    {"GoldIncrea", AttributeEnum::GoldIncrea, Format::Percent},
    {"ExpIncrea", AttributeEnum::ExpIncrea, Format::Percent},
    {"BurstIncrea", AttributeEnum::BurstIncrea, Format::Percent},
    {"QualityIncrea", AttributeEnum::QualityIncrea, Format::Percent},
    {"SecondExp", AttributeEnum::SecondExp, Format::Big},
    {"SecondGold", AttributeEnum::Strong, Format::Big},
    {"LevelExp", AttributeEnum::Exp, Format::Digits},
};

std::string ValueText(const AttributeBonus& store, const Line& line) {
  if (line.format == Format::Big) {
    return StringHelper::FormatNumber(store.GetTotalAttrDouble(line.attribute));
  }
  // The total is already in percent and is not scaled: 15 is written as 15%.
  return std::to_string(store.GetTotalAttr(line.attribute)) +
         (line.format == Format::Percent ? "%" : "");
}

}  // namespace

PlayerInfo::PlayerInfo(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/frame/PlayerInfo") {}

void PlayerInfo::OnBattleStart() {
  GlobalBus().AddListener<ShowPlayerInfoEvent>(
      this, [this](const ShowPlayerInfoEvent&) { SetActive(true); });
  RedrawOn<AttributesRebuiltEvent>(Player().EventCenter, *this,
                                   [this] { UpdateAttrInfo(Player()); });
}

// Gives the sheet its rows at opening, even if no rebuild has been reported yet.
void PlayerInfo::OnEnable() { UpdateAttrInfo(Player()); }

void PlayerInfo::UpdateAttrInfo(const User& user) {
  // Sized to the table, so one index serves both the rows and kLines.
  lines.Resize(std::size(kLines));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = kLines[i];
    lines[i].SetName(line.name);
    lines[i].SetContent(StringHelper::FormatAttrValueName(static_cast<int>(line.attribute)),
                        ValueText(user.AttributeBonus, line), "");
  }
}

}  // namespace idle
