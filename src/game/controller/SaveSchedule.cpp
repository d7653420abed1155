#include "game/controller/SaveSchedule.h"

#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "game/save/UserData.h"

namespace idle {
namespace {

constexpr std::int64_t kPeriodSeconds = 21;
constexpr double kThrottleSeconds = 10;
constexpr int kSavesPerBackup = 100;

}  // namespace

void SaveSchedule::Update() {
  const auto now = TimeHelper::ClientNowSeconds();
  // After the clock is set back the period starts anew; waiting for the old time could take years.
  if (saveTime_ == 0 || now < saveTime_) saveTime_ = now;
  if (now - saveTime_ < kPeriodSeconds) return;
  saveTime_ = now;
  ++periodicSaves_;
  Request();
}

void SaveSchedule::Request() {
  const double now = Engine::Get().Time();
  if (now - lastWriteTime_ <= kThrottleSeconds) return;
  lastWriteTime_ = now;
  if (periodicSaves_ % kSavesPerBackup == kSavesPerBackup - 1) {
    UserData::SaveBack(periodicSaves_ / kSavesPerBackup % UserData::kBackupCount);
  } else {
    UserData::Save();
  }
}

}  // namespace idle
