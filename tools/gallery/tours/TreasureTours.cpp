/*
 * Photographs the treasure dialogs that open from the bag, for a late player and for a new one.
 * Each dialog is closed before the next is opened, since the buttons belong to the bag beneath.
 */
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

const Tour late("treasures", Tour::Late, [](Gallery& game) {
  User& user = Player();
  // All these values are written before the bag opens, so that every dialog below is built from
  // them.
  user.HalidomData[2].Data = 12;
  user.HalidomData[3].Data = 3;
  user.HalidomData[4].Data = 0;
  user.RelicData[11].Data = 0;
  user.RingData[6].Data = 0;
  user.SoulRingData[8].Data = 0;
  user.SoulBoneData[8].Data = 0;
  user.TalentData[8].Data = 0;
  game.Tap("btn_Bag");

  game.Tap("btn_Halidom");
  game.Shoot("halidoms");
  game.Tap("Dialog_Halidom/Btn_Close");

  game.Tap("btn_Relic");
  game.Shoot("relics");
  game.Tap("Dialog_Relic/toggles/1");
  game.Shoot("relics-incomplete");
  game.Tap("Dialog_Relic/Btn_Close");

  game.Tap("btn_Ring");
  game.Shoot("rings");
  game.Tap("Dialog_Ring/Btn_Close");

  game.Tap("btn_SoulRing");
  game.Tap("panel_SoulRing/RingList/1/toggle");
  game.Shoot("soul-rings");
  // Rings and bones share one dialog, so it is closed only after both are pictured.
  game.Tap("toggle_Bone");
  game.Tap("panel_SoulBone/RingList/0/toggle");
  game.Shoot("soul-bones");
  game.Tap("Dialog_SoulRing/Btn_Close");

  game.Tap("btn_Talent");
  game.Shoot("talents");
  game.Tap("Dialog_Talent/tgLevelList/1");
  game.Tap("Dialog_Talent/ItemList/3/button");
  game.Shoot("talent-detail");
});

const Tour fresh("treasures-new", Tour::New, [](Gallery& game) {
  game.Tap("btn_Bag");
  game.Tap("btn_Ring");
  game.Tap("Dialog_Ring/items/4/toggle");
  game.Shoot("rings");
  game.Tap("Dialog_Ring/Btn_Close");

  game.Tap("btn_SoulRing");
  // Taken before a ring is chosen; the next picture shows the same panel after a choice.
  game.Shoot("soul-rings-unpicked");
  game.Tap("panel_SoulRing/RingList/0/toggle");
  game.Shoot("soul-rings");
});

}  // namespace
}  // namespace idle
