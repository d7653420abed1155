/*
 * Shows an exclusive item on a ShowExclusiveCardEvent. OnShow hands the common parts to helpers of
 * the base dialog, and fills the rune levels, the set and the double-hit effect itself. One dialog
 * serves item after item, so each of these blocks is sized or hidden anew every time.
 */
#include "ui/shell/details/Dialog_Detail_Exclusive.h"

#include <fmt/format.h>

#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "core/events/BagEvents.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/ExclusiveItem.h"
#include "items/SetViews.h"
#include "profile/User.h"

namespace idle {
namespace {

// Puts the item's own id ahead of the devoured ones: 7 with {3, 5} gives {7, 3, 5}. The list is
// taken by value, so the item's own list is not altered.
std::vector<int> OwnThenDevoured(int own, std::vector<int> devoured) {
  devoured.insert(devoured.begin(), own);
  return devoured;
}

}  // namespace

Dialog_Detail_Exclusive::Dialog_Detail_Exclusive(Node* parent, std::string name)
    : WearableDialog(parent, std::move(name), "shell/details/Dialog_Detail_Exclusive") {}

void Dialog_Detail_Exclusive::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_Detail_Exclusive::OnShow);
}

void Dialog_Detail_Exclusive::OnShow(const ShowExclusiveCardEvent& event) {
  const auto& item = dynamic_cast<const ExclusiveItem&>(*event.boxItem->Item);
  Open(event.boxItem, item.Name);
  // The last argument turns true once the item has passed layer 1 or gained a level.
  ShowActions(event.Type, event.EquipPosition, item.GetLayer() > 1 || item.GetLevel() > 0);
  ShowBase(AttributeTexts(item.GetBaseAttrList()));
  // Without a rune config the item's own place holds 0, so the first entry always stands for the
  // item itself.
  ShowRune(OwnThenDevoured(item.SkillRuneConfig ? item.RuneConfigId : 0, item.RuneConfigIdList));
  ShowSuit(OwnThenDevoured(item.SkillSuitConfig ? item.SuitConfigId : 0, item.SuitConfigIdList));
  ShowLevel(item);
  ShowGroup(item);
  // Hidden first, because SetLines, which shows the block again, runs only for an item with a
  // double-hit effect.
  tran_DoubleHitAttribute.SetActive(false);
  if (item.DoubleHitConfig) tran_DoubleHitAttribute.SetLines({" " + item.DoubleHitConfig->Des});
}

void Dialog_Detail_Exclusive::ShowLevel(const ExclusiveItem& item) {
  // This is a copy, so the erase below doesn't touch the item's levels.
  auto levels = item.LevelDict;
  // A level bought with an item that had no rune raises none.
  levels.erase(0);
  // Sized after the erase, so that rows and entries match: keys 0, 4 and 9 leave two rows.
  tran_LevelAttribute.Resize(levels.size());
  for (std::size_t row = 0; const auto& [runeId, level] : levels) {
    tran_LevelAttribute.rows[row++].SetContent(runeId, level);
  }
}

void Dialog_Detail_Exclusive::ShowGroup(const ExclusiveItem& item) {
  // An item with a Type of 0 or less has no set, and resizing to 0 hides the block.
  if (item.ExclusiveConfig->Type <= 0) return tran_GroupAttribute.Resize(0);
  const ExclusiveSuit set = Player().GetExclusiveSuit(*item.ExclusiveConfig);
  std::vector<std::string> lines;
  for (const auto& member : set.ItemList) lines.push_back(SetLine(member.Name, member.Active));
  // The total of 6 is part of the text, while the active count comes from the set. Without a
  // SuitConfig the description stays blank.
  tran_GroupAttribute.Title.SetText(fmt::format("[套装属性] ({}/6)   {}", set.ActiveCount,
                                                set.SuitConfig ? set.SuitConfig->Desc : ""));
  tran_GroupAttribute.SetLines(lines);
}

}  // namespace idle
