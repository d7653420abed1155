/*
 * Checks the records that a save carries from day to day: phantom runs, weekly results, pill time,
 * daily counters and gem sockets. The tests move a controlled clock and then ask a record again,
 * since the records here start afresh when they are consulted after their cycle has passed. Skill
 * rows come from UseSkills, so that the rules for random skill lists can be checked by rank.
 */
#include "profile/records/CalendarRecords.h"

#include <functional>

#include "config/tables/combat/SkillTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/TimeHelper.h"
#include "profile/records/ModeRecords.h"
#include "profile/records/StoneRecord.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {
namespace {

using testing::Contains;
using testing::SizeIs;

class SavedRecords : public EngineTest {
 protected:
  // The same ranks for every role; ranks 1 and 2 exclude each other.
  static void UseSkills(std::initializer_list<int> ranks) {
    // An id is role * 1000 + rank, so rank 5 of role 2 is 2005 and id % 1000 gives the rank back.
    std::vector<SkillConfig> rows;
    for (int role = 1; role <= 3; ++role) {
      for (const int rank : ranks)
        rows.push_back({.Id = role * 1000 + rank, .Repet = rank <= 2 ? 1 : 0, .Role = role});
    }
    UseRows<SkillConfigCategory>(rows);
  }

  void PassDays(int days) { Step(static_cast<double>(days * TimeHelper::kSecondsPerDay)); }
};

TEST_F(SavedRecords, ThePhantomsGiveOneRunOfTenStagesADay) {
  UseSkills({1});
  UseRows<HeroPhatomConfigCategory>({{.Id = 1, .SkillList = {1001}}});
  HeroPhatomData data;
  EXPECT_EQ(data.GetCurrentRecord(), nullptr);
  data.Refresh();
  for (int stage = 1; stage <= 10; ++stage) {
    // Fetched anew for every stage, because after the tenth Next there is no current record and
    // the call returns null.
    HeroPhatomRecord* run = data.GetCurrentRecord();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->Progress.Data, stage);
    EXPECT_THAT(run->SkillIdList, SizeIs(1));
    run->Next();
  }
  EXPECT_EQ(data.GetCurrentRecord(), nullptr);
}

TEST_F(SavedRecords, ARandomPhantomKeepsItsKeySkills) {
  UseSkills({1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The lists are random, so one draw would prove little; the rules must hold in all fifty.
  for (int draw = 0; draw < 50; ++draw) {
    std::vector<int> ranks = HeroPhatomRecord::RandomSkillList();
    for (int& id : ranks) id %= 1000;
    EXPECT_THAT(ranks, SizeIs(6));
    EXPECT_THAT(ranks, Contains(5));
    EXPECT_LE(std::ranges::count_if(ranks, [](int rank) { return rank <= 2; }), 1);
    EXPECT_GE(std::ranges::count_if(ranks, [](int rank) { return rank >= 7; }), 2);
  }
  // This pool has no rank below 7 except the required 5, so the list must still reach six by
  // taking more of the high ranks.
  UseSkills({5, 7, 8, 9, 10, 11, 12, 13, 14});
  EXPECT_THAT(HeroPhatomRecord::RandomSkillList(), SizeIs(6));
}

TEST_F(SavedRecords, WeeklyRecordsLastOneWeek) {
  MythData myth;
  FestiveWeekData festive;
  myth.Check();
  festive.Check();
  myth.SetOver(3);
  festive.SaveFestiveWeekCount(1, 2);
  myth.Check();
  EXPECT_FALSE(myth.GetOver(5));
  EXPECT_EQ(myth.GetMax(), 3);
  // Check returns true only when it begins a new week, so a second call in the same week is false
  // and leaves the count alone.
  EXPECT_FALSE(festive.Check());
  EXPECT_EQ(festive.GetFestiveWeekCount(1), 2);

  PassDays(7);
  myth.Check();
  EXPECT_FALSE(myth.GetOver(3));
  EXPECT_TRUE(festive.Check());
  EXPECT_EQ(festive.GetFestiveWeekCount(1), 0);
}

TEST_F(SavedRecords, NoFestiveWeekBeginsBeforeTheFirst) {
  Clock().SetLocalTime({2024, 1, 1});
  FestiveWeekData festive;
  festive.SaveFestiveWeekCount(1, 2);
  // Before the first festive week Check begins nothing: the ticket stays 0 and the saved count is
  // not cleared.
  EXPECT_FALSE(festive.Check());
  EXPECT_EQ(festive.Ticket, 0);
  EXPECT_EQ(festive.GetFestiveWeekCount(1), 2);
}

TEST_F(SavedRecords, PillTimeIsToppedUpOnceADayAfterARebirth) {
  // Two rebirths give 600 a day. The limit of 6000 decides whether to top up, not how far: 5900
  // becomes 6500, while 6000 stays. Without a rebirth the time is cleared.
  for (const auto& [rebirths, before, after] :
       {std::tuple{0, 50, 0}, {2, 100, 700}, {2, 5900, 6500}, {2, 6000, 6000}}) {
    PillTime pills;
    pills.Time.Data = before;
    pills.Check(rebirths);
    // The second call on the same day must add nothing.
    pills.Check(rebirths);
    EXPECT_EQ(pills.Time.Data, after);
  }
}

// Each record is used up with the clock a month ahead, and read again with the clock set right.
TEST_F(SavedRecords, ARecordUsedWithTheClockFarAheadStartsAfreshWithinItsOwnCycle) {
  constexpr double kMonth = 30.0 * TimeHelper::kSecondsPerDay;
  MythData myth;
  FestiveWeekData festive;
  PillTime pills;
  InfiniteData infinite;
  ADShowData ads;
  struct Case {
    const char* record;
    int cycleDays;
    std::function<void()> useUp;
    // Each of these lambdas consults the record before judging it, so calling one can itself
    // change the record.
    std::function<bool()> isFresh;
  };
  const Case cases[] = {
      {"myth", 7, [&] { myth.Check(), myth.SetOver(1); },
       [&] { return myth.Check(), !myth.GetOver(1); }},
      {"festive week", 7, [&] { festive.Check(), festive.SaveFestiveWeekCount(1, 2); },
       [&] { return festive.Check(), festive.GetFestiveWeekCount(1) == 0; }},
      {"pill time", 1, [&] { pills.Check(2), pills.Time.Data = 0; },
       [&] { return pills.Check(2), pills.Time.Data == 600; }},
      {"infinite", 1, [&] { infinite.GetCurrentRecord(), infinite.Complete(); },
       [&] { return infinite.GetCurrentRecord() != nullptr; }},
      {"ads", 1, [&] { ads.GetADShowStatus(ADTypeEnum::GoldCount)->CurrentShowCount = 6; },
       [&] { return ads.GetADShowStatus(ADTypeEnum::GoldCount)->CurrentShowCount == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Clock().Move(kMonth);
    c.useUp();
    Clock().Move(-kMonth);
    // Setting the clock back must not refresh the record at once. This call is also the first time
    // the record meets the corrected clock.
    EXPECT_FALSE(c.isFresh());
    // One cycle from now has to be enough. A record that waited for the date it was used on would
    // stay used up for about a month.
    PassDays(c.cycleDays);
    EXPECT_TRUE(c.isFresh());
  }
}

TEST_F(SavedRecords, AGemNeedsAnOpenSocketAndStaysInIt) {
  StoneRecord sockets;
  sockets.AddLevel(0, 301);
  // The gem stays 301, but the socket still gains a level. With the refused call on the closed
  // socket 1 adding nothing, the total ends at 2 + 1 = 3.
  sockets.AddLevel(0, 302);
  sockets.AddLevel(1, 302);
  EXPECT_EQ(sockets.GetStoneId(0), 301);
  EXPECT_EQ(sockets.GetStoneId(1), 0);
  sockets.AddCount();
  sockets.AddLevel(1, 302);
  EXPECT_EQ(sockets.GetTotalLevel(), 3);
  // Lists the gems in the sockets other than the one asked about.
  EXPECT_EQ(sockets.GetExcludeStoneId(1), std::vector{301});
}

}  // namespace
}  // namespace idle
