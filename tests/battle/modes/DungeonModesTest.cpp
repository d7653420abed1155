/*
 * Covers the dark hall, the pill tracks and mining, and builds a monster from the rows of the
 * shipped tables. The mode tests swap in tiny tables, enter through the shared fixture and compare
 * what the event listeners heard with what the profile gained. The table test does the reverse: it
 * leaves the shipped rows in place and looks only for health that is not positive and finite.
 */
#include <cmath>

#include "battle/modes/ModesTest.h"
#include "battle/modes/duels/Monster_Legacy.h"
#include "battle/modes/duels/Monster_Phantom.h"
#include "battle/modes/duels/Monster_World.h"
#include "battle/modes/pills/Monster_Pill.h"
#include "battle/modes/waves/Monster_Babel.h"
#include "battle/modes/waves/Monster_DefendNew.h"
#include "battle/modes/waves/Monster_Infinite.h"
#include "battle/modes/waves/Monster_Myth.h"
#include "battle/monsters/Monster.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/growth/PillTables.h"
#include "config/tables/modes/DefendTables.h"
#include "config/tables/modes/InfiniteTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/MythTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "config/tables/modes/TowerTables.h"
#include "config/tables/modes/WorldTables.h"

namespace idle {
namespace {

using enum AttributeEnum;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST_F(Modes, DarkHallRaisesQualityByTheCountWhichAChangeOfMapKeeps) {
  UseRows<MonsterSpecialConfigCategory>({});
  Heard<ShowAnDianInfoEvent> counts(GlobalBus());
  Enter(RuleType::Normal);
  // Counted after a first ordinary entry, so that the same state can be compared once the hall has
  // been left.
  const int listeners = GlobalBus().DelegateLookupCount();
  Enter(RuleType::AnDian, {{"MapId", 1000}});
  Rounds(60);
  EXPECT_THAT(Enemies(), SizeIs(20));
  EXPECT_EQ(counts.back().Count, 20);

  // The count goes on from 20 on the new map: the first monster met there is number 21, not number
  // 1.
  GlobalBus().Raise(AnDianChangeLevel{.MapId = 1001});
  std::map<int, int> qualities;
  while (counts.size() < 500) {
    // The monsters are taken off the field without a blow, which makes room for the next ones
    // without any rewards.
    for (APlayer* enemy : Enemies()) Units().RemoveDeadPlayers(*enemy);
    Rounds(2);
    qualities[counts.back().Count] = Enemies().at(0)->Quality;
  }
  for (const auto& [count, quality] : {std::pair{21, 1}, {40, 2}, {60, 3}, {300, 4}, {500, 5}}) {
    // Indexing the map yields 0 for a count that was never met, so a skipped count fails here
    // instead of passing unnoticed.
    EXPECT_EQ(qualities[count], quality) << count;
  }
  // The cast to a reference throws if the monster of quality 5 is not a Boss; its map shows that
  // the change of level took effect.
  EXPECT_EQ(dynamic_cast<Boss&>(*Enemies().at(0)).MapId, 1001);

  // The screen announces its level at every entry, when the rule of the last visit is gone.
  const std::weak_ptr<ABattleRule> hall = Game().BattleRule;
  Enter(RuleType::Normal);
  EXPECT_TRUE(hall.expired());
  EXPECT_EQ(GlobalBus().DelegateLookupCount(), listeners);
  // Nobody from the hall may still be listening. A handler left behind would now run on a rule
  // that has been destroyed.
  GlobalBus().Raise(AnDianChangeLevel{.MapId = 1002});
}

class PillMode : public Modes {
 protected:
  PillMode() {
    UseRows<MonsterPillConfigCategory>({{.Id = 1, .Type = 1, .Layer = 4, .HP = "9"},
                                        {.Id = 2, .Type = 3, .Layer = 10, .HP = "9"}});
    // Five seconds of pill time are little enough to run out within ExpectOneExit.
    Player().PillTime.Time.Data = 5;
  }
};

// The fight ends by the clock and not by a win, since new monsters keep coming until the time is
// gone.
TEST_F(PillMode, TheFirstTrackRefillsUntilTheTimeIsUpAndLogsWhatItPays) {
  auto drop =
      *DropLimitConfigCategory::Instance().Find([](const auto& row) { return row.Type == 101; });
  drop.DropId = 9;
  drop.Rate = 1;
  UseRows<DropLimitConfigCategory>({drop});
  SetPlayerStats({{HP, 100}, {BurstMul, 300}});
  Enter(RuleType::Pill, {{"Layer", 4}});
  Rounds();
  Slay(*Enemies().at(0));
  EXPECT_EQ(Player().GetMaterialCount(kStone), 12);
  // The player's bursts do not multiply this drop, so the line does not speak of them.
  EXPECT_THAT(lines.back().Message, AllOf(HasSubstr("*12"), Not(HasSubstr("连爆"))));

  // Nine rounds are 1.8 seconds, still within the five; the thirty rounds of ExpectOneExit then
  // pass the limit, and the line is spoken once.
  Rounds(8);
  EXPECT_THAT(Enemies(), SizeIs(30));
  EXPECT_EQ(Said("没有了挑战时间"), 0);
  ExpectOneExit(0);
  EXPECT_EQ(Said("没有了挑战时间"), 1);
}

TEST_F(PillMode, ALaterTrackChargesAndPaysOnlyForAWin) {
  const auto meetGroup = [&] {
    Enter(RuleType::Pill3, {{"Layer", 10}});
    // Nine rounds make 1.8 seconds and eleven make 2.2, so the group arrives about two seconds
    // after entry.
    Rounds(9);
    EXPECT_THAT(Enemies(), IsEmpty());
    Rounds(2);
    EXPECT_THAT(Enemies(), SizeIs(10));
  };
  meetGroup();
  Slay(TheHero());
  ExpectOneExit(0);
  // A lost fight leaves the time at 5, though the whole group had been met.
  EXPECT_EQ(Player().PillTime.Time.Data, 5);

  // The listeners keep everything since the start of the test. Without clearing them the second
  // exit would be counted together with the first.
  exits.clear();
  lines.clear();
  meetGroup();
  ClearField();
  Rounds();
  // A fall during the exit countdown does not turn the win into a failure.
  Slay(TheHero());
  ExpectOneExit(0);
  EXPECT_EQ(Said("挑战通关"), 1);
  EXPECT_EQ(Said("挑战失败"), 0);
  // The charge of 599 is taken in full even though only 5 were left, so the balance drops to -594.
  EXPECT_EQ(Player().PillTime.Time.Data, 5 - 599);
  EXPECT_EQ(Player().GetMaterialCount(ItemHelper::SpecialId_Pill3), 420);
}

// The monsters' numbers are texts, and their rows are found by band: a gap shows only here.
TEST_F(Modes, TheShippedTablesBuildEveryMonster) {
  const auto expectSound = [](const APlayer& monster) {
    // NaN fails the first comparison and infinity the second, so a text that parses badly or a
    // rise that overflows is caught either way.
    EXPECT_TRUE(monster.HP > 0 && std::isfinite(monster.HP)) << monster.Name << monster.Level;
  };
  for (const auto& row : DefendConfigCategory::Instance().GetAll()) {
    // The end of each band is where growth by level has gone furthest, and so where a number would
    // overflow first.
    expectSound(Monster_DefendNew(row.Layer, row.EndLevel, 5));
  }
  for (const auto& row : InfiniteConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Infinite(row.EndLevel, 5));
  }
  for (const auto& row : MonsterBabelConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Babel(row.EndLevel, row.Type));
  }
  for (const auto& row : PhantomAttrConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Phantom(row.PhId, row.EndLevel, true, 10));
    // Every phantom is also built at level 0 with the flag off, besides the build at the end of
    // its band.
    expectSound(Monster_Phantom(row.PhId, 0, false, 1));
  }
  for (const auto& row : LegacyMapConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Legacy(row.Id, 1));
  }
  for (const auto& row : MonsterMythConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Myth(row.MapId, row.Quality));
  }
  for (const auto& row : MonsterWorldConfigCategory::Instance().GetAll()) {
    expectSound(Monster_World(row.MapId, 1, row.Step));
  }
  for (const auto& row : MonsterPillConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Pill2(row.Type, row.Layer));
  }
}

// Ten minutes in a single step must not be paid as many digs, and the surplus must not shorten the
// next wait.
TEST_F(Modes, MiningDigsOncePerIntervalAndMakesUpForNothing) {
  UseRows<MineConfigCategory>({{.Id = 1, .Rate = 1}});
  UseRows<MetalConfigCategory>({{.Id = 1, .Name = "铁", .Quality = 1}});
  SetLevel(30'000);
  const int perDig = Player().GetLimitMineCount();
  // With a yield of zero the total below would match without any digging.
  ASSERT_GT(perDig, 0);
  SetPlayerStats({{HP, 100}, {MetailFinal, 100}});
  Heard<MineMsgEvent> digs(GlobalBus());
  Game().LoadMin();

  Step(600);
  // After the long step and 28 more seconds there is still one dig; the second comes within the
  // next three, which puts the interval near half a minute.
  Advance(28);
  EXPECT_THAT(digs, SizeIs(1));
  Advance(3);
  ASSERT_THAT(digs, SizeIs(2));
  // Both digs bring the same amount, so the total is twice perDig while each line names perDig
  // once.
  EXPECT_EQ(Player().GetMetalLevel(1), 2 * perDig);
  EXPECT_THAT(WithoutColorTags(digs[1].Message),
              HasSubstr("挖到矿石：[铁]" + std::to_string(perDig) + "个"));
}

}  // namespace
}  // namespace idle
