#pragma once

#include <cstdint>
#include <optional>
#include <system_error>

namespace idle {

class User;

namespace UserData {
struct SaveResult;
}

// Decides when the game is saved, and whether to the main file or to a backup. The periodic saves
// are counted over the game's life, in the preferences, so that the backups take their turns
// however short the runs are; the count never falls below the one that the newest backup was
// written with. The player is told when saving starts to fail, and why, again each minute while it
// goes on, and, if told of the failure, once it works again: at most one such pair a minute.
class SaveSchedule {
 public:
  // Asks for a save every 21 seconds of the game's clock.
  void Update();
  // Writes unless the last write was within ten seconds. While the count of periodic saves stands
  // at 99, 199, ..., the write goes to the next backup; in a game without a backup, also at 9,
  // 109, ...: a new game has one some three minutes in.
  void Request();
  // Writes the main file at once, however recent the last write. A failure is always shown. False
  // then.
  bool SaveNow();
  // The same with a player that is not yet in play, to be played from the next start.
  bool SaveNow(User& player);

 private:
  void CountPeriodicSave();
  std::int64_t PeriodicSaves();
  bool IsBackupTurn();
  bool TellAtOnce(const UserData::SaveResult& saved);
  UserData::SaveResult Write();
  UserData::SaveResult WriteBackup(int slot);
  void Report(const UserData::SaveResult& saved, double now);
  void TellFailing(std::error_code reason, double now);

  std::int64_t saveTime_ = 0;
  // Read from the preferences when first needed.
  std::optional<std::int64_t> periodicSaves_;
  std::optional<bool> hasBackup_;
  double lastWriteTime_ = 0;
  // The player has been told that saving fails, and not yet that it works again.
  bool failureShown_ = false;
  std::optional<double> lastWarningTime_;
};

}  // namespace idle
