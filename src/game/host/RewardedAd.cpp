/*
 * Asks the player, then the host, for a video and reports the outcome as one number. OnShowVideoAd
 * opens a dialog; on consent ShowAD registers a callback with NativeAPI under a key made from the
 * action and passes that key to the host, whose later answer comes back through NativeAPI to
 * OnHostAnswer.
 */
#include "game/host/RewardedAd.h"

#include <fmt/format.h>

#include <array>

#include "core/Log.h"
#include "core/Numeric.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/host/NativeAPI.h"
#include "game/host/jsb.h"

namespace idle {
namespace {

constexpr int kDeclined = -1;

// By AdStateEnum, from 1.
constexpr std::array kStateTexts{"广告显示", "关闭广告",   "点击广告",     "广告播放完毕",
                                 "跳过广告", "不支持广告", "广告加载失败", "发放奖励"};

std::string ToText(const HostValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "";
        } else {
          return fmt::to_string(held);
        }
      },
      value);
}

// std::get throws if the host sent anything but an integer; NativeAPI catches that, logs it and
// drops the answer.
template <class Enum>
Enum ToEnum(const HostValue& value) {
  return static_cast<Enum>(Saturate<int>(std::get<std::int64_t>(value)));
}

// The answer holds the state, the ad's type, its code id, its name and its provider.
void OnHostAnswer(const HostValues& answer, const RewardedAd::AdStateCallBack& callback) {
  // Each at() throws on an answer of fewer than five values, so a short answer ends here, before
  // the callback can run.
  Log::Debug(fmt::format("state:{0} adType:{1} adCodeID:{2} ad_name:{3} sdkName:{4}",
                         ToText(answer.at(0)), ToText(answer.at(1)), ToText(answer.at(2)),
                         ToText(answer.at(3)), ToText(answer.at(4))));
  const auto state = ToEnum<AdStateEnum>(answer.at(0));
  const auto type = ToEnum<AdTypeEnum>(answer.at(1));
  // Only these two states and the reward reach the callback. The others, such as Show or Click,
  // are merely logged, and the callback stays registered for what follows them.
  if (state == AdStateEnum::NotSupport || state == AdStateEnum::LoadFail) {
    callback(RewardedAd::kFailed, state, type);
  } else if (state == AdStateEnum::Reward) {
    callback(RewardedAd::kSucceeded, state, type);
  }
}

// Wraps a call so that the host's dialog, on whatever thread it reports a button, only queues it
// for the engine.
std::function<void()> OnMainThread(std::function<void()> call) {
  return [&engine = Engine::Get(), call = std::move(call)] { engine.Post(call); };
}

}  // namespace

const RewardedAd& RewardedAd::Inst() {
  static const RewardedAd instance;
  return instance;
}

void RewardedAd::ShowAD(const std::string& action, const AdStateCallBack& callback) const {
  if (!Engine::Get().Host().Activity()) {
    return callback(kSucceeded, AdStateEnum::Close, AdTypeEnum::RewardVideo);
  }
  const std::string key = "adStateCallBack_" + action;
  NativeAPI& api = NativeAPI::Inst();
  // Registered before the host is asked, so that the key is known whenever an answer comes. A
  // second request with the same action replaces the callback of the first.
  api.AddCallBack(key, [callback](const HostValues& answer) { OnHostAnswer(answer, callback); });
  // Any result but 0 counts as a refusal: the callback is taken back and the failure reported at
  // once.
  if (jsb::reflection().callMethod<std::int64_t>("showAD", {key}) == 0) return;
  api.RemoveAllListeners(key);
  callback(kFailed, AdStateEnum::LoadFail, AdTypeEnum::RewardVideo);
}

void RewardedAd::closeAd(const std::string& action) const {
  jsb::reflection().callMethod<std::int64_t>("closeAD", {action});
}

void OnShowVideoAd(const std::string& description, const std::string& action,
                   const std::function<void(int)>& onResult) {
  const auto watch = [action, onResult] {
    RewardedAd::Inst().ShowAD(action, [onResult](int, AdStateEnum state, AdTypeEnum) {
      // The caller gets the state's number and not the result code: 8 for the reward, 6 or 7 for a
      // failure, 2 without a host, and -1 from decline. The texts start at index 0, hence the
      // minus one.
      const int number = static_cast<int>(state);
      Log::Debug(fmt::format("{} {}", number, kStateTexts.at(number - 1)));
      onResult(number);
    });
  };
  const auto decline = [onResult] { onResult(kDeclined); };

  if (IHostActivity* activity = Engine::Get().Host().Activity()) {
    activity->ShowDialog({.title = "友情支持",
                          .message = description,
                          .confirmLabel = description,
                          .cancelLabel = "取消",
                          .onConfirm = OnMainThread(watch),
                          .onCancel = OnMainThread(decline)});
  } else {
    Game().ShowSecondaryConfirmationDialog(description, true, watch, decline);
  }
}

}  // namespace idle
