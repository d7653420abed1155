/*
 * Checks the drop schedules of the game modes and the records that use them up. A schedule is a
 * list with one entry per level, and the defend, infinite and legacy data draw theirs ahead of
 * need. UseRows therefore has to set the tables before the data is first built or asked. The day
 * or cycle is then moved on, by Refresh for the defend mode and by the test clock for the tower
 * and the worlds.
 */
#include "profile/records/ModeRecords.h"

#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/modes/DefendTables.h"
#include "config/tables/modes/InfiniteTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/WorldTables.h"
#include "core/AppHelper.h"
#include "core/TimeHelper.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {
namespace {

using testing::ElementsAre;

using ModeRecords = GameTest;

// The levels, counted from 1, at which a schedule pays that drop.
std::vector<int> LevelsOf(const std::vector<int>& schedule, int dropId) {
  std::vector<int> levels;
  // The first entry belongs to level 1, so {50, -1, 50} gives levels 1 and 3 for drop 50.
  for (int level = 1; const int entry : schedule) {
    if (entry == dropId) levels.push_back(level);
    ++level;
  }
  return levels;
}

TEST_F(ModeRecords, SchedulesRespectTheirStepsAndLimits) {
  constexpr int kArtifact = 180001;
  UseRows<ArtifactConfigCategory>({{.Id = 1, .ItemId = kArtifact, .MaxCount = 3}});
  // The player owns 2 of at most 3, so the schedule may hold only one more, although its row
  // allows 9.
  Player().ArtifactData[1].Data = 2;

  UseRows<DefendDropConfigCategory>({{1, 1, 50, "", 1, 5, 100, 10, 2},
                                     {2, 1, kArtifact, "", 1, 1, 100, 7, 9},
                                     {3, 1, 51, "", 1, 1, 100, 0, 9}});
  const auto defend = DefendDropConfigCategory::Instance().GetAllDropIdList(1);
  // Defend pays at multiples of the step, 10 and 20. The tower, given the same closing numbers
  // below, counts from the first level of the row and pays at 5 and 15.
  EXPECT_THAT(LevelsOf(defend, 50), ElementsAre(10, 20));
  EXPECT_THAT(LevelsOf(defend, kArtifact), ElementsAre(7));
  // Of 100 levels, three pay something. The row with a step of 0 adds nothing.
  EXPECT_EQ(LevelsOf(defend, -1).size(), 97U);

  Player().ArtifactData[1].Data = 3;
  UseRows<InfiniteDropConfigCategory>(
      {{1, 50, "", 1, 5, 100, 10, 2}, {2, kArtifact, "", 1, 1, 100, 1, 9}});
  const auto infinite = InfiniteDropConfigCategory::Instance().GetAllDropIdList();
  EXPECT_THAT(LevelsOf(infinite, 50), ElementsAre(5, 15));
  EXPECT_EQ(LevelsOf(infinite, 0).size(), 4998U);

  UseRows<WorldDropConfigCategory>({{1, 0, 50, 1, 25, 150, 25, 100, 50}, {2, 2, 51, 1, 1, 9, 1}});
  const auto world = WorldDropConfigCategory::Instance().GetAllDropIdList(1, 7);
  // Steps of 25 lead to 75, then one of 50 passes over 100 to 125. The next would be 175, beyond
  // the row's last level of 150. The second row belongs to another world.
  EXPECT_THAT(LevelsOf(world, 50), ElementsAre(25, 50, 75, 125));
  EXPECT_EQ(LevelsOf(world, -1).size(), 796U);
}

TEST_F(ModeRecords, ADefendLevelOpensOneAttemptADayOnTheScheduleDrawnAhead) {
  // Two drops compete for the same levels, so a schedule drawn afresh would hardly match the
  // earlier one.
  UseRows<DefendDropConfigCategory>(
      {{1, 3, 50, "", 1, 1, 100, 1, 100}, {2, 3, 51, "", 1, 1, 100, 1, 100}});
  DefendData defend;
  defend.BuildCurrent();
  EXPECT_EQ(defend.CurrentDict.size(), 8U);
  const auto today = defend.GetDropIdList(3);
  const auto tomorrow = defend.DropDict.at(3).at(1);

  defend.GetCurrentRecord(2)->Count.Data = 0;
  // Complete takes the level from this static value, so it must be set first.
  AppHelper::DefendLevel = 1;
  defend.Complete();
  // Building again within the day must neither reopen a used level nor draw a new schedule.
  defend.BuildCurrent();
  EXPECT_EQ(defend.GetCurrentRecord(1), nullptr);
  EXPECT_EQ(defend.GetCurrentRecord(2), nullptr);
  EXPECT_EQ(defend.GetDropIdList(3), today);

  defend.Refresh();
  defend.BuildCurrent();
  EXPECT_EQ(defend.GetCurrentRecord(1)->Hp.Data, 2000);
  EXPECT_EQ(defend.GetDropIdList(3), tomorrow);
  EXPECT_EQ(defend.GetDropId(3, 100), tomorrow.back());
}

TEST_F(ModeRecords, ADefendBuffChosenToItsLimitIsNotOfferedAgain) {
  UseRows<DefendBuffConfigCategory>({{.Id = 1, .MaxCount = 2}, {.Id = 2, .MaxCount = 2}});
  DefendData defend;
  defend.BuildCurrent();
  // The values are the buffs chosen. Buff 2 appears twice and has reached its limit, while buff 1
  // appears once.
  defend.GetCurrentRecord(4)->BuffDict = {{1, 2}, {2, 1}, {3, 2}};
  AppHelper::DefendLevel = 4;
  EXPECT_EQ(defend.GetBuffList().size(), 3U);
  EXPECT_THAT(defend.GetExcludeList(), ElementsAre(2));
}

TEST_F(ModeRecords, TheInfiniteTowerRunsOnceADay) {
  UseRows<InfiniteDropConfigCategory>({{1, 50, "", 1, 1, 99, 1, 99}, {2, 51, "", 1, 1, 99, 1, 99}});
  InfiniteData infinite;
  infinite.GetCurrentRecord()->Progress.Data = 9;
  // The second call must return the record in progress, not a new one with its progress at 0.
  EXPECT_EQ(infinite.GetCurrentRecord()->Progress.Data, 9);
  EXPECT_EQ(infinite.GetDropId(5001), 0);
  const auto tomorrow = infinite.DropList.at(1);
  infinite.Complete();
  EXPECT_EQ(infinite.GetCurrentRecord(), nullptr);

  // No refresh is needed here: asking for the record notices the new day.
  Clock().Move(TimeHelper::kSecondsPerDay);
  EXPECT_EQ(infinite.GetCurrentRecord()->Count.Data, 100);
  EXPECT_EQ(infinite.DropList.front(), tomorrow);
}

TEST_F(ModeRecords, WorldCyclesFollowEachOtherWithoutGaps) {
  UseRows<WorldConfigCategory>({{1}, {2}, {3}, {4}});
  UseRows<WorldDropConfigCategory>({{1, 0, 50, 1, 1, 800, 1}});
  WorldData world;
  EXPECT_TRUE(world.Check());
  const std::int64_t start = world.Ticket;
  // With layer 2 of world 3 done, the player stands on layer 3.
  world.SetOver(3, 2);
  EXPECT_FALSE(world.Check());
  EXPECT_EQ(world.GetLayer(3), 3);

  UseRows<WorldConfigCategory>({{1}, {2}, {3}, {4}, {5}});
  // A world added to the table during a cycle is enough for Check to report a change.
  EXPECT_TRUE(world.Check());
  EXPECT_EQ(world.GetDropId(5, 800), 50);
  EXPECT_EQ(world.GetDropId(5, 801), 0);

  Clock().Move(25 * TimeHelper::kSecondsPerDay);
  EXPECT_TRUE(world.Check());
  // The new cycle starts where the last one ended, not at the moment of the check.
  EXPECT_EQ(world.Ticket, start + WorldData::kCycleSeconds);
  EXPECT_EQ(world.GetLayer(3), 1);
}

TEST_F(ModeRecords, LegacyDropsComeFromQueuesDrawnAhead) {
  UseRows<LegacyConfigCategory>({{.Id = 8, .Role = 1, .DropRate = 1}});
  LegacyData legacy;
  legacy.DropIdList[1] = {6};
  legacy.DropLayerList[1] = {3, 1, 0};
  EXPECT_EQ(legacy.GetDropId(1), 6);
  EXPECT_EQ(legacy.GetDropId(1), 8);
  // The call that found the queue empty drew 500 ids and took one. All are 8, the only one in the
  // table.
  EXPECT_EQ(legacy.DropIdList[1].size(), 499U);
  EXPECT_EQ(legacy.GetDropLayer(1, 10), 10);
  EXPECT_EQ(legacy.GetDropLayer(1, 10), 8);
  EXPECT_EQ(legacy.GetDropLayer(1, 2), 1);
}

}  // namespace
}  // namespace idle
