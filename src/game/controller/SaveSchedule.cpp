#include "game/controller/SaveSchedule.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>
#include <utility>

#include "core/Log.h"
#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "game/startup/Refusals.h"

namespace idle {
namespace {

constexpr std::int64_t kPeriodSeconds = 21;
constexpr double kThrottleSeconds = 10;
constexpr int kSavesPerBackup = 100;
// Some three minutes into a run: a damaged save then costs a new player little.
constexpr int kFirstBackupSave = 9;
constexpr double kWarningSeconds = 60;

constexpr const char* kSaveCountKey = "saveCount";

constexpr const char* kWorkingAgainText = "存档已恢复正常";

IPreferences& Preferences() { return Engine::Get().Preferences(); }

// A count that is missing or damaged counts as 0.
std::int64_t StoredCount(const std::string& key) {
  const std::optional<std::string> text = Preferences().Get(key);
  std::int64_t count = 0;
  if (text) std::from_chars(text->data(), text->data() + text->size(), count);
  return std::max<std::int64_t>(count, 0);
}

// A count that could not be stored costs nothing but the rotation's place, and a disk that refuses
// it refuses the save as well, which the player is told of.
void StoreCount(const std::string& key, std::int64_t count) {
  try {
    Preferences().Set(key, std::to_string(count));
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("{} not stored: {}", key, failure.what()));
  }
}

}  // namespace

void SaveSchedule::Update() {
  const auto now = TimeHelper::ClientNowSeconds();
  // After the clock is set back the period starts anew; waiting for the old time could take years.
  if (saveTime_ == 0 || now < saveTime_) saveTime_ = now;
  if (now - saveTime_ < kPeriodSeconds) return;
  saveTime_ = now;
  CountPeriodicSave();
  Request();
}

void SaveSchedule::Request() {
  const double now = Engine::Get().Time();
  if (now - lastWriteTime_ <= kThrottleSeconds) return;
  lastWriteTime_ = now;
  Report(Write(), now);
}

bool SaveSchedule::SaveNow() { return TellAtOnce(UserData::Save()); }

bool SaveSchedule::SaveNow(User& player) { return TellAtOnce(UserData::Save(player)); }

// Whoever saves at once waits on the outcome, so a failure is told however recent the last one.
bool SaveSchedule::TellAtOnce(const UserData::SaveResult& saved) {
  const double now = Engine::Get().Time();
  if (saved) {
    Report(saved, now);
  } else {
    TellFailing(saved.reason, now);
  }
  return saved.written;
}

void SaveSchedule::CountPeriodicSave() {
  periodicSaves_ = PeriodicSaves() + 1;
  StoreCount(kSaveCountKey, *periodicSaves_);
}

// A count lost with a damaged prefs.json goes on from the newest backup's, so that the backups
// written next rank above those from before the damage.
std::int64_t SaveSchedule::PeriodicSaves() {
  if (!periodicSaves_) {
    periodicSaves_ = std::max(StoredCount(kSaveCountKey), UserData::HighestBackupCount());
  }
  return *periodicSaves_;
}

bool SaveSchedule::IsBackupTurn() {
  const std::int64_t turn = PeriodicSaves() % kSavesPerBackup;
  if (turn == kSavesPerBackup - 1) return true;
  if (turn != kFirstBackupSave) return false;
  if (!hasBackup_) hasBackup_ = UserData::HasBackup();
  return !*hasBackup_;
}

UserData::SaveResult SaveSchedule::Write() {
  if (!IsBackupTurn()) return UserData::Save();
  return WriteBackup(static_cast<int>(PeriodicSaves() / kSavesPerBackup % UserData::kBackupCount));
}

// The count written with the backup tells which backup is the newest.
UserData::SaveResult SaveSchedule::WriteBackup(int slot) {
  UserData::SaveResult saved = UserData::SaveBack(slot, PeriodicSaves());
  if (saved) hasBackup_ = true;
  return saved;
}

// A player who is not told plays on, and loses it all at the quit. Storage that fails and works
// in turn would otherwise show a pair at every save.
void SaveSchedule::Report(const UserData::SaveResult& saved, double now) {
  if (saved) {
    if (std::exchange(failureShown_, false)) Toast(kWorkingAgainText, ToastTypeEnum::Success);
    return;
  }
  if (lastWarningTime_ && now - *lastWarningTime_ < kWarningSeconds) return;
  TellFailing(saved.reason, now);
}

// In the words of the loading screen, which names the same causes.
void SaveSchedule::TellFailing(std::error_code reason, double now) {
  failureShown_ = true;
  lastWarningTime_ = now;
  Toast(Refusals::OfFailedSave(reason), ToastTypeEnum::Failure);
}

}  // namespace idle
