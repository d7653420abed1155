#pragma once

// The time zones of the tests, each as the POSIX rule of its clocks, which the C library reads
// without the system's zone files: so a test of a night the clocks change holds on any tzdata and
// on none, whatever a government decrees next. Each is the rule that its place keeps, or kept
// until lately, given whole, since a bare name ("EST5EDT") is read as a zone file where there is
// one. For ManualClock::SetZoneRule.
namespace idle::zones {

// An hour forward at two on the second Sunday of March, back at two on the first of November.
inline constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
// An hour forward at one on the last Sunday of March, back at two on the last of October.
inline constexpr const char* kLondon = "GMT0BST,M3.5.0/1,M10.5.0";
// No summer time.
inline constexpr const char* kShanghai = "CST-8";
// In the south summer time begins in October: an hour forward at two on its first Sunday.
inline constexpr const char* kSydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";
// Only half an hour forward, at two on the first Sunday of October.
inline constexpr const char* kLordHowe = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";
// Half an hour off UTC, so that the clocks change on its half hours.
inline constexpr const char* kAdelaide = "ACST-9:30ACDT,M10.1.0,M4.1.0/3";
inline constexpr const char* kStJohns = "NST3:30NDT,M3.2.0,M11.1.0";
// An hour forward at the midnight that begins a Sunday, which is skipped: the second of March in
// Cuba, the first of September in Chile (the end of its Saturday), the last of March in Lebanon.
inline constexpr const char* kHavana = "<-05>5<-04>,M3.2.0/0,M11.1.0/1";
inline constexpr const char* kSantiago = "<-04>4<-03>,M9.1.6/24,M4.1.6/24";
inline constexpr const char* kBeirut = "EET-2EEST,M3.5.0/0,M10.5.0/0";

}  // namespace idle::zones
