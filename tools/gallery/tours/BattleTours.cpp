/*
 * Photographs the tower's fight, floor page and attribute sheet, and what a player meets after
 * time away. The fight tours share one routine, while the others get to their screens by an event,
 * a tap or a restart.
 */
#include "core/events/ShellEvents.h"
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

void WatchTheFight(Gallery& game) {
  // With the steps below, the pictures fall 40.7, 41.4 and 42.1 seconds after the call.
  game.Advance(40);
  for (const char* moment : {"1", "2", "3"}) {
    game.Advance(0.7);
    game.Shoot(moment);
  }
}

const Tour firstFloors("tower-new", Tour::New, WatchTheFight);
const Tour middleFloors("tower-middle", Tour::Middle, WatchTheFight);
const Tour lateFloors("tower-late", Tour::Late, [](Gallery& game) {
  game.Tap("btn_Skill");
  game.Tap("View_Skill/Toggle_Plan_List/2");
  game.Tap("btn_Battle");
  WatchTheFight(game);
});

const Tour floors("tower-floors", Tour::Middle, [](Gallery& game) {
  GlobalBus().Raise(ChangePageEvent{.Page = ViewPageType::View_Tower});
  game.Shoot("page");
});

const Tour attributes("tower-attributes", Tour::Late, [](Gallery& game) {
  game.Tap("Btn_Info");
  game.Shoot("sheet");
});

const Tour offline("offline", Tour::Middle, [](Gallery& game) {
  game.Advance(1);
  game.Restart(100'000);
  game.Shoot("tower");
  // Set between the restarts, so only the second absence starts with it.
  Player().OffLineMapId = Player().MapId;
  game.Restart(8 * 3600);
  game.Shoot("dark-hall");
});

}  // namespace
}  // namespace idle
