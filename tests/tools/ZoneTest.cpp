#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/TimeHelper.h"
#include "headless/FakeServices.h"
#include "playthrough/random/Dice.h"
#include "playthrough/random/Zone.h"
#include "support/Zones.h"

namespace idle {
namespace {

namespace chrono = std::chrono;
namespace fs = std::filesystem;

// A zone folder of the system's (TZDIR) while it lives: Europe/Paris, a link to it, a list that is
// no zone, and beside the folder a zone that lies outside it, with a link in to that.
class AZoneFolder : public testing::Test {
 protected:
  AZoneFolder() {
    if (const char* folder = std::getenv("TZDIR")) systemFolder_ = folder;
    fs::create_directories(Folder() / "Europe");
    WriteZone(Folder() / "Europe/Paris");
    fs::create_symlink("Europe/Paris", Folder() / "Paris");
    std::ofstream(Folder() / "zone.tab") << "FR\t+4852+00220\tEurope/Paris\n";
    WriteZone(Outside());
    fs::create_symlink(Outside(), Folder() / "Outside");
    setenv("TZDIR", Folder().c_str(), 1);
  }
  ~AZoneFolder() override {
    if (systemFolder_) {
      setenv("TZDIR", systemFolder_->c_str(), 1);
    } else {
      unsetenv("TZDIR");
    }
  }

  fs::path Folder() const { return fs::path(scratch_.Path()) / "zoneinfo"; }
  fs::path Outside() const { return fs::path(scratch_.Path()) / "Elsewhere"; }

 private:
  // Only its first bytes tell a file of zone rules.
  static void WriteZone(const fs::path& path) { std::ofstream(path) << "TZif2"; }

  TemporaryFolder scratch_;
  std::optional<std::string> systemFolder_;
};

// --zone Europe/Paris, not a path to it nor any other file.
TEST_F(AZoneFolder, TheRandomTapsTakeTheNameOfAZoneInItAndNoOtherFile) {
  for (const char* zone : {"Europe/Paris", "Paris", "./Europe/Paris"}) {
    EXPECT_TRUE(ManualClock::KnowsZone(zone)) << zone;
  }
  const std::string refused[] = {
      "",
      "Europe",
      "Europe/Lyon",
      "zone.tab",
      (Folder() / "Europe/Paris").string(),
      "Europe/../Europe/Paris",
      "../Elsewhere",
      "Outside",
      ":Europe/Paris",
  };
  for (const std::string& zone : refused) {
    EXPECT_FALSE(ManualClock::KnowsZone(zone)) << zone;
    EXPECT_THROW(ManualClock().SetZone(zone), std::invalid_argument) << zone;
  }
}

// The C library reads a rule as the zone file of that name where there is one.
TEST_F(AZoneFolder, ARuleThatNamesAZoneFileIsRefused) {
  fs::copy_file(Folder() / "Europe/Paris", Folder() / "CET");
  EXPECT_THROW(ManualClock().SetZoneRule("CET"), std::invalid_argument);
  EXPECT_THROW(ManualClock().SetZoneRule(":Europe/Paris"), std::invalid_argument);
  ManualClock clock;
  clock.SetZoneRule("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(clock.ClocksMoveAround({2027, 3, 28}), 3600);
}

constexpr const char* kRules[] = {zones::kNewYork, zones::kLordHowe, zones::kAdelaide,
                                  zones::kStJohns};

// The offset that the clock reads now holds for that many seconds, and no longer.
void ExpectTheClocksToChangeIn(const ManualClock& clock, double seconds) {
  const auto sinceEpoch = clock.Now().time_since_epoch();
  const chrono::sys_seconds now(chrono::floor<chrono::seconds>(sinceEpoch));
  const chrono::sys_seconds change(
      chrono::seconds(std::llround(chrono::duration<double>(sinceEpoch).count() + seconds)));
  const int offset = clock.UtcOffsetSecondsAt(now);
  EXPECT_EQ(clock.UtcOffsetSecondsAt(change - chrono::seconds(1)), offset);
  EXPECT_NE(clock.UtcOffsetSecondsAt(change), offset);
}

// A round of random taps begun on any day of the year, in a zone whose clocks change on the hour
// of UTC or on its half hour, starts before the change by the seconds its trail says: the offset
// it starts at holds until then and no longer.
TEST(RandomTapsInAZone, StartBeforeTheClocksChangeByTheSecondsTheTrailSays) {
  for (const char* rule : kRules) {
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(testing::Message() << rule << " " << month);
      ManualClock clock;
      clock.SetZoneRule(rule);
      clock.SetLocalTime({2027, month, 1, 12});
      Dice dice(month);
      const auto before = MoveShortlyBeforeTheClocksChange(clock, dice);
      ASSERT_TRUE(before);
      ExpectTheClocksToChangeIn(clock, *before);
    }
  }
}

// The start runs on the clock: the seconds drawn hold when play begins after it, also for a draw
// shorter than the start, which must not put the change inside the loading.
TEST(RandomTapsInAZone, PlayBeginsAfterTheStartByTheSecondsDrawnBeforeTheClocksChange) {
  constexpr double kStart = 7;
  // The first draw of 558 is 2.5 s.
  const std::uint64_t seeds[] = {1, 2, 3, 558};
  double shortest = kStart;
  for (const char* rule : kRules) {
    for (const std::uint64_t seed : seeds) {
      SCOPED_TRACE(testing::Message() << rule << " " << seed);
      ManualClock clock;
      clock.SetZoneRule(rule);
      clock.SetLocalTime({2027, static_cast<int>(seed % 12) + 1, 1, 12});
      Dice dice(seed);
      const auto before = MoveShortlyBeforeTheClocksChange(clock, dice, kStart);
      ASSERT_TRUE(before);
      shortest = std::min(shortest, *before);
      clock.Move(kStart);
      ExpectTheClocksToChangeIn(clock, *before);
    }
  }
  EXPECT_LT(shortest, kStart);
}

// As Havana's rules are in some years: a round in a zone whose clocks do not change within the days
// searched plays on a usual day, and its trail says so.
TEST(RandomTapsInAZone, TheTrailSaysHowLongBeforeTheClocksChangeOrThatTheyDoNot) {
  ManualClock clock;
  clock.SetZoneRule(zones::kShanghai);
  clock.SetLocalTime({2027, 3, 14, 0});
  Dice dice(1);
  ZoneOfTheRound zone{.name = "Asia/Shanghai"};
  EXPECT_FALSE(MoveShortlyBeforeTheClocksChange(clock, dice));
  EXPECT_EQ(zone.WhenTheClocksChange(clock),
            "the clocks do not change within the 366 days searched");

  zone.change = chrono::duration<double>(clock.Now().time_since_epoch()).count() + 90;
  EXPECT_EQ(zone.WhenTheClocksChange(clock), "play begins 90 s before the clocks change");
}

}  // namespace
}  // namespace idle
