#include "playthrough/Playthrough.h"

#include <algorithm>
#include <stdexcept>

#include "config/tables/growth/GoalTables.h"
#include "core/TimeHelper.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "playthrough/Milestones.h"
#include "playthrough/Outings.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/Errands.h"
#include "playthrough/random/Checks.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr double kFrameSeconds = 0.1;
// A newcomer looks at the pages this often, and watches the tower this long between dungeons.
constexpr int kNewcomerGlanceSeconds = 15;
constexpr int kNewcomerTowerSeconds = 60;
constexpr double kLongestOpening = 600;

void SeeToErrands(PlayHour& hour) {
  NoteMilestones(hour);
  MakeRound(hour);
  NoteMilestones(hour);
}

void WatchTheTower(PlayHour& hour, int seconds) {
  hour.GoTo(Page::Battle);
  for (int second = 0; second < seconds && hour.SecondsLeft() > 0; ++second) {
    hour.Wait(1);
    NoteMilestones(hour);
  }
}

bool GuideAsksForACopy() {
  const TaskConfig* task = TaskConfigCategory::Instance().GetById(Player().TaskId);
  return task && TaskType{task->Type} == TaskType::ToCopy;
}

// The newcomer stays on the tower until the guide points to the dungeons, and then takes turns.
void PlayFirstHour(PlayHour& hour) {
  while (!GuideAsksForACopy() && hour.Now().seconds < kLongestOpening) {
    WatchTheTower(hour, kNewcomerGlanceSeconds);
    SeeToErrands(hour);
  }
  NoteOpenModes(hour);
  while (hour.SecondsToFight() > 0) {
    const bool advanced = PushOn(hour);
    SeeToErrands(hour);
    WatchTheTower(hour, advanced ? kNewcomerTowerSeconds : 2 * kNewcomerTowerSeconds);
    SeeToErrands(hour);
  }
}

// Once the first hour has shown them, the effects and the log of small drops only cost time.
void QuietTheField(PlayHour& hour) {
  if (!Player().ShowPlayerEffect) return;
  hour.CloseDialogs();
  hour.Tap("Btn_Setting");
  hour.Tap("tog_Other");
  for (const char* option : {"tog_Monster_Skill", "tog_Monster_Damage", "tog_Player"}) {
    hour.SetToggle(option, false);
  }
  const auto colours = std::ssize(hour.At<Dropdown>("dp_InfoColor").GetOptions());
  hour.Choose("dp_InfoColor", static_cast<int>(colours) - 1);
}

void PlayUsualHour(PlayHour& hour) {
  QuietTheField(hour);
  SeeToErrands(hour);
  // A night's levels take a while to arrive, and with them their caps.
  WatchTheTower(hour, kNewcomerGlanceSeconds);
  NoteOpenModes(hour);
  for (const Outing& outing : AllOutings()) GoOn(hour, outing);
  SeeToErrands(hour);
  while (hour.SecondsToFight() > 0 && Farm(hour)) {
  }
}

void EndTheHour(PlayHour& hour) {
  ChooseTheNight(hour);
  SeeToErrands(hour);
  WatchTheTower(hour, static_cast<int>(PlayHour::kSeconds));
}

}  // namespace

Playthrough::Playthrough(std::uint64_t seed) : game_(seed) { game_.FrameSeconds = kFrameSeconds; }

const Standing& Playthrough::PlayDay() {
  const int day = static_cast<int>(days_.size()) + 1;
  game_.Start();
  Checks::LoadedTheSave(game_.Logged());
  PlayHour hour(game_, journal_, day);
  day == 1 ? PlayFirstHour(hour) : PlayUsualHour(hour);
  EndTheHour(hour);
  days_.push_back(Standing::Measure(day));
  days_.back().minutesPlayed = hour.Now().seconds / 60;
  game_.Quit();
  Checks::ReadsBack(UserData::ToJson(Player()));
  game_.Clock().Move(TimeHelper::kSecondsPerDay - hour.Now().seconds);

  if (!game_.Logged().Errors.empty()) throw std::runtime_error(game_.Logged().Errors.front());
  if (!days_.back().IsFinite()) throw std::runtime_error("a number is no longer finite");
  game_.Logged().Lines.clear();
  return days_.back();
}

}  // namespace idle
