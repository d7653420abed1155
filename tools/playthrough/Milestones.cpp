/*
 * Reads milestones off the player's state into the journal, and later judges the game's pace by
 * them. NoteMilestones only sees the state at the moment of the call, so it has to be called often
 * for the moments to be exact. JudgeTargets passes the journal through a Judge, which collects
 * targets and leaves out those whose time is still running, and adds two measures that are not
 * milestones.
 */
#include "playthrough/Milestones.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "config/ConfigHelper.h"
#include "config/tables/growth/GoalTables.h"
#include "game/GameProcessor.h"
#include "playthrough/Outings.h"
#include "playthrough/PlayHour.h"
#include "playthrough/Standing.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"

namespace idle {
namespace {

// The maps at which something opens.
constexpr std::array kGateMaps{1051, 1070, 1104, 1130, 1139, 1169, 1175};
constexpr int kYear = 365;
constexpr int kDaysToWinAMode = 30;
constexpr int kLongestStandstill = 13;
constexpr double kLongestLullSeconds = 300;

constexpr auto kFirstFloor = "first floor";
constexpr auto kFirstMap = "first map";
constexpr auto kLastTask = "last guide task";

std::string MapReached(int mapId) { return fmt::format("map {}", mapId); }
std::string Rebirth(std::int64_t count) { return fmt::format("rebirth {}", count); }

class Judge {
 public:
  Judge(const Journal& journal, int daysPlayed) : journal_(journal), daysPlayed_(daysPlayed) {}

  void Add(std::string aim, std::string figure, bool met) {
    targets.push_back({std::move(aim), std::move(figure), met});
  }

  void AddMeasure(std::string aim, std::string figure, bool met) {
    targets.push_back({std::move(aim), std::move(figure), met, /*isMilestone=*/false});
  }

  // This target is always listed: a milestone not reached, or reached after day 1, counts as
  // missed.
  void WithinSeconds(const std::string& milestone, double seconds) {
    const auto when = journal_.When(milestone);
    Add(fmt::format("{} within {} s", milestone, seconds), when ? when->Text() : "never",
        when && when->day == 1 && when->seconds <= seconds);
  }

  void BetweenDays(const std::string& milestone, int first, int last) {
    const auto when = journal_.When(milestone);
    // Nothing is decided while the milestone may still come in time. For days 10-40, 25 days
    // without it add no target, while 40 days add a missed one reading "never". Reaching it on day
    // 5 is a miss too, being too early.
    if (!when && daysPlayed_ < last) return;
    Add(fmt::format("{} on days {}-{}", milestone, first, last), when ? when->Text() : "never",
        when && first <= when->day && when->day <= last);
  }

  std::vector<Target> targets;

 private:
  const Journal& journal_;
  int daysPlayed_;
};

// The list must not be empty, since the first day is the starting point for the comparison.
int LongestStandstill(const std::vector<Standing>& days) {
  int longest = 0;
  const Standing* lastAdvance = &days.front();
  for (const Standing& today : days) {
    if (today.IsBeyond(*lastAdvance)) lastAdvance = &today;
    // With an advance on day 3 and the next on day 17, day 16 gives 13, which still passes. Had
    // day 17 brought nothing, it would give 14 and fail.
    longest = std::max(longest, today.day - lastAdvance->day);
  }
  return longest;
}

}  // namespace

void NoteMilestones(PlayHour& hour) {
  const User& user = Player();
  if (user.MagicTowerFloor.Data > 1) hour.Reached(kFirstFloor);
  if (user.MapId > ConfigHelper::MapStartId) hour.Reached(kFirstMap);
  // Only the present count is noted, so a count that came and went between two calls leaves no
  // milestone.
  if (user.Cycle.Data > 0) hour.Reached(Rebirth(user.Cycle.Data));
  // A task id without a config entry is taken as the end of the guide.
  if (!TaskConfigCategory::Instance().GetById(user.TaskId)) hour.Reached(kLastTask);
  for (const int gate : kGateMaps) {
    // A player who passes several gates between two calls gets the same moment for them all.
    if (user.MapId >= gate) hour.Reached(MapReached(gate));
  }
}

std::vector<Target> JudgeTargets(const Journal& journal, const std::vector<Standing>& days) {
  Judge judge(journal, days.back().day);
  judge.WithinSeconds(kFirstFloor, 15);
  judge.WithinSeconds(PlayHour::UseOf("equipment"), 4 * 60);
  judge.WithinSeconds(kFirstMap, 15 * 60);
  judge.AddMeasure("something to do every five minutes of the first hour",
                   fmt::format("{:.0f} s", journal.LongestLullSeconds()),
                   journal.LongestLullSeconds() <= kLongestLullSeconds);
  judge.BetweenDays(Rebirth(1), 10, 40);
  judge.BetweenDays(Rebirth(4), 1, 120);
  judge.BetweenDays(kLastTask, 1, kYear);
  for (const int gate : kGateMaps) judge.BetweenDays(MapReached(gate), 1, kYear);
  for (const Outing& outing : AllOutings()) {
    judge.BetweenDays(outing.Opened(), 1, kYear);
    // The time to win runs from the opening: a mode that opened on day 12 has until day 42. Before
    // it opens, winning it is not judged at all.
    if (const auto opened = journal.When(outing.Opened())) {
      judge.BetweenDays(outing.Won(), opened->day, opened->day + kDaysToWinAMode);
    }
  }
  for (const Errand& errand : AllErrands()) {
    for (const auto operation : errand.operations) {
      judge.BetweenDays(PlayHour::UseOf(operation), 1, kYear);
    }
  }
  const int standstill = LongestStandstill(days);
  judge.AddMeasure("no 14 days without a new map, floor or rebirth",
                   fmt::format("{} days", standstill), standstill <= kLongestStandstill);
  return judge.targets;
}

}  // namespace idle
