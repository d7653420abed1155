/*
 * Fills the detail view of one piece of equipment when a ShowEquipDetailEvent arrives. The handler
 * calls Open first, which stores the entry that the inherited steps read, then sets the buttons
 * and fills one block after another. The percentages for the slot named in the event are worked
 * out once and handed to the line builders, which turn attribute pairs into text. The set and red
 * blocks are resized to no rows when the piece has nothing to show there.
 */
#include "ui/shell/details/Dialog_EquipDetail.h"

#include <fmt/format.h>

#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "core/Numeric.h"
#include "core/PlayerHelper.h"
#include "core/events/BagEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/SetViews.h"
#include "profile/User.h"
#include "ui/shell/common/ItemBoxes.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Slots.h"

namespace idle {
namespace {

// Worn pieces at which the set's bonus lines turn active; also the total in the block's title.
constexpr int kPiecesOfGroup = 2;

struct Bonuses {
  std::int64_t basePercent = 0;
  std::int64_t qualityPercent = 0;
};

// The higher sets are not refined; their grade takes its place.
Bonuses BonusesOf(const Equip& equip, int position) {
  // Not through GetRefineLevel, which would leave an entry for a position that is no slot.
  if (const auto refined = ValueOr(Player().MagicEquipRefine, position).Data; refined >= 1) {
    // A refine level of 1 or more decides alone: the layer bonus below is not added to it.
    return {EquipRefineConfig::GetBaseAttrPercent(refined),
            EquipRefineConfig::GetQualityAttrPercent(refined)};
  }
  // Each layer above the first gives 100 percent, so layer 3 gives (3 - 1) * 100 = 200 and layer 1
  // gives nothing. The base percentage stays 0 on this path.
  const bool higherSet = equip.Part >= Slots::kFirstGolden && equip.Quality >= kGoldenQuality;
  return {.qualityPercent = higherSet ? (equip.Layer - 1) * 100 : 0};
}

// Written straight after a number, which is why the percent sign comes before the name.
std::string UnitAndName(int attrId) {
  return (PlayerHelper::IsPercent(attrId) ? "%" : "") + PlayerHelper::DisplayName(attrId);
}

std::vector<std::string> AttributeLines(const auto& attributes, std::int64_t percent) {
  std::vector<std::string> lines;
  for (const auto& [id, value] : attributes) {
    // The percentage is passed on unapplied, since FormatAttrText works out the extra itself.
    // EntryLines has to do that sum on its own.
    lines.push_back(Dialog_EquipDetail::FormatAttrText(id, static_cast<double>(value), percent));
  }
  return lines;
}

std::vector<std::string> EntryLines(const Equip& equip, std::int64_t percent) {
  std::vector<std::string> lines;
  for (int i = 0; i < std::ssize(equip.AttrEntryList); ++i) {
    const auto [id, value] = equip.AttrEntryList[i];
    // Hone bonuses are matched to entries by index, so the entries must be walked in their stored
    // order.
    const auto rise = equip.GetHoneValue(i);
    // The percentage covers the hone bonus as well. With percent 50, value 7 and rise 2, the extra
    // is 450 / 100 = 4, the fraction dropped.
    const auto extra = SaturatingMultiply(percent, value + rise) / 100;
    lines.push_back(Dialog_EquipDetail::FormatEquipAttrText(id, value, rise, extra));
  }
  return lines;
}

// Only a piece of its tier's top quality counts towards a red or higher set.
bool BelongsToRedSet(const Equip& equip) {
  // The top quality rises by one with each cycle: a piece whose Cycle equals Normal needs
  // kOrangeQuality, the next cycle needs one more. The match below is exact, and the red floor
  // leaves out tiers whose top lies under red.
  const int topQuality =
      kOrangeQuality + equip.EquipConfig->Cycle - static_cast<int>(EquipTier::Normal);
  return !Slots::IsUngraded(equip.Part) && equip.Quality >= kRedQuality &&
         equip.Quality == topQuality;
}

}  // namespace

Dialog_EquipDetail::Dialog_EquipDetail(Node* parent, std::string name)
    : WearableDialog(parent, std::move(name), "shell/details/Dialog_EquipDetail") {}

void Dialog_EquipDetail::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_EquipDetail::OnShowEquipDetailEvent);
}

std::string Dialog_EquipDetail::FormatAttrText(int attr, double val, std::int64_t percent) {
  std::string text = StringHelper::FormatNumber(val);
  // The extra stands beside the value and is not added to it: 200 at 50 percent is written as 200
  // followed by +100. An extra of zero or less is left out.
  const double extra = static_cast<double>(percent) * val / 100;
  if (extra > 0) text += "+" + StringHelper::FormatNumber(extra);
  return text + UnitAndName(attr);
}

std::string Dialog_EquipDetail::FormatEquipAttrText(int attrId, std::int64_t baseValue,
                                                    std::int64_t riseValue,
                                                    std::int64_t percentValue) {
  // With value 7, rise 2 and extra 4 this gives (7+2)+4; without a rise it gives 7+4. Unlike in
  // FormatAttrText, the last argument is the finished amount and not a percentage.
  std::string text =
      riseValue > 0 ? fmt::format("({}+{})", baseValue, riseValue) : std::to_string(baseValue);
  if (percentValue > 0) text += fmt::format("+{}", percentValue);
  return text + UnitAndName(attrId);
}

void Dialog_EquipDetail::OnShowEquipDetailEvent(const ShowEquipDetailEvent& event) {
  // A cast by reference throws std::bad_cast if the entry holds anything but an Equip, so the
  // event must carry equipment.
  const auto& equip = dynamic_cast<const Equip&>(*event.boxItem->Item);
  Open(event.boxItem, Slots::IsUngraded(equip.Part)
                          ? equip.Name
                          : fmt::format("{}({})", equip.Name, LayerName(equip.Layer)));
  // A red or better piece above layer 1 counts as upgraded, which swaps the recycle button for
  // restore. The button states come from the stored entry, so this has to follow Open.
  ShowActions(event.Type, event.EquipPosition, equip.Quality >= kRedQuality && equip.Layer > 1);
  ShowAttributes(equip, event.EquipPosition);
  // Without a config row the id becomes 0, which ShowRune drops, leaving the block without rows.
  // ShowSuit works the same way.
  ShowRune({equip.SkillRuneConfig ? equip.RuneConfigId : 0});
  ShowSuit({equip.SkillSuitConfig ? equip.SuitConfigId : 0});
  ShowGroup(equip);
  ShowRed(equip);
}

void Dialog_EquipDetail::ShowAttributes(const Equip& equip, int position) {
  const auto [basePercent, qualityPercent] = BonusesOf(equip, position);
  // The base percentage touches this block alone; random entries and quality attributes both take
  // the quality percentage.
  ShowBase(AttributeLines(equip.GetBaseAttrList(), basePercent));
  tran_RandomAttribute.SetLines(EntryLines(equip, qualityPercent));
  tran_QualityAttribute.SetLines(AttributeLines(equip.QualityAttrList, qualityPercent));
}

void Dialog_EquipDetail::ShowGroup(const Equip& equip) {
  // Parts above kSetSize skip the lookup and get a default set, so the test on Config below serves
  // both them and pieces without a set.
  const EquipSuit set =
      equip.Part <= Slots::kSetSize ? Player().GetEquipSuit(*equip.EquipConfig) : EquipSuit{};
  if (!set.Config) return tran_GroupAttribute.Resize(0);

  const auto worn = std::ranges::count(set.ItemList, true, &EquipSuitItem::Active);
  std::vector<std::string> lines;
  for (const auto& member : set.ItemList) lines.push_back(SetLine(member.Name, member.Active));
  for (std::size_t i = 0; i < set.Config->AttrIdList.size(); ++i) {
    // The value list must be at least as long as the id list, or at() throws. A percentage of 0
    // keeps the extra out of the line.
    const auto bonus =
        FormatAttrText(set.Config->AttrIdList[i], set.Config->AttrValueList.at(i), 0);
    // Bonus lines switch colour together once enough pieces are worn, while each member line above
    // follows its own piece.
    lines.push_back(SetLine(bonus, worn >= kPiecesOfGroup));
  }
  tran_GroupAttribute.Title.SetText(fmt::format("[套装属性] ({}/{})", worn, kPiecesOfGroup));
  tran_GroupAttribute.SetLines(lines);
}

void Dialog_EquipDetail::ShowRed(const Equip& equip) {
  if (!BelongsToRedSet(equip)) return tran_RedAttribute.Resize(0);
  const EquipRedSuit set = Player().GetEquipRedConfig(equip.EquipConfig->Role, equip.Quality);
  tran_RedAttribute.Title.SetText(
      StringHelper::Colored(QualityConfigHelper::GetColor(equip),
                            fmt::format("[{}属性]", Item_Equip_Red::KindName(equip.Quality))));
  // Rows are indexed below, so they have to be sized to the list first.
  tran_RedAttribute.Resize(set.List.size());
  for (std::size_t i = 0; i < set.List.size(); ++i) {
    tran_RedAttribute.rows[i].SetContent(set.List[i], equip.Quality);
  }
}

}  // namespace idle
