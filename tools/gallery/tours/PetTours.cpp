/*
 * Photographs the pet list, forging and travel, and the list of a player without pets. The main
 * tour carries one journey from its start to its reward.
 */
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "items/Pet.h"
#include "profile/User.h"

namespace idle {
namespace {

const Tour pets("pets", Tour::Middle, [](Gallery& game) {
  Player().PetList.at(1) = Pet::Roll(3);
  Player().PetList.at(0)->PetLayer.Data = 1;
  game.Tap("btn_Bag");
  game.Tap("btn_Pet");
  game.Tap("PetItems/0/Btn_Up_Level");
  game.Shoot("forge");
  game.Tap("DialogPetForge/Btn_Close");
  game.Tap("PetItems/1/Btn_Up_Level");
  game.Shoot("forge-common");
  game.Tap("DialogPetForge/Btn_Close");

  game.Tap("PetItems/0/Btn_Travel");
  game.Tap("DialogPetTravel/items/0/btn_Start");
  // Moves the start back by 18000 seconds, so five hours seem to have passed without waiting. It
  // has to follow the tap that starts the journey.
  Player().PetList.at(0)->RunTime -= std::int64_t{5} * 3600;
  game.Tap("DialogPetTravel/Btn_Close");
  game.Shoot("list");
  game.Tap("PetItems/0/Btn_Travel");
  game.Tap("DialogPetTravel/tgLevelList/1");
  game.Shoot("travel");
  game.Tap("Btn_StopTravel");
  game.Shoot("reward");
});

const Tour noPets("pets-none", Tour::Middle, [](Gallery& game) {
  Player().PetList.clear();
  game.Tap("btn_Bag");
  game.Tap("btn_Pet");
  game.Shoot("list");
});

}  // namespace
}  // namespace idle
