/*
 * Photographs the bag's pages and dialogs at three stages of the game. Each tour reaches its
 * screens by tapping widget paths and takes a named picture once the wanted one is up. Where a
 * picture needs a particular item or mark, the middle tour changes the player's data first. The
 * Inspect pair finds an item by its properties, so that a tour need not know in which cell it
 * lies.
 */
#include <fmt/format.h>

#include "config/Required.h"
#include "config/tables/goods/ItemTables.h"
#include "core/events/BagEvents.h"
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

// Taps the first cell of the tab that holds such an item.
void Inspect(Gallery& game, int tab, const std::function<bool(const Item&)>& wanted) {
  game.Tap(fmt::format("Toggle_Bag_List/{}", tab));
  for (const BoxItemPtr& entry : Player().Bag().Cells(tab)) {
    // Cells may hold null entries, so the null test has to come before the item is read.
    if (!entry || !wanted(*entry->Item)) continue;
    // The path takes the entry's BoxId, not its position in the loop: BoxId 7 in tab 2 gives
    // Bag_List/2/items/7/button.
    return game.Tap(fmt::format("Bag_List/{}/items/{}/button", tab, entry->BoxId));
  }
  throw std::logic_error("the bag holds no such item");
}

void Inspect(Gallery& game, int tab, ItemType type) {
  Inspect(game, tab, [type](const Item& item) { return item.Type == type; });
}

const Tour fresh("bag-new", Tour::New, [](Gallery& game) {
  game.Tap("btn_Bag");
  game.Shoot("page");
  game.Tap("Btn_ReName");
  game.Shoot("rename");
});

const Tour middle("bag-middle", Tour::Middle, [](Gallery& game) {
  // Both marks are set before the bag is opened. Cells 1 and 4 must be occupied, because neither
  // pointer is tested.
  const auto pieces = Player().Bag().Cells(0);
  pieces.at(1)->Item->IsLock = true;
  pieces.at(4)->Item->IsNew = true;
  game.Tap("btn_Bag");
  game.Shoot("page");
  game.Tap("Bag_List/0/items/8/button");
  game.Shoot("equipment");
  game.Tap("Dialog_EquipDetail/Btn_Close");

  Inspect(game, BoxItem::kMaterialTab, ItemType::SkillBox);
  game.Tap("Dialog_Detail/Btn_Use_Batch");
  game.Shoot("book");
  game.Tap("Dialog_Detail/Btn_Close");

  const auto& pack = Required(GiftPackConfigCategory::Instance().Find(
      [](const GiftPackConfig& row) { return row.GiftType == 1; }));
  Player().Bag().Receive(ItemHelper::BuildItems(ItemType::GiftPack, pack.Id, 1, 3));
  // The type alone would not do: another gift pack earlier in the tab would be opened instead.
  Inspect(game, BoxItem::kMaterialTab, [&](const Item& item) {
    return item.Type == ItemType::GiftPack && item.ConfigId == pack.Id;
  });
  game.Tap("Dialog_Detail_Select/ItemList/1/toggle");
  game.Shoot("gift");
  game.Tap("Dialog_Detail_Select/Btn_Close");

  ShowDropEvent drops{.Message = "挑战成功，获得以下奖励"};
  // Takes every fiftieth entry: 120 entries give indexes 0, 50 and 100, so three drops.
  for (std::size_t i = 0; i < Player().Bags.size(); i += 50) {
    drops.Items.push_back(Player().Bags[i]->Item);
  }
  GlobalBus().Raise(drops);
  game.Shoot("drops");
});

const Tour late("bag-late", Tour::Late, [](Gallery& game) {
  game.Tap("btn_Bag");
  game.Tap("Toggle_Bag_List/4");
  game.Shoot("page");
  game.Tap("Worn/slots/0/button");
  game.Shoot("worn");
  game.Tap("Dialog_EquipDetail/Btn_Close");

  Inspect(game, BoxItem::kExclusiveTab,
          [](const Item& item) { return item.Type == ItemType::Pet && item.GetQuality() > 5; });
  game.Shoot("pet");
  game.Tap("Dialog_Detail_Pet/Btn_Close");

  game.Tap("btn_Equip_Hundun");
  game.Shoot("chaos-plans");
  game.Tap("Dialog_Equip_Hundun/Btn_Close");
  game.Tap("btn_Exclusive");
  game.Tap("Toggle_Cycle_List/1");
  game.Shoot("exclusive-plans");
  game.Tap("Dialog_Exclusive/ItemList/0/button");
  game.Shoot("exclusive");
});

}  // namespace
}  // namespace idle
