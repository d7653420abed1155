#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "headless/HeadlessGame.h"
#include "playthrough/random/Finger.h"

namespace idle {

// What the rounds have done so far.
struct Tally {
  std::int64_t taps = 0;
  // Of those, the taps that changed the screen or the save.
  std::int64_t changing = 0;
  std::int64_t frames = 0;
  int clockJumps = 0;
  int restarts = 0;
  int saves = 0;
  // Kinds of control: those that a tap changed something with, and all.
  std::set<std::string> worked;
  std::set<std::string> existing;
};

// One game of random taps, and all that happens between them: frames, jumps of the clock, the
// server's replies, restarts. The seed decides everything.
class Round {
 public:
  // An empty zone plays at China's time.
  Round(std::uint64_t seed, std::string zone, Trail& trail, Tally& tally);

  // Throws at the first fault.
  void Play(std::int64_t taps);

 private:
  void Tap();
  bool LookAt(const Control& control);
  void PassTime();
  void Wait(int frames);
  void JumpClock();
  void Reply();
  void Restart();
  void MaybeGoOnline();

  void WatchTheDialogOnTop();
  void WatchSaves();
  void SaveAtTheEndOfAMode();
  void Check();
  void ListControls();

  std::uint64_t seed_;
  std::string zone_;
  Trail& trail_;
  Tally& tally_;
  Dice dice_;
  Finger finger_{dice_, trail_};
  // The player as of a save that has not been read back yet.
  std::optional<std::string> saved_;
  int savesWritten_ = 0;
  std::string cloudCopy_;
  int framesStuck_ = 0;
  // The dialog on top whose close has refused every tap since then.
  Ref<const Node> unclosable_;
  double unclosableSince_ = 0;
  // A mode other than the tower was running at the last check.
  bool inMode_ = false;
  HeadlessGame game_;
};

}  // namespace idle
