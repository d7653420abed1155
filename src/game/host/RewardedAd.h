#pragma once

#include <functional>
#include <string>

namespace idle {

enum class AdStateEnum {
  Show = 1,
  Close = 2,
  Click = 3,
  VideoComplete = 4,
  SkippedVideo = 5,
  NotSupport = 6,
  LoadFail = 7,
  Reward = 8,
};

enum class AdTypeEnum {
  Interstitial = 1,
  RewardVideo = 2,
  BannerExpress = 3,
  FullScreenVideo = 4,
  NativeExpress = 5,
  Splash = 6,
  Draw = 7,
};

// Asks the Android host for a rewarded video.
class RewardedAd {
 public:
  static constexpr int kSucceeded = 0;
  static constexpr int kFailed = 548;
  using AdStateCallBack = std::function<void(int rv, AdStateEnum state, AdTypeEnum adType)>;

  static const RewardedAd& Inst();

  // The callback hears of the reward or of a failure. Without a host it hears Close at once.
  void ShowAD(const std::string& action, const AdStateCallBack& callback) const;
  void closeAd(const std::string& action) const;
};

// What GameProcessor::ShowVideoAd does: asks the player first, and then the host.
void OnShowVideoAd(const std::string& description, const std::string& action,
                   const std::function<void(int)>& onResult);

}  // namespace idle
