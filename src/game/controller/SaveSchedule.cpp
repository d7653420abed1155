#include "game/controller/SaveSchedule.h"

#include <utility>

#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"

namespace idle {
namespace {

constexpr std::int64_t kPeriodSeconds = 21;
constexpr double kThrottleSeconds = 10;
constexpr int kSavesPerBackup = 100;
constexpr double kWarningSeconds = 60;

constexpr const char* kFailingText = "存档失败，请检查存储空间";
constexpr const char* kWorkingAgainText = "存档已恢复正常";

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
  Report(Write(), now);
}

bool SaveSchedule::Write() const {
  if (periodicSaves_ % kSavesPerBackup == kSavesPerBackup - 1) {
    return UserData::SaveBack(periodicSaves_ / kSavesPerBackup % UserData::kBackupCount);
  }
  return UserData::Save();
}

// A player who is not told plays on, and loses it all at the quit.
void SaveSchedule::Report(bool written, double now) {
  if (written) {
    if (std::exchange(failing_, false)) Toast(kWorkingAgainText, ToastTypeEnum::Success);
    return;
  }
  if (failing_ && now - lastWarningTime_ < kWarningSeconds) return;
  failing_ = true;
  lastWarningTime_ = now;
  Toast(kFailingText, ToastTypeEnum::Failure);
}

}  // namespace idle
