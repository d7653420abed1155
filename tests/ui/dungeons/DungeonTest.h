#pragma once

#include <string>

#include "battle/ABattleRule.h"
#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "support/GameTest.h"

namespace idle {

// The whole game, with the test deciding who wins the fights.
class DungeonTest : public PlayTest {
 protected:
  static void OpenTile(const std::string& tile) {
    Tap("btn_Battle");
    Tap("btn_Tower");
    Tap("View_More/" + tile + "/button");
  }

  static RuleType RunningMode() { return Game().BattleRule->ruleType(); }

  // Whether the screen closed by itself with every opponent slain on arrival.
  bool Win(const std::string& screen) {
    Advance(0.15);
    const Node& node = At(screen);
    return AdvanceUntil(
        [&] {
          SlayOpponents();
          return !node.IsShown();
        },
        120);
  }

  static void Leave(const std::string& screen) {
    // The fates on offer lie over the screen.
    if (IsShown("Dialog_Buff")) Tap("Dialog_Buff/Btn_Close");
    Tap(screen + "/btn_Exit");
    if (IsShown("Dialog_SecondaryConfirmation")) Tap("Dialog_SecondaryConfirmation/Btn_OK");
  }
};

}  // namespace idle
