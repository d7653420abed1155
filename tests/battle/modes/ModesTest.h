/*
 * Shared ground for the tests of the battle modes: it enters a mode, advances it in rounds of 0.2
 * seconds, deals the blows and collects the lines and exits the rule raises. The listeners gather
 * from construction on, so a test that plays two fights has to clear them in between.
 */
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "battle/Arena.h"
#include "battle/BattleParams.h"
#include "config/tables/goods/DropTables.h"
#include "core/events/BattleEvents.h"
#include "items/ItemHelper.h"

namespace idle {

inline constexpr int kStone = ItemHelper::SpecialId_Wing_Stone;
inline constexpr int kMaterial = static_cast<int>(ItemType::Material);

// Only the rule runs: no unit acts, and the test deals every blow.
class Modes : public Arena {
 protected:
  Modes() {
    AddRows<DropConfigCategory>(
        {{.Id = 9, .Quantity = 3, .ItemType = kMaterial, .ItemIdList = {kStone}}});
  }

  void Enter(RuleType type, const BattleParams& params = {}) {
    // Clearing first lets one test enter several modes in turn.
    Game().ClearBattle();
    Game().LoadMap(type, field, params);
    // This has to follow LoadMap, and it is what keeps the units from acting on their own.
    field.PlayerRoot.SetActive(false);
  }
  void Rounds(int count = 1) {
    for (int round = 0; round < count; ++round) Step(0.2);
  }
  // Blow after blow, for those that limit what one can take or call for help.
  static void Slay(APlayer& unit) {
    while (unit.IsSurvice()) Hit(unit, unit.MaxHP());
  }
  // The living are asked for again after each kill, so copies and helpers that join meanwhile fall
  // too.
  static void ClearField() {
    while (!Enemies().empty()) Slay(*Enemies().front());
  }
  static std::vector<APlayer*> Enemies() {
    return Units().GetPlayersByCamp(PlayerType::Enemy, true);
  }
  static double Total(const APlayer& unit, AttributeEnum type) {
    return unit.AttributeBonus.GetTotalAttrDouble(type);
  }
  static void GoOnline() {
    Player().Account = "climber";
    Game().ServerUrl = "http://localhost";
  }
  // Returns a reference, so tests can set a best as well as read it.
  static std::int64_t& Best(AchievementSourceType mode) { return Player().MagicRecord[mode].Data; }

  std::ptrdiff_t Said(std::string_view words) const {
    return std::ranges::count_if(lines, [words](const BattleMsgEvent& line) {
      return line.Message.find(words) != std::string::npos;
    });
  }
  void ExpectOneExit(std::int64_t key) {
    // Thirty rounds are six seconds, enough to sit out the exit countdown and to notice a second
    // exit.
    Rounds(30);
    ASSERT_THAT(exits, testing::SizeIs(1));
    EXPECT_EQ(exits[0].Time, key);
  }

  Heard<BattleMsgEvent> lines{GlobalBus()};
  Heard<BattleLoseEvent> exits{GlobalBus()};
};

}  // namespace idle
