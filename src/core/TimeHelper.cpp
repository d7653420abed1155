/*
 * Converts between the game clock's milliseconds, stamps in seconds since 1970 and ticks since
 * year 1, with DateTime as the calendar form. A local date comes from adding the zone's offset to
 * a UTC instant and reading the sum as if it were UTC. Day and week marks compare such local
 * dates, while the seeds count seconds up to a local midnight.
 */
#include "core/TimeHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ostream>

#include "core/GameClock.h"
#include "core/Numeric.h"
#include "engine/Engine.h"

namespace idle {
namespace {

namespace chrono = std::chrono;
using TickSpan = chrono::duration<std::int64_t, std::ratio<1, TimeHelper::kTicksPerSecond>>;

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kTicksPerMillisecond = TimeHelper::kTicksPerSecond / kMillisecondsPerSecond;
constexpr DateTime kFirstFestiveWeek{.Year = 2025, .Month = 4, .Day = 28};
constexpr DateTime kLastDate{.Year = 9999, .Month = 12, .Day = 31};

chrono::sys_days DaysOf(const DateTime& date) {
  return chrono::year(date.Year) / date.Month / date.Day;
}

chrono::sys_days LocalDayOf(std::int64_t seconds) {
  return DaysOf(TimeHelper::LocalTimeOf(seconds));
}

// The week of a Sunday is the one that begins the next day, as for WeekTicks.
chrono::sys_days LocalWeekOf(std::int64_t seconds) {
  const chrono::sys_days day = LocalDayOf(seconds);
  // The encoding has Sunday as 0 and Monday as 1, so a Wednesday (3) moves back two days and a
  // Sunday moves on by one.
  return day + chrono::days(1 - static_cast<int>(chrono::weekday(day).c_encoding()));
}

// The offset of the time zone of now at that instant: the one every local date is read with.
int UtcOffsetAt(std::int64_t seconds) {
  return Engine::Get().Clock().UtcOffsetSecondsAt(chrono::sys_seconds(chrono::seconds(seconds)));
}

int SeedOf(std::int64_t dayTicks) {
  // Seconds since 1970 outgrow a 32-bit int in 2038, hence WrapSeed on the way to int.
  return WrapSeed((dayTicks - TimeHelper::epoch) / TimeHelper::kTicksPerSecond);
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
  // Negative ticks count as 0, so no date falls before 0001-01-01.
  const auto sinceEpoch = TickSpan(std::max<std::int64_t>(ticks, 0) - TimeHelper::epoch);
  // Times before 1970 are negative here, and floor rounds them down where a plain cast would round
  // towards zero. One second before 1970 thus gives day -1 and 23:59:59, not a negative time of
  // day.
  const auto days = chrono::floor<chrono::days>(sinceEpoch);
  const chrono::year_month_day date{chrono::sys_days(days)};
  const chrono::hh_mm_ss time(sinceEpoch - days);
  return {.Year = static_cast<int>(date.year()),
          .Month = static_cast<int>(static_cast<unsigned>(date.month())),
          .Day = static_cast<int>(static_cast<unsigned>(date.day())),
          .Hour = static_cast<int>(time.hours().count()),
          .Minute = static_cast<int>(time.minutes().count()),
          .Second = static_cast<int>(time.seconds().count())};
}

std::int64_t DateTime::Ticks() const {
  const auto time =
      DaysOf(*this) + chrono::hours(Hour) + chrono::minutes(Minute) + chrono::seconds(Second);
  return TimeHelper::epoch + TickSpan(time.time_since_epoch()).count();
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(DaysOf(*this)).c_encoding());
}

std::string DateTime::DateText() const {
  return fmt::format("{:04}-{:02}-{:02}", Year, Month, Day);
}

std::string DateTime::TimeText() const {
  return fmt::format("{:02}:{:02}:{:02}", Hour, Minute, Second);
}

std::ostream& operator<<(std::ostream& out, const DateTime& time) {
  return out << time.DateText() << ' ' << time.TimeText();
}

namespace TimeHelper {

std::int64_t ClientNow() { return GameClock::Get().Now().time_since_epoch().count(); }
std::int64_t Now() { return ClientNow(); }
std::int64_t ClientNowSeconds() { return ClientNow() / kMillisecondsPerSecond; }

DateTime SecondsToDate(std::int64_t seconds) {
  // Saturating keeps a huge stamp from overflowing into a wrong date. The cap below then turns
  // anything after 9999-12-31 00:00 into that moment.
  const auto ticks = SaturatingAdd(epoch, SaturatingMultiply(seconds, kTicksPerSecond));
  return DateTime::FromTicks(std::min(ticks, kLastDate.Ticks()));
}

// Stops at the last day of the calendar, as SecondsToDate does.
std::int64_t NowTicks() {
  const std::int64_t offset = UtcOffsetAt(ClientNowSeconds());
  // The offset is added in milliseconds, before the scaling to ticks, so the result keeps the
  // clock's fraction of a second.
  const auto local = SaturatingAdd(ClientNow(), SaturatingMultiply(offset, kMillisecondsPerSecond));
  const auto ticks = SaturatingAdd(epoch, SaturatingMultiply(local, kTicksPerMillisecond));
  return std::min(ticks, kLastDate.Ticks());
}

DateTime LocalTimeOf(std::int64_t seconds) {
  return SecondsToDate(SaturatingAdd(seconds, std::int64_t{UtcOffsetAt(seconds)}));
}

std::int64_t SecondsOfLocalTicks(std::int64_t ticks) {
  // The ticks are a wall-clock reading without a zone, so they become local_seconds first, and
  // InstantOfLocal settles the instant by the clock's zone. The division drops any fraction of a
  // second.
  const chrono::local_seconds local(chrono::seconds((ticks - epoch) / kTicksPerSecond));
  return InstantOfLocal(Engine::Get().Clock(), local).time_since_epoch().count();
}

DateTime LocalNow() { return DateTime::FromTicks(NowTicks()); }
// Tick 0 is a midnight, so rounding down to a multiple of kTicksPerDay gives the midnight that
// began the local day.
std::int64_t TodayTicks() { return NowTicks() / kTicksPerDay * kTicksPerDay; }

std::int64_t WeekTicks() {
  const auto today = TodayTicks();
  // Steps by the same rule as LocalWeekOf: a Saturday (6) goes back five days, a Sunday (0) on by
  // one.
  return today + (1 - DateTime::FromTicks(today).DayOfWeek()) * kTicksPerDay;
}

bool IsLaterDay(std::int64_t markSeconds) {
  // Strictly later, so a mark that lies ahead of the clock is not due until the local date has
  // passed it.
  return LocalDayOf(ClientNowSeconds()) > LocalDayOf(markSeconds);
}

bool IsLaterWeek(std::int64_t markSeconds) {
  return LocalWeekOf(ClientNowSeconds()) > LocalWeekOf(markSeconds);
}

std::int64_t SecondsOfMark(std::int64_t mark) {
  return mark > kLocalTicksFrom ? SecondsOfLocalTicks(mark) : mark;
}

int TodaySeed() { return SeedOf(TodayTicks()); }
int WeekSeed() { return SeedOf(WeekTicks()); }
// Both sides are local ticks, so the number rises at midnight on a local Monday: 2025-05-05 00:00
// gives 1, and the second before it 0.
std::int64_t GetFestiveWeek() { return (NowTicks() - kFirstFestiveWeek.Ticks()) / kTicksPerWeek; }

std::uint32_t SwapEndianness(std::uint32_t x) { return __builtin_bswap32(x); }

}  // namespace TimeHelper
}  // namespace idle
