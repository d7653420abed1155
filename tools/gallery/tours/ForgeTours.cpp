/*
 * Photographs the forge's panels, from an empty-handed new player to late upgrades. Tours that
 * need particular goods first write them into the player's data, then open the panel and choose
 * entries by their place in its lists. The panels follow a naming pattern, which lets loops build
 * most of the paths.
 */
#include "config/tables/goods/CraftTables.h"
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

void Open(Gallery& game, std::string_view bar) {
  game.Tap("btn_Forge");
  game.Tap(bar);
}

// Makes the family's first worn item a good one with room to grow, and adds some like it to the
// bag.
void StockExclusives(int slot, int quality) {
  // The worn item is changed in place, so something must be worn in that slot. Each resize cuts a
  // longer list to two entries and pads a shorter one with default values.
  User& user = Player();
  ExclusiveItem& worn = *user.CurrentExclusivePlan().at(slot);
  worn.Quality = quality;
  worn.RuneConfigIdList.resize(2);
  worn.SuitConfigIdList.resize(2);
  // The nine spares cover six consecutive ids and then repeat the first three: from 100 they run
  // 100 to 105, then 100 to 102.
  for (int i = 0; i < 9; ++i) {
    auto spare = std::make_shared<ExclusiveItem>(worn.ConfigId + i % 6, worn.RuneConfigId,
                                                 worn.SuitConfigId, quality, 0);
    spare->Count = 1;
    user.Bag().ReceiveBeyondCapacity({spare});
  }
}

const Tour newPlayer("forge-new", Tour::New, [](Gallery& game) {
  game.Tap("btn_Forge");
  game.Shoot("strengthen");
  game.Tap("toggle_Exclusive");
  game.Shoot("devour");
  game.Tap("toggle_Compound");
  game.Shoot("synthesis");
});

const Tour slots("forge-slots", Tour::Late, [](Gallery& game) {
  game.Tap("btn_Forge");
  game.Shoot("strengthen");
  game.Tap("toggle_Refine");
  game.Shoot("refine");
  game.Tap("toggle_Reform");
  game.Shoot("reform");
  // Replaces the whole record, so nothing the player had there remains, and does so before the gem
  // panel is opened.
  Player().StoneData[1] = {.SetCount = 1};
  Player().StoneData[1].AddLevel(1, 1);
  game.Tap("toggle_Stone");
  game.Tap("Panel_Stone/mainList/1/toggle");
  game.Shoot("gems");
});

const Tour refresh("forge-refresh", Tour::Late, [](Gallery& game) {
  Open(game, "toggle_Equip");
  game.Shoot("unchosen");
  game.Tap("Panel_Refresh/items/0/toggle");
  game.Shoot("chosen");
  game.Tap("Btn_Refesh");
  game.Shoot("candidate");
  game.Tap("Panel_Refresh/Btn_Setting");
  game.Shoot("settings");
});

const Tour grades("forge-pieces", Tour::Late, [](Gallery& game) {
  Open(game, "toggle_Equip");
  Player().CurrentPlan(EquipFamily::Hundun).at(41)->Layer = 2;
  game.Tap("toggle_Hone");
  game.Tap("Panel_Hone/mainList/2/toggle");
  game.Shoot("hone");
  // One name serves the toggle, the panel and the picture: Grade_Dark gives toggle_Grade_Dark and
  // Panel_Grade_Dark.
  for (const std::string family : {"Grade", "Grade_Golden", "Grade_Dark", "Grade_Hundun"}) {
    game.Tap("toggle_" + family);
    game.Tap("Panel_" + family + "/items/0/toggle");
    game.Shoot(family);
  }
  // This panel is brought up by switching objects, not by a tap. The loop's last pass left the
  // Hundun panel open, so that one is hidden first.
  game.At("Panel_Grade_Hundun").SetActive(false);
  game.At("Panel_Grade_Specail").SetActive(true);
  game.Tap("Panel_Grade_Specail/items/0/toggle");
  game.Shoot("Grade_Specail");
});

const Tour exclusives("forge-exclusives", Tour::Late, [](Gallery& game) {
  // Stocked before the forge opens; three calls add 27 spares in all.
  StockExclusives(15, 5);
  StockExclusives(1007, 7);
  StockExclusives(1013, 8);
  Open(game, "toggle_Exclusive");
  // Toggle and panel names differ here, so they are paired: toggle_ExclusiveGold leads to
  // Panel_Devour_Golden. The first pair spells out its type because the bare braces after it give
  // the compiler none to deduce.
  for (const auto& [toggle, panel] : {std::pair<std::string, std::string>{"Devour", "Devour"},
                                      {"ExclusiveGold", "Devour_Golden"},
                                      {"ExclusiveDark", "Devour_Dark"},
                                      {"ExclusiveUp", "Exclusive_Up"}}) {
    game.Tap("toggle_" + toggle);
    game.Tap("Panel_" + panel + "/mainList/0/toggle");
    game.Tap("Panel_" + panel + "/sourceList/1/button");
    game.Shoot(panel);
  }
  game.Tap("toggle_ExclusiveUpGolden");
  game.Tap("Panel_Exclusive_Up_Golden/mainList/0/toggle");
  game.Shoot("Exclusive_Up_Golden");
});

const Tour crafting("forge-crafting", Tour::Middle, [](Gallery& game) {
  Open(game, "toggle_Exclusive");
  game.Tap("toggle_Exchange");
  game.Shoot("exchange");
  game.Tap("toggle_Compound");
  game.Shoot("materials");

  const auto pages = CompositeConfigCategory::Instance().GetList();
  // Page counts categories in table order and serves as the menu index, so the menu must keep the
  // same order. If the third category is the first whose leading recipe has AutoHide 1, menu/2 is
  // tapped.
  for (int page = 0; const auto& [category, recipes] : pages) {
    if (const CompositeConfig& recipe = *recipes.front(); recipe.AutoHide == 1) {
      // The recipe's first ingredient is received before its menu entry is tapped.
      Player().Bag().Receive({ItemHelper::BuildEquip(recipe.ItemIdList.front(), 0, 1, -1)});
      game.Tap("Panel_Compound/menu/" + std::to_string(page));
      // Ends the tour at the first match; with no match, no such picture is taken.
      return game.Shoot("special");
    }
    ++page;
  }
});

}  // namespace
}  // namespace idle
