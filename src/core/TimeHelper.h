#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace idle {

// A calendar date and time of day, without a time zone.
struct DateTime {
  int Year = 1;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  // Ticks are units of 100 nanoseconds since 0001-01-01 00:00.
  static DateTime FromTicks(std::int64_t ticks);
  std::int64_t Ticks() const;

  // Sunday 0, Monday 1 ... Saturday 6.
  int DayOfWeek() const;
  // "2025-04-28" and "09:05:00".
  std::string DateText() const;
  std::string TimeText() const;

  auto operator<=>(const DateTime&) const = default;
};

// "2025-04-28 09:05:00", as a failed test shows it.
std::ostream& operator<<(std::ostream& out, const DateTime& time);

// The game's one source of dates and times, all of them read from the game's clock (GameClock),
// never from the device's: a stamp is an instant, and its local date is worked out in the time zone
// of now, with the offset from UTC that this zone has at that instant (summer time or not). So a
// stamp keeps its date across a change of the clocks, and the game's clock is read as any stamp.
namespace TimeHelper {

inline constexpr std::int64_t kSecondsPerDay = 86'400;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = kSecondsPerDay * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerWeek = 7 * kTicksPerDay;
// The ticks of 1970-01-01 00:00.
inline constexpr std::int64_t epoch = 621'355'968'000'000'000;
// The calendar ends with 9999-12-31: its last second since 1970, and its last tick.
inline constexpr std::int64_t kLastSecond = 253'402'300'799;
inline constexpr std::int64_t kLastTicks = epoch + (kLastSecond + 1) * kTicksPerSecond - 1;

// The game's clock, counted from 1970-01-01 UTC. The first two are in milliseconds.
std::int64_t ClientNow();
std::int64_t Now();
std::int64_t ClientNowSeconds();
// The UTC date and time of a stamp in seconds.
DateTime SecondsToDate(std::int64_t seconds);

// The local calendar of the game's clock. The week of a Sunday is the one that begins the next day.
DateTime LocalNow();
// The local date and time of a stamp in seconds, and back; of an hour that the clocks repeat,
// back gives one of its two instants, and of one they skip, the instant after the skip.
DateTime LocalTimeOf(std::int64_t seconds);
std::int64_t SecondsOfLocalTicks(std::int64_t ticks);
std::int64_t NowTicks();
std::int64_t TodayTicks();
std::int64_t WeekTicks();

// The one rule of every day and week mark, the daily reset's among them. A mark is the instant, in
// seconds, at which it was last renewed; it is due again once the local date of now is later than
// that of the mark, or its week (which a Monday begins) is, both read in the time zone of now, each
// with the offset that zone has at its own instant. So the night the clocks change renews once, as
// any other, and a move east or west neither renews a mark twice on one local day nor skips one.
bool IsLaterDay(std::int64_t markSeconds);
bool IsLaterWeek(std::int64_t markSeconds);
// Earlier releases kept these marks in local ticks, which for any date since 1902 are above this,
// and seconds far below it. Such a mark is read in the time zone of now; any other is kept as it
// is.
inline constexpr std::int64_t kLocalTicksFrom = 600'000'000'000'000'000;
std::int64_t SecondsOfMark(std::int64_t mark);

// Seconds from 1970-01-01 to the local day, or to the Monday of its week.
int TodaySeed();
int WeekSeed();
// Whole weeks since Monday 2025-04-28.
std::int64_t GetFestiveWeek();

std::uint32_t SwapEndianness(std::uint32_t x);
// Asks a time service, waiting up to three seconds. Gives milliseconds since 1900-01-01, or 0 and a
// warning when it fails.
std::int64_t GetNetworkTime(const std::string& host = "pool.ntp.org", int port = 123);

}  // namespace TimeHelper
}  // namespace idle
