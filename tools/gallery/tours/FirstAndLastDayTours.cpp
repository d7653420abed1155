#include <initializer_list>

#include "gallery/Gallery.h"

namespace idle {
namespace {

// A picture, and the taps that lead to it from the one before.
struct Stop {
  const char* picture;
  std::initializer_list<const char*> taps;
};

void Follow(Gallery& game, std::initializer_list<Stop> stops) {
  for (const Stop& stop : stops) {
    for (const char* path : stop.taps) game.Tap(path);
    game.Shoot(stop.picture);
  }
}

// What is open to a player who owns nothing yet, beyond the other tours of a new game.
const Tour belongings("newcomer", Tour::New, [](Gallery& game) {
  Follow(game, {{"attributes", {"Btn_Info"}},
                {"settings", {"PlayerInfo/Btn_Close", "Btn_Setting", "tog_Other"}},
                {"exclusives", {"Dialog_Settings/Btn_Close", "btn_Bag", "btn_Exclusive"}},
                {"special-cards",
                 {"Dialog_Exclusive/Btn_Close", "btn_Card", "Dialog_Card/toggleStageList/4"}},
                {"outfits", {"Dialog_Card/Btn_Close", "btn_Fashion", "Dialog_Fashion/kinds/2"}},
                {"soul-bones", {"Dialog_Fashion/Btn_Close", "btn_SoulRing", "toggle_Bone"}},
                {"soul-bone", {"panel_SoulBone/RingList/0/toggle"}},
                {"refine", {"Dialog_SoulRing/Btn_Close", "btn_Forge", "toggle_Refine"}},
                {"exclusive-up", {"toggle_Exclusive", "toggle_ExclusiveUp"}},
                {"exchange", {"toggle_Exchange"}},
                {"no-recipes", {"toggle_Compound", "Panel_Compound/menu/6"}}});
});

const Tour dungeons("newcomer-dungeons", Tour::New, [](Gallery& game) {
  Follow(game, {{"boss-family", {"btn_Tower", "View_More/BossFamilyItem/button"}},
                {"phantoms", {"Dialog_BossFamily/Btn_Close", "View_More/PhantomItem/button"}},
                {"defend", {"Dialog_Phantom/Btn_Close", "View_More/DefendItem/button"}}});
  game.Tap("Dialog_Defend/Btn_Close");
  game.Tap("View_More/AnDianItem/button");
  // The hall fills a moment after it opens.
  game.Advance(1);
  game.Shoot("dark-hall");
});

// The largest numbers, on the screens that the other tours show in the middle of the game.
const Tour veteran("veteran", Tour::Late, [](Gallery& game) {
  Follow(game, {{"maps", {"btn_Tower", "View_More/EquipCopy/button"}},
                {"boss-family", {"Dialog_BossInfo/Btn_Close", "View_More/BossFamilyItem/button"}},
                {"phantoms", {"Dialog_BossFamily/Btn_Close", "View_More/PhantomItem/button"}},
                {"recipes", {"Dialog_Phantom/Btn_Close", "btn_Forge", "toggle_Compound"}},
                {"special-cards", {"btn_Bag", "btn_Card", "Dialog_Card/toggleStageList/4"}},
                {"pets", {"Dialog_Card/Btn_Close", "btn_Pet"}},
                {"feeding", {"PetItems/0/Btn_Up_Level"}}});
  game.Advance(1);
  game.Restart(8 * 3600);
  game.Shoot("offline");
});

}  // namespace
}  // namespace idle
