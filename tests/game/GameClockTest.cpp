#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "config/ConfigHelper.h"
#include "config/tables/goods/EquipTables.h"
#include "core/TimeHelper.h"
#include "core/events/BagEvents.h"
#include "core/events/BattleEvents.h"
#include "core/text/StringHelper.h"
#include "items/Equip.h"
#include "items/Pet.h"
#include "support/GameTest.h"
#include "support/Zones.h"

namespace idle {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int kAnHour = 3600;
constexpr double kHour = kAnHour;
constexpr double kDay = TimeHelper::kSecondsPerDay;
constexpr double kYear = 365 * kDay;
constexpr int kKiritimati = 14 * 3600;
constexpr int kPagoPago = -11 * 3600;
constexpr const char* kClockBehind = "设备时间早于上次游戏时间，离线收益将在时间追上后恢复";

// The game begins at noon on Wednesday 2025-06-11 in China.
class TheClock : public PlayTest {
 protected:
  // The piece worn in the first slot, put on if there is none.
  static Equip& Weapon() {
    EquipPtr& piece = Player().CurrentPlan(EquipFamily::Normal)[1];
    if (!piece) {
      const auto* row = EquipConfigCategory::Instance().Find(
          [](const EquipConfig& equip) { return std::ranges::count(equip.Position, 1) > 0; });
      piece = std::make_shared<Equip>(row->Id, 0, 0, 1);
    }
    return *piece;
  }
  // Uses up what the day gives: Babel attempts, red refreshes, the phantom's run, gold ads, the
  // infinite mode's lives and the worn weapon's refreshes.
  static void SpendTheDay() {
    User& user = Player();
    Weapon().CheckReFreshCount();
    Weapon().RefreshCount = 0;
    user.BabelCount.Data = 0;
    user.RedRefreshCount.Data = 7;
    user.HeroPhatomData.Count.Data = 0;
    user.ADShowData.GetADShowStatus(ADTypeEnum::GoldCount)->CurrentShowCount = 6;
    user.InfiniteData.GetCurrentRecord()->Count.Data = 1;
  }
  // How the last release kept the day's marks: the local ticks of the day it began.
  static void KeepTheMarksAsTheLastReleaseDid() {
    User& user = Player();
    user.LastResetTime = 0;
    user.DataDate = TimeHelper::NowTicks();
    user.ADShowData.LastTicket = TimeHelper::TodayTicks();
    user.InfiniteData.Ticket = TimeHelper::TodayTicks();
    Weapon().RefreshDate = TimeHelper::TodayTicks();
  }
  // Which of them a new day has given back.
  static std::vector<std::string> Renewed() {
    User& user = Player();
    std::vector<std::string> renewed;
    if (user.BabelCount.Data > 0) renewed.emplace_back("Babel");
    if (user.RedRefreshCount.Data == 0) renewed.emplace_back("刷新");
    if (user.HeroPhatomData.Count.Data > 0) renewed.emplace_back("phantom");
    if (user.ADShowData.GetADShowStatus(ADTypeEnum::GoldCount)->CurrentShowCount == 0) {
      renewed.emplace_back("ads");
    }
    if (user.InfiniteData.GetCurrentRecord()->Count.Data > 1) renewed.emplace_back("lives");
    Weapon().CheckReFreshCount();
    if (Weapon().RefreshCount == ConfigHelper::EquipRefreshCount) renewed.emplace_back("weapon");
    return renewed;
  }
  // Of a countdown under a day, "00:14:00".
  static int SecondsOf(const std::string& countdown) {
    DateTime time;
    std::sscanf(countdown.c_str(), "%d:%d:%d", &time.Hour, &time.Minute, &time.Second);
    return (time.Hour * 60 + time.Minute) * 60 + time.Second;
  }
  // Starts again once the game has paid the player, as the start gives a played game its day.
  void StartThisDay() {
    Advance(10);
    Restart();
  }
  // Plays a while, and plays a while more after starting again.
  void PlayOnAndRestart() {
    Advance(30);
    Restart();
    Advance(30);
  }
  static void EarnGoldEachFiveSeconds() {
    Player().AttributeBonus.SetAttr(AttributeEnum::SecondGold, AttributeFrom::Test, 10);
  }
  static double GoldEachFiveSeconds() {
    return std::trunc(Player().AttributeBonus.GetTotalAttrDouble(AttributeEnum::SecondGold));
  }
  // Plays from that local time in the zone (a rule of its clocks), as a game that has always run
  // there, until the day is renewed, then uses it up.
  void SpendTheDayFrom(const char* zone, const DateTime& local) {
    Clock().SetZoneRule(zone);
    Clock().SetLocalTime(local);
    StartThisDay();
    SpendTheDay();
  }
  // The local date and hour of the game's clock: "2027-03-14 03h".
  static std::string LocalHour() {
    const DateTime now = TimeHelper::LocalNow();
    return now.DateText() + " " + now.TimeText().substr(0, 2) + "h";
  }
  static int IncomeLines(const std::vector<BattleMsgEvent>& lines) {
    return static_cast<int>(std::ranges::count_if(lines, [](const BattleMsgEvent& line) {
      return line.Message.starts_with("获得经验收益");
    }));
  }
};

TEST_F(TheClock, TwoDaysAheadAndBackFiveTimesBeginOnlyOneDay) {
  StartThisDay();
  SpendTheDay();
  std::vector<std::string> renewedAt;
  for (int trip = 1; trip <= 5; ++trip) {
    for (const double jump : {2 * kDay, -2 * kDay}) {
      Clock().Move(jump);
      PlayOnAndRestart();
      for (const std::string& allowance : Renewed()) {
        renewedAt.push_back(allowance + " " + std::to_string(trip) + (jump > 0 ? "+" : "-"));
      }
      SpendTheDay();
    }
  }
  EXPECT_THAT(renewedAt, testing::ElementsAre("Babel 1+", "刷新 1+", "phantom 1+", "ads 1+",
                                              "lives 1+", "weapon 1+"));
}

TEST_F(TheClock, AYearAheadAndBackPaysOneDayThenGoesOnAtTheSpeedOfRealTime) {
  EarnGoldEachFiveSeconds();
  Heard<BattleMsgEvent> lines(GlobalBus());
  Advance(10);
  const std::string aDay = StringHelper::FormatNumber(GoldEachFiveSeconds() * 17'280);
  Clock().Move(kYear);
  Step();
  Advance(1);
  const double gold = Player().MagicGold.Data;
  Clock().Move(-kYear);
  Advance(1);
  EXPECT_THAT(lines,
              Contains(testing::Field(&BattleMsgEvent::Message, EndsWith("金币收益" + aDay))));

  lines.clear();
  Advance(60);
  EXPECT_EQ(IncomeLines(lines), 12);
  EXPECT_GT(Player().MagicGold.Data, gold);

  Tap("btn_BossInfo");
  const int wait = SecondsOf(TextOf("txt_boss_time"));
  EXPECT_LE(wait, 15 * 60);
  Advance(60);
  EXPECT_EQ(SecondsOf(TextOf("txt_boss_time")), wait - 60);

  Restart();
  EXPECT_THAT(Toasts(), Contains(kClockBehind));
  EXPECT_EQ(std::ranges::count(Toasts(), std::string(kClockBehind)), 1);
  EXPECT_THAT(TextOf("Dialog_OfflineExp/Txt_Msg"), testing::ContainsRegex("^离线时间[0-4]S"));
  Tap("Dialog_OfflineExp/Btn_OK");
  EarnGoldEachFiveSeconds();
  Heard<BattleMsgEvent> later(GlobalBus());
  Advance(60);
  EXPECT_EQ(IncomeLines(later), 12);
}

TEST_F(TheClock, APetSentOutAfterTheClockIsSetRightEarnsForTheMinutesItIsAway) {
  User& user = Player();
  const PetPtr pet = Pet::Roll(5);
  user.MapId = 1075;
  user.PetList = {pet};
  user.SetAttr();
  Clock().Move(kYear);
  Advance(1);
  Clock().Move(-kYear);
  Tap("btn_Bag");
  Tap("btn_Pet");
  Tap("PetItems/0/Btn_Travel");
  Tap("DialogPetTravel/items/0/btn_Start");
  Advance(150);
  const Heard<ShowDropEvent> shown(GlobalBus());
  Tap("Btn_StopTravel");
  ASSERT_THAT(shown, Not(IsEmpty()));
  EXPECT_THAT(shown.back().Message, Not(EndsWith("打工获得经验：0")));
  EXPECT_EQ(pet->LevelExp.Data, 2);
}

TEST_F(TheClock, AFewMinutesOfDriftAreNotTold) {
  StartThisDay();
  Clock().Move(-5 * 60);
  Restart();
  EXPECT_THAT(Toasts(), Not(Contains(kClockBehind)));
}

TEST_F(TheClock, ARoundTripFromKiritimatiToPagoPagoBeginsNoSecondDay) {
  Clock().SetUtcOffset(kKiritimati);
  StartThisDay();
  SpendTheDay();
  for (const int zone : {kPagoPago, kKiritimati, kPagoPago, kKiritimati}) {
    Clock().SetUtcOffset(zone);
    PlayOnAndRestart();
    EXPECT_THAT(Renewed(), IsEmpty()) << zone;
  }
  Step(kDay);
  Advance(1);
  EXPECT_THAT(Renewed(), testing::SizeIs(6));
}

TEST_F(TheClock, AFlightEastAcrossMidnightRightAfterALateResetRenewsNothingUntilTheNextMidnight) {
  Clock().SetUtcOffset(0);
  Clock().SetLocalTime({2025, 6, 11, 23, 30, 0});
  StartThisDay();
  SpendTheDay();
  Clock().SetUtcOffset(3 * 3600);
  Advance(10 * 60);
  ASSERT_EQ(TimeHelper::LocalNow().Day, 12);
  PlayOnAndRestart();
  EXPECT_THAT(Renewed(), IsEmpty());

  Step(22 * 3600);
  Advance(1);
  ASSERT_EQ(TimeHelper::LocalNow().Day, 13);
  EXPECT_THAT(Renewed(), testing::SizeIs(6));
  SpendTheDay();
  Advance(60 * 60);
  PlayOnAndRestart();
  EXPECT_THAT(Renewed(), IsEmpty());
}

// Where the clocks go forward, when and how far: each the Saturday before, late, in time order.
struct SpringNight {
  const char* zone;
  DateTime saturday;
  std::string sunday;
  std::string monday;
  int clocksMove;
};
const SpringNight kSpringNights[] = {
    {zones::kNewYork, {2027, 3, 13, 23, 30}, "2027-03-14", "2027-03-15", kAnHour},
    {zones::kLondon, {2027, 3, 27, 23, 30}, "2027-03-28", "2027-03-29", kAnHour},
    {zones::kSydney, {2027, 10, 2, 23, 30}, "2027-10-03", "2027-10-04", kAnHour},
    {zones::kLordHowe, {2028, 9, 30, 23, 30}, "2028-10-01", "2028-10-02", kAnHour / 2},
};

// And where they go back an hour, at half past midnight on that Sunday: the last hour of summer
// time but one.
const std::pair<const char*, DateTime> kAutumnNights[] = {
    {zones::kLondon, {2027, 10, 31, 0, 30}},
    {zones::kNewYork, {2027, 11, 7, 0, 30}},
};

// Played late on the Saturday, and again at half past three on the Sunday, three hours later.
TEST_F(TheClock, TheSundayTheClocksGoForwardRenewsTheAllowancesOnce) {
  for (const SpringNight& night : kSpringNights) {
    SpendTheDayFrom(night.zone, night.saturday);
    ASSERT_EQ(Clock().ClocksMoveAround(night.saturday), night.clocksMove) << night.zone;
    Clock().Move(3 * kHour);
    PlayOnAndRestart();
    ASSERT_EQ(LocalHour(), night.sunday + " 03h");
    EXPECT_THAT(Renewed(), testing::SizeIs(6)) << night.zone;

    SpendTheDay();
    Clock().Move(18 * kHour);
    PlayOnAndRestart();
    ASSERT_EQ(LocalHour(), night.sunday + " 21h");
    EXPECT_THAT(Renewed(), IsEmpty()) << night.zone;
  }
}

TEST_F(TheClock, TheSundayTheClocksGoBackRenewsNothingASecondTime) {
  for (const auto& [zone, sunday] : kAutumnNights) {
    SpendTheDayFrom(zone, sunday);
    ASSERT_EQ(Clock().ClocksMoveAround(sunday), -kAnHour) << zone;
    Restart(3.5 * kHour);
    PlayOnAndRestart();
    ASSERT_EQ(LocalHour(), sunday.DateText() + " 03h");
    EXPECT_THAT(Renewed(), IsEmpty()) << zone;

    Step(kDay);
    Advance(1);
    EXPECT_THAT(Renewed(), testing::SizeIs(6)) << zone;
  }
}

TEST_F(TheClock, AGameLeftOpenWhileTheClocksGoBackRenewsNothingASecondTime) {
  for (const auto& [zone, sunday] : kAutumnNights) {
    SpendTheDayFrom(zone, sunday);
    ASSERT_EQ(Clock().ClocksMoveAround(sunday), -kAnHour) << zone;
    Step(2 * kHour);
    Advance(1);
    ASSERT_EQ(LocalHour(), sunday.DateText() + " 01h");
    EXPECT_THAT(Renewed(), IsEmpty()) << zone;
  }
}

// The week of 神话之路 begun late on the Saturday ends with the Sunday, summer time or not.
TEST_F(TheClock, AWeekBegunTheSaturdayBeforeTheClocksGoForwardEndsOnTheMonday) {
  Player().Cycle.Data = 1;
  const auto shownWeek = [this] {
    // The account of the time away comes first, over the pages.
    if (IsShown("Dialog_OfflineExp")) Tap("Dialog_OfflineExp/Btn_OK");
    Tap("btn_Battle");
    Tap("btn_Tower");
    Advance(1);
    return TextOf("View_More/MythItem/Txt_Progress");
  };
  for (const SpringNight& night : kSpringNights) {
    SpendTheDayFrom(night.zone, night.saturday);
    ASSERT_EQ(Clock().ClocksMoveAround(night.saturday), night.clocksMove) << night.zone;
    Player().MythData.SetOver(1);
    ASSERT_THAT(shownWeek(), StartsWith("本周 1/")) << night.zone;

    Clock().Move(kDay + 12 * kHour);
    Restart();
    ASSERT_EQ(LocalHour(), night.monday + " 12h");
    EXPECT_THAT(shownWeek(), StartsWith("本周 0/")) << night.zone;
  }
}

// The device's clock set back two days, to before the change, while the game's runs on after it.
TEST_F(TheClock, AGameClockAheadOfTheDeviceBeginsItsDayAtItsOwnMidnight) {
  SpendTheDayFrom(zones::kNewYork, {2027, 3, 14, 23, 30});
  ASSERT_EQ(Clock().ClocksMoveAround({2027, 3, 14}), kAnHour);
  Clock().Move(-2 * kDay);
  Step(40 * 60);
  Advance(1);
  EXPECT_EQ(LocalHour(), "2027-03-15 00h");
  EXPECT_THAT(Renewed(), testing::SizeIs(6));
}

// China keeps no summer time: its day turns at midnight the year round, as it always has.
TEST_F(TheClock, AZoneWithoutSummerTimeRenewsAtEachMidnight) {
  SpendTheDayFrom(zones::kShanghai, {2027, 3, 13, 23, 30});
  for (const auto& [hours, renews] :
       {std::pair{0.4, false}, {0.2, true}, {23.5, false}, {0.5, true}}) {
    Clock().Move(hours * kHour);
    PlayOnAndRestart();
    EXPECT_THAT(Renewed(), testing::SizeIs(renews ? 6 : 0)) << hours;
    SpendTheDay();
  }
}

TEST_F(TheClock, ThePlayerOfTheLastReleaseKeepsTodaysSpentAllowancesSpentUntilTheNextLocalDay) {
  StartThisDay();
  SpendTheDay();
  KeepTheMarksAsTheLastReleaseDid();
  PlayOnAndRestart();
  EXPECT_THAT(Renewed(), IsEmpty());

  Step(kDay);
  Advance(1);
  EXPECT_THAT(Renewed(), testing::SizeIs(6));
}

// Cuba and Chile move their clocks on at midnight, so the local midnight that the last release
// kept as the mark of such a Sunday is an hour that never was.
TEST_F(TheClock, ThePlayerOfTheLastReleaseKeepsTheAllowancesSpentOnASundayThatBeganAtOneOClock) {
  const std::pair<const char*, DateTime> kSundays[] = {
      {zones::kHavana, {2027, 3, 14, 10}},
      {zones::kSantiago, {2027, 9, 5, 10}},
  };
  for (const auto& [zone, sunday] : kSundays) {
    SpendTheDayFrom(zone, sunday);
    ASSERT_EQ(Clock().ClocksMoveAround(sunday), kAnHour) << zone;
    KeepTheMarksAsTheLastReleaseDid();
    PlayOnAndRestart();
    EXPECT_THAT(Renewed(), IsEmpty()) << zone;
  }
}

}  // namespace
}  // namespace idle
