#pragma once

#include <cstdint>

namespace idle {

// Decides when the game is saved, and whether to the main file or to a backup. The player is told
// when saving starts to fail, again each minute while it goes on, and once it works again.
class SaveSchedule {
 public:
  // Asks for a save every 21 seconds of the wall clock.
  void Update();
  // Writes unless the last write was within ten seconds. While the count of periodic saves stands
  // at 99, 199, ..., the write goes to the next backup.
  void Request();

 private:
  bool Write() const;
  void Report(bool written, double now);

  std::int64_t saveTime_ = 0;
  int periodicSaves_ = 0;
  double lastWriteTime_ = 0;
  bool failing_ = false;
  double lastWarningTime_ = 0;
};

}  // namespace idle
