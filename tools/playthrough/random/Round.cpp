#include "playthrough/random/Round.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "battle/ABattleRule.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "playthrough/random/Checks.h"
#include "playthrough/random/Starts.h"
#include "playthrough/random/Zone.h"
#include "profile/User.h"
#include "ui/shell/common/Dialog.h"

namespace idle {
namespace {

constexpr double kFrameSeconds = 0.125;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// How many taps go to one of each.
constexpr int kTapsPerFrame = 8;
constexpr int kTapsPerPause = 500;
constexpr int kDungeonTapsPerPause = 15;
constexpr int kTapsPerReply = 5;
constexpr int kTapsPerClockJump = 500;
constexpr int kTapsPerRestart = 2500;

constexpr std::array kPauseFrames{3, 5, 8, 8, 16, 24, 48, 160};
// Long enough for anything that has come on show to settle, and for a burst to end.
constexpr int kLongestLook = 2 * static_cast<int>(Node::kSettleSeconds / kFrameSeconds + 1);
// Longer than any countdown that the player has to sit through.
constexpr int kMostFramesStuck = 500;
// Longer than any burst of taps and the settle time after it: a dialog on top whose close takes no
// tap for so long is one that the player cannot close.
constexpr double kLongestUnclosable = 5;

constexpr std::array kClockJumps{-400 * kDay, -8 * kDay, -kDay, -kHour,   -7.0,      30.0,
                                 kHour,       kDay,      kDay,  3 * kDay, 11 * kDay, 400 * kDay};
constexpr std::array kAbsences{-kDay, 0.0, 90.0, 90.0, kHour, 30 * kHour};

constexpr std::array kReplies{
    R"({"code":200})",
    R"({"code":200,"msg":"好","data":{"name":"<b>{0}","time":"1749614400","rank":"37"}})",
    R"({"code":200,"data":{"name":null,"time":"-9223372036854775807","rank":"2147483647"}})",
    R"({"code":200,"data":{"time":"9223372036854775807","rank":"x"}})",
    R"({"code":200,"version":9999})",
    R"({"code":403,"msg":"不行"})",
    "<html>",
    ""};

}  // namespace

Round::Round(std::uint64_t seed, std::string zone, Trail& trail, Tally& tally)
    : seed_(seed), zone_(std::move(zone)), trail_(trail), tally_(tally), dice_(~seed), game_(seed) {
  game_.FrameSeconds = kFrameSeconds;
}

void Round::Play(std::int64_t taps) {
  // Any day of a year, so that the weekends and the festivals come up.
  game_.Clock().Move(dice_.NextDouble() * 365 * kDay);
  std::optional<ZoneOfTheRound> zone;
  if (!zone_.empty()) {
    zone = PutInTheZoneOfTheRound(game_, dice_, zone_, SecondsToStartAsSamplePlayer(kFrameSeconds));
  }
  if (zone) trail_.Add("play in " + zone->name);
  trail_.Add("start as " + StartAsSamplePlayer(game_, seed_));
  // As the player meets it, once the loading is over.
  if (zone) trail_.Add(zone->WhenTheClocksChange(game_.Clock()));
  Checks::LoadedTheSave(game_.Logged());
  game_.Logged().Lines.clear();
  WatchSaves();
  MaybeGoOnline();
  for (const std::int64_t goal = tally_.taps + taps; tally_.taps < goal;) {
    Tap();
    PassTime();
    if (game_.HasQuit() || dice_.OneIn(kTapsPerRestart)) Restart();
  }
  game_.Quit();
  Check();
  ListControls();
}

void Round::Tap() {
  const Finger::Aim aim = finger_.Choose();
  if (!aim.control) {
    if (++framesStuck_ > kMostFramesStuck) throw std::runtime_error("nothing can be tapped");
    return Wait(1);
  }
  framesStuck_ = 0;
  if (!aim.inBurst && !LookAt(*aim.control)) return;
  const std::string kind = Finger::KindOf(*aim.control);
  const auto before = std::tuple(Node::ShownChanges(), Node::DrawnChanges(), savesWritten_);
  finger_.Work(*aim.control);
  ++tally_.taps;
  tally_.existing.insert(kind);
  if (std::tuple(Node::ShownChanges(), Node::DrawnChanges(), savesWritten_) != before) {
    ++tally_.changing;
    tally_.worked.insert(kind);
  }
  Check();
}

// A player looks before tapping, until what the finger goes for has settled. Says whether it is
// still there to tap.
bool Round::LookAt(const Control& control) {
  const auto* list = dynamic_cast<const Dropdown*>(&control);
  // An open list is tapped on one of its options.
  const Ref<const Node> aimed = list && list->IsOpen() ? &list->List() : &control;
  for (int frame = 0; frame < kLongestLook && aimed && !aimed->IsSettled(); ++frame) Wait(1);
  return aimed && aimed->IsShown();
}

// Many taps share a frame with the one before, as two fingers can.
void Round::PassTime() {
  if (game_.Http().OpenCount() > 0 && dice_.OneIn(kTapsPerReply)) Reply();
  if (dice_.OneIn(kTapsPerClockJump)) JumpClock();
  if (dice_.OneIn(finger_.IsInDungeon() ? kDungeonTapsPerPause : kTapsPerPause)) {
    Wait(dice_.Pick(kPauseFrames));
  } else if (dice_.OneIn(kTapsPerFrame)) {
    Wait(1);
  }
}

void Round::Wait(int frames) {
  trail_.Add(fmt::format("wait {} s", frames * kFrameSeconds));
  for (int frame = 0; frame < frames && !game_.HasQuit(); ++frame) {
    game_.Step();
    ++tally_.frames;
    Check();
  }
}

void Round::JumpClock() {
  const double seconds = dice_.Pick(kClockJumps);
  trail_.Add(fmt::format("move the clock by {} s", seconds));
  game_.Clock().Move(seconds);
  ++tally_.clockJumps;
}

// Half of the downloads get the last upload; all else gets any reply at all.
void Round::Reply() {
  FakeHttp& http = game_.Http();
  const HttpRequest& request = http.Requests.at(http.Requests.size() - http.OpenCount());
  if (request.url.ends_with("save_user_file")) cloudCopy_ = request.body;
  const bool getsCopy = request.url.ends_with("down_user_file") && dice_.OneIn(2);
  const int status = dice_.Pick(std::array{200, 200, 200, 200, 500, 0});
  const std::string body = getsCopy ? cloudCopy_ : dice_.Pick(kReplies);
  trail_.Add(fmt::format("answer {} with {} {:.80}", request.url, status, body));
  http.Reply({.status = status, .body = body});
}

void Round::Restart() {
  const bool killed = !game_.HasQuit() && dice_.OneIn(3);
  const double away = dice_.Pick(kAbsences);
  trail_.Add(fmt::format("{} and start {} s later", killed ? "kill" : "quit", away));
  if (!killed) game_.Quit();
  Check();
  game_.Kill();
  game_.Clock().Move(away);
  game_.Start();
  ++tally_.restarts;
  Check();
  MaybeGoOnline();
}

void Round::MaybeGoOnline() {
  if (dice_.OneIn(2)) return;
  Game().ServerUrl = "https://server.invalid";
  Game().Yundang = true;
}

void Round::WatchSaves() {
  game_.Files().BeforeChange = [this, file = UserData::GetSavePath()](WatchedFiles::Change change,
                                                                      const std::string& path) {
    if (change != WatchedFiles::Change::Rename || path != file) return;
    saved_ = UserData::ToJson(Player());
    ++savesWritten_;
  };
}

// The save store only warns of a save that it could not write or read.
void Round::Check() {
  const RecordedLog log = std::exchange(game_.Logged(), {});
  if (!log.Errors.empty()) throw std::runtime_error(log.Errors.front());
  if (log.Has("saved Error") || log.Has("读取备份文件:0"))
    throw std::runtime_error("a save failed");
  Checks::LoadedTheSave(log);
  Checks::Totals(Player());
  WatchTheDialogOnTop();
  SaveAtTheEndOfAMode();
  if (const auto document = std::exchange(saved_, std::nullopt)) {
    Checks::Belongings(Player());
    Checks::Numbers(*document);
    Checks::ReadsBack(*document);
    ++tally_.saves;
  }
}

// What the player sees on top must take the tap: a dialog drawn over all others whose close refuses
// every tap locks them in. A notice shows no close; only an event closes it.
void Round::WatchTheDialogOnTop() {
  const auto* top = dynamic_cast<const Dialog*>(Engine::Get().Taps().CoverOnTop());
  const auto* close = top ? dynamic_cast<const Control*>(top->Find("Btn_Close")) : nullptr;
  const bool refuses =
      close && close->IsShown() && (!close->IsInteractable() || !close->IsSettled());
  const double now = Engine::Get().Time();
  if (!refuses || unclosable_ != top) {
    unclosable_ = refuses ? top : nullptr;
    unclosableSince_ = now;
    return;
  }
  if (now - unclosableSince_ > kLongestUnclosable) {
    throw std::runtime_error(fmt::format("{} lies on top, and its close has taken no tap for {} s",
                                         top->Path(), now - unclosableSince_));
  }
}

// Also when the run was lost, ran out of time, or the game was closed in it.
void Round::SaveAtTheEndOfAMode() {
  const ABattleRule* rule = Game().BattleRule.get();
  const bool inMode = rule != nullptr && rule->ruleType() != RuleType::Normal;
  if (inMode_ && !inMode && !game_.HasQuit()) {
    trail_.Add("save at the end of a mode");
    Game().SaveNow();
  }
  inMode_ = inMode;
}

void Round::ListControls() {
  for (const Control* control : HeadlessGame::Root().FindAll<Control>()) {
    if (Finger::TakesInput(*control)) tally_.existing.insert(Finger::KindOf(*control));
  }
}

}  // namespace idle
