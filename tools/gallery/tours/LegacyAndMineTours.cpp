/*
 * Photographs the legacy dungeon and the mine late in the game. Both tours prepare the player's
 * data first, then enter through the tower's list.
 */
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

const Tour legacy("legacy", Tour::Late, [](Gallery& game) {
  Player().Bags.clear();
  Player().Bag().Receive({ItemHelper::BuildMaterial(ItemHelper::SpecialId_Legacy_Stone, 860)});
  Player().LegacyPoint.Data = 530;
  // The layers run through 0 to 6: id 6 gets 6, id 7 gets 0 and id 24 gets 3.
  for (int id = 1; id <= 24; ++id) Player().SaveLegacyLayer(id, id % 7);
  Player().LegacyLevel[7].Data = 0;
  game.Tap("btn_Tower");
  game.Tap("LegacyItem/button");
  game.Shoot("maps");
  game.Tap("Dialog_Copy_Legacy/Btn_Info");
  game.Shoot("pieces");
  game.Tap("Dialog_Legacy/Btn_Close");
  game.Tap("Dialog_Copy_Legacy/ItemList/0/button");
  game.Advance(1.5);
  game.Shoot("fight");
});

const Tour mine("mine", Tour::Late, [](Gallery& game) {
  for (int dig = 0; dig < 8; ++dig) {
    // Set back to zero before each of the eight waits, 8.8 seconds in all.
    Player().MinerTime = 0;
    game.Advance(1.1);
  }
  game.Tap("btn_Tower");
  game.Tap("MineItem/button");
  game.Advance(0.7);
  game.Shoot("log");
  game.Tap("Dialog_Mine/Btn_Info");
  game.Shoot("metals");
});

}  // namespace
}  // namespace idle
