/*
 * Photographs the dungeon list and the fights reached from it at three stages of the game. Each
 * tour opens the list once and then hands its modes to Visit one by one. A visit has to end back
 * at the list, because the next one begins by tapping a tile there.
 */
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

// Pictures the mode's chooser, if it has one, and then its fight. `start` is the chooser's button.
void Visit(Gallery& game, const std::string& mode, const std::string& tile,
           const std::string& start = {}, double seconds = 2) {
  // The tile and the mode are named apart: Phantom is entered by View_More/PhantomItem/button and
  // left by Map_Phantom/btn_Exit.
  game.Tap("View_More/" + tile + "/button");
  if (!start.empty()) {
    game.Shoot(mode + "-chooser");
    game.Tap(start);
  }
  game.Advance(seconds);
  // Looked for only after the wait, and confirmed before the fight itself is pictured.
  if (game.IsShown("Dialog_Buff")) {
    game.Shoot("buff");
    game.Tap("Dialog_Buff/btn_Ok");
  }
  game.Shoot(mode);
  game.Tap("Map_" + mode + "/btn_Exit");
  // Leaving may ask for confirmation. Unanswered, the question would still be open when the next
  // visit starts.
  if (game.IsShown("Dialog_SecondaryConfirmation")) game.Tap("Dialog_SecondaryConfirmation/Btn_OK");
  game.Advance(0.5);
}

const Tour first("dungeons-new", Tour::New, [](Gallery& game) {
  game.Tap("btn_Tower");
  game.Shoot("list");
  Visit(game, "EquipCopy", "EquipCopy", "Dialog_BossInfo/items/0/Btn_Start");
});

const Tour middle("dungeons-middle", Tour::Middle, [](Gallery& game) {
  Player().Bag().Receive({ItemHelper::BuildMaterial(ItemHelper::SpecialId_Boss_Ticket, 12)});
  Player().MagicRecord[AchievementSourceType::Defend].Data = 137;
  game.Tap("btn_Tower");
  game.Shoot("list");
  Visit(game, "EquipCopy", "EquipCopy", "Dialog_BossInfo/items/0/Btn_Start");
  Visit(game, "BossFamily", "BossFamilyItem", "Dialog_BossFamily/items/0/Btn_Start");
  Visit(game, "Phantom", "PhantomItem", "Dialog_Phantom/items/0/button");
  Visit(game, "AnDian", "AnDianItem");
  Visit(game, "Defend", "DefendItem", "Dialog_Defend/ItemList/1/Btn_Start");
  Visit(game, "HeroPhantom", "HeroPhantomItem");
});

const Tour late("dungeons-late", Tour::Late, [](Gallery& game) {
  // The progress is written before the list opens, so that the list and all the visits start from
  // it.
  Player().BabelCount.Data = 300;
  Player().BabelData.Data = 12000;
  Player().Bags.clear();
  Player().WorldData.Check();
  Player().MythData.Check();
  Player().MythData.SetOver(1);
  game.Tap("btn_Tower");
  game.Shoot("list");
  Visit(game, "Infinite", "InfiniteItem");
  Visit(game, "Pill", "PillItem", "Map_Dialog_Pill/items/0/Btn_Start");
  Visit(game, "Babel", "BabelItem", "Map_Dialog_Babel/Btn_Start", 1);
  Visit(game, "Myth", "MythItem", "Map_Dialog_Myth/items/1/Btn_Start");
  Visit(game, "World", "Btn_World", "Map_Dialog_World/items/0/Btn_Start", 1);
});

}  // namespace
}  // namespace idle
