#include "playthrough/Playthrough.h"

#include <algorithm>
#include <stdexcept>

#include "config/tables/growth/GoalTables.h"
#include "core/TimeHelper.h"
#include "game/GameProcessor.h"
#include "playthrough/Milestones.h"
#include "playthrough/Outings.h"
#include "playthrough/Session.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr double kFrameSeconds = 0.1;
// A newcomer looks at the pages this often, and watches the tower this long between dungeons.
constexpr int kNewcomerGlanceSeconds = 15;
constexpr int kNewcomerTowerSeconds = 60;
constexpr double kLongestOpening = 600;

void SeeToErrands(Session& session) {
  NoteMilestones(session);
  MakeRound(session);
  NoteMilestones(session);
}

void WatchTheTower(Session& session, int seconds) {
  session.GoTo(Page::Battle);
  for (int second = 0; second < seconds && session.SecondsLeft() > 0; ++second) {
    session.Wait(1);
    NoteMilestones(session);
  }
}

bool GuideAsksForACopy() {
  const TaskConfig* task = TaskConfigCategory::Instance().GetById(Player().TaskId);
  return task && TaskType{task->Type} == TaskType::ToCopy;
}

// The newcomer stays on the tower until the guide points to the dungeons, and then takes turns.
void PlayFirstHour(Session& session) {
  while (!GuideAsksForACopy() && session.Now().seconds < kLongestOpening) {
    WatchTheTower(session, kNewcomerGlanceSeconds);
    SeeToErrands(session);
  }
  NoteOpenModes(session);
  while (session.SecondsToFight() > 0) {
    const bool advanced = PushOn(session);
    SeeToErrands(session);
    WatchTheTower(session, advanced ? kNewcomerTowerSeconds : 2 * kNewcomerTowerSeconds);
    SeeToErrands(session);
  }
}

// Once the first hour has shown them, the effects and the log of small drops only cost time.
void QuietTheField(Session& session) {
  if (!Player().ShowPlayerEffect) return;
  session.CloseDialogs();
  session.Tap("Btn_Setting");
  session.Tap("tog_Other");
  for (const char* option : {"tog_Monster_Skill", "tog_Monster_Damage", "tog_Player"}) {
    session.SetToggle(option, false);
  }
  const auto colours = std::ssize(session.At<Dropdown>("dp_InfoColor").GetOptions());
  session.Choose("dp_InfoColor", static_cast<int>(colours) - 1);
}

void PlayUsualHour(Session& session) {
  QuietTheField(session);
  SeeToErrands(session);
  // A night's levels take a while to arrive, and with them their caps.
  WatchTheTower(session, kNewcomerGlanceSeconds);
  NoteOpenModes(session);
  for (const Outing& outing : AllOutings()) GoOn(session, outing);
  SeeToErrands(session);
  while (session.SecondsToFight() > 0 && Farm(session)) {
  }
}

void EndTheHour(Session& session) {
  ChooseTheNight(session);
  SeeToErrands(session);
  WatchTheTower(session, static_cast<int>(Session::kSeconds));
}

}  // namespace

Playthrough::Playthrough(std::uint64_t seed) : game_(seed) { game_.FrameSeconds = kFrameSeconds; }

const Standing& Playthrough::PlayDay() {
  const int day = static_cast<int>(days_.size()) + 1;
  game_.Start();
  Session session(game_, journal_, day);
  day == 1 ? PlayFirstHour(session) : PlayUsualHour(session);
  EndTheHour(session);
  days_.push_back(Standing::Measure(day));
  days_.back().minutesPlayed = session.Now().seconds / 60;
  game_.Quit();
  game_.Clock().Move(TimeHelper::kSecondsPerDay - session.Now().seconds);

  if (!game_.Logged().Errors.empty()) throw std::runtime_error(game_.Logged().Errors.front());
  if (!days_.back().IsFinite()) throw std::runtime_error("a number is no longer finite");
  game_.Logged().Lines.clear();
  return days_.back();
}

}  // namespace idle
