/*
 * Covers the services under the game logic: the game clock, encryption and hashes, calendar
 * arithmetic, daily counters and the log. The tests run on the fixture's own clock, host and log,
 * so they can move time, change the zone or swap the device and see the effect at once. Calendar
 * cases set a local time and compare the derived day or week, with daylight-saving changes checked
 * in both directions.
 */
#include <tuple>

#include "core/AppHelper.h"
#include "core/BuildSettings.h"
#include "core/EncryptionHelper.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/Records.h"
#include "core/TimeHelper.h"
#include "support/GameTest.h"
#include "support/Zones.h"

namespace idle {
namespace {

using namespace EncryptionHelper;
using namespace TimeHelper;

using Cipher = EngineTest;
using Calendar = EngineTest;
using Logging = EngineTest;
using TheGameClock = EngineTest;

// Frames of a thirty-second move the wall clock in steps that are no whole milliseconds.
TEST_F(TheGameClock, KeepsToTheWallWhileBothMoveAlikeAndNeverGoesBack) {
  const auto now = [] { return GameClock::Get().Now().time_since_epoch().count(); };
  const auto wall = [this] { return Clock().Now().time_since_epoch().count(); };
  for (int frame = 0; frame < 10'000; ++frame) {
    Step();
    ASSERT_EQ(now(), wall()) << frame;
  }
  // The wall clock now falls back an hour, but the game clock goes on from its last value by the
  // ten seconds of frames, counted in milliseconds. Once the wall clock is ahead again, the game
  // clock jumps to it.
  const auto before = now();
  Clock().Move(-3600);
  Advance(10);
  EXPECT_EQ(now(), before + 10'000);
  Clock().Move(3600 + 60);
  Step();
  EXPECT_EQ(now(), wall());
}

TEST_F(Cipher, AgreesWithTheOpensslCommand) {
  // Fixed results from an outside tool catch a change of mode, padding or encoding that a round
  // trip through our own code would hide.
  EXPECT_EQ(AesEncrypt("传奇", "0123456789abcdef"), "LWrx+Hi5kirMnwmPC3cyqg==");
  EXPECT_EQ(GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5("abc"), GetMD5("abc" + std::string(BuildSettings::Md5Salt())));
}

TEST_F(Cipher, ReadsBackEveryLengthUnderEveryKeySize) {
  for (const std::size_t keySize : {16, 24, 32}) {
    // Lengths up to 49 pass three full AES blocks of 16 bytes, so both exactly filled and partly
    // filled last blocks occur, as does the empty text.
    for (std::size_t length = 0; length <= 49; ++length) {
      const std::string key(keySize, 'k'), text(length, 't');
      EXPECT_EQ(AesDecrypt(AesEncrypt(text, key), key), text);
    }
  }
  // A byte order mark at the start of the text is dropped, and a line break after the Base64 does
  // no harm.
  EXPECT_EQ(AesDecrypt(AesEncrypt("\xEF\xBB\xBF青云") + "\n"), "青云");
}

TEST_F(Cipher, AFailureGivesTheEmptyTextAndNeverLogsTheKey) {
  // An AES key has 16, 24 or 32 bytes; this one has 10.
  EXPECT_EQ(AesEncrypt("text", "shortkey10"), "");
  EXPECT_TRUE(Logged().Has("AesEncrypt"));
  EXPECT_FALSE(Logged().Has("shortkey10"));

  const auto sealed = AesEncrypt("text", "0123456789abcdef");
  EXPECT_EQ(AesDecrypt(sealed, "fedcba9876543210"), "");
  // The damage covers a lost group of four characters, a length that is no multiple of four,
  // padding at the front and a character outside Base64.
  for (const auto& damaged :
       {sealed.substr(4), sealed.substr(1), "=" + sealed.substr(1), "!" + sealed.substr(1)}) {
    EXPECT_EQ(AesDecrypt(damaged, "0123456789abcdef"), "") << damaged;
  }
  EXPECT_TRUE(Logged().Has("AesDecrypt"));
}

TEST_F(Cipher, TheDeviceIdentifierFollowsTheDevice) {
  const auto first = AppHelper::GetDeviceIdentifier();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9A-F]{10}"));
  // The identifier has to change without a restart, so a value cached from the first call would
  // fail.
  Host().Device = "another";
  EXPECT_NE(AppHelper::GetDeviceIdentifier(), first);
}

TEST_F(Calendar, TheDaySeedTurnsAtLocalMidnight) {
  Clock().SetLocalTime({1970, 1, 3, 23, 59, 59});
  // The seed is the number of whole local days since 1 January 1970, in seconds: 2 days on 3
  // January, and 3 one second later.
  EXPECT_EQ(TodaySeed(), 2 * 86'400);
  Clock().Move(1);
  EXPECT_EQ(TodaySeed(), 3 * 86'400);

  const auto wallClock = ClientNowSeconds();
  // At offset 0 the same instant falls on the evening before, so the seed drops back a day while
  // the count of real seconds stays.
  Clock().SetUtcOffset(0);
  EXPECT_EQ(TodaySeed(), 2 * 86'400);
  EXPECT_EQ(ClientNowSeconds(), wallClock);
}

TEST_F(Calendar, ASundayBelongsToTheComingWeek) {
  // In June 2025 the 9th is a Monday. Saturday the 14th looks back five days to it, but Sunday the
  // 15th looks ahead one day to the 16th.
  for (const auto [day, daysToMonday] : {std::array{9, 0}, {14, -5}, {15, 1}}) {
    Clock().SetLocalTime({2025, 6, day, 12});
    EXPECT_EQ(WeekSeed() - TodaySeed(), daysToMonday * 86'400) << day;
  }
}

TEST_F(Calendar, FestiveWeeksCountTowardsZero) {
  // The division by seven days drops the fraction towards zero, counted from 28 April: 22 April is
  // -6 days and gives 0, 21 April is -7 and gives -1. Week 0 therefore lasts thirteen days.
  const std::pair<DateTime, int> cases[] = {
      {{2025, 4, 21}, -1}, {{2025, 4, 22}, 0}, {{2025, 5, 4, 23, 59, 59}, 0}, {{2025, 5, 5}, 1}};
  for (const auto& [date, week] : cases) {
    Clock().SetLocalTime(date);
    EXPECT_EQ(GetFestiveWeek(), week) << date.DateText();
  }
}

// Each pair lies across the night that the clocks change, which moves them that far.
TEST_F(Calendar, ALocalTimeNamesItsInstantOnTheDaysTheClocksChange) {
  struct Case {
    const char* zone;
    DateTime before, after;
    std::int64_t secondsBetween;
    int clocksMove;
  };
  // In spring 23:30 to 3:30 reads as four hours but lasts three; in autumn 0:30 to 3:00 reads as
  // two and a half and lasts three and a half, or 7 * 1800 seconds. Shanghai, which does not
  // change its clocks, is the control.
  const Case cases[] = {
      {zones::kNewYork, {2027, 3, 13, 23, 30}, {2027, 3, 14, 3, 30}, 3 * 3600, 3600},
      {zones::kNewYork, {2027, 11, 7, 0, 30}, {2027, 11, 7, 3, 0}, 7 * 1800, -3600},
      {zones::kLondon, {2027, 3, 27, 23, 30}, {2027, 3, 28, 3, 30}, 3 * 3600, 3600},
      {zones::kLondon, {2027, 10, 31, 0, 30}, {2027, 10, 31, 3, 0}, 7 * 1800, -3600},
      {zones::kShanghai, {2027, 3, 13, 23, 30}, {2027, 3, 14, 3, 30}, 4 * 3600, 0},
  };
  for (const Case& c : cases) {
    Clock().SetZoneRule(c.zone);
    // This makes sure the zone rule took effect; without it a zone with no change would make the
    // later checks meaningless.
    ASSERT_EQ(Clock().ClocksMoveAround(c.before), c.clocksMove) << c.zone;
    const std::int64_t before = SecondsOfLocalTicks(c.before.Ticks());
    const std::int64_t after = SecondsOfLocalTicks(c.after.Ticks());
    EXPECT_EQ(after - before, c.secondsBetween) << c.zone << " " << c.after.DateText();
    EXPECT_EQ(LocalTimeOf(before), c.before) << c.zone;
    EXPECT_EQ(LocalTimeOf(after), c.after) << c.zone;
  }
}

// Where the clocks move on at midnight, or by half an hour, a local time that the clocks skip
// names the instant they skip to, so that it keeps its date.
TEST_F(Calendar, ALocalTimeTheClocksSkipNamesTheInstantAfterTheSkip) {
  constexpr int kHour = 3600;
  // The skipped time moves on by the size of the gap: 2:30 in New York becomes 3:30, and 2:15 on
  // Lord Howe, where the gap is half an hour, becomes 2:45.
  const std::tuple<const char*, DateTime, DateTime, int> cases[] = {
      {zones::kHavana, {2027, 3, 14}, {2027, 3, 14, 1}, kHour},
      {zones::kSantiago, {2027, 9, 5}, {2027, 9, 5, 1}, kHour},
      {zones::kBeirut, {2027, 3, 28}, {2027, 3, 28, 1}, kHour},
      {zones::kNewYork, {2027, 3, 14, 2, 30}, {2027, 3, 14, 3, 30}, kHour},
      {zones::kLordHowe, {2027, 10, 3, 2, 15}, {2027, 10, 3, 2, 45}, kHour / 2},
  };
  for (const auto& [zone, skipped, shown, clocksMove] : cases) {
    Clock().SetZoneRule(zone);
    ASSERT_EQ(Clock().ClocksMoveAround(skipped), clocksMove) << zone;
    EXPECT_EQ(LocalTimeOf(SecondsOfLocalTicks(skipped.Ticks())), shown) << zone;
  }
}

TEST_F(Calendar, DatesAndTicksConvert) {
  EXPECT_EQ(DateTime{}.Ticks(), 0);
  const auto date = SecondsToDate(1'709'210'096);
  EXPECT_EQ(date.DateText() + " " + date.TimeText(), "2024-02-29 12:34:56");
  // Seconds beyond the calendar are held to its last and first year instead of overflowing.
  EXPECT_EQ(SecondsToDate(INT64_MAX).Year, 9999);
  EXPECT_EQ(SecondsToDate(INT64_MIN).Year, 1);
}

TEST_F(Calendar, TheRewardCountersResetAtTheFirstLookOfADay) {
  ADShowData counters;
  Clock().SetLocalTime({2025, 6, 11, 23, 59, 58});
  // The returned pointer leads to the stored counter, so writing through it changes what later
  // calls see. The reset happens inside the call itself, on the first one after midnight; no timer
  // is involved.
  counters.GetADShowStatus(ADTypeEnum::GoldCount)->CurrentShowCount = 4;
  Clock().Move(1);
  EXPECT_EQ(counters.GetADShowStatus(ADTypeEnum::GoldCount)->CurrentShowCount, 4);
  Clock().Move(1);
  EXPECT_EQ(counters.GetADShowStatus(ADTypeEnum::GoldCount)->CurrentShowCount, 0);
  EXPECT_EQ(counters.GetADShowStatus(ADTypeEnum::ErrorCount)->MaxShowCount, 6);
  // A type without a counter gives null, which callers have to check for.
  EXPECT_EQ(counters.GetADShowStatus(ADTypeEnum{50}), nullptr);
}

TEST_F(Logging, AnErrorCarriesAStackTraceAndBracesAreOnlyFilledWithArguments) {
  // Text logged without arguments is not treated as a format, so braces in it stay as they are and
  // cannot fail. With arguments, the number in the braces picks which one goes there.
  Log::Debug("{raw}");
  Log::Sink().Info("{1}-{0}", 1, "b");
  Log::Error("broken {0}");
  EXPECT_THAT(Logged().Lines, testing::IsSupersetOf({"{raw}", "b-1"}));
  // The stack trace starts on the line after the message, with frame 0.
  ExpectError("broken {0}\n 0# ");
}

}  // namespace
}  // namespace idle
