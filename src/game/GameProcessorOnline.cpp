// The controller's own requests to the online service.

#include "core/Log.h"
#include "game/GameProcessor.h"
#include "game/online/NetworkHelper.h"
#include "profile/User.h"

namespace idle {

void GameProcessor::SaveNetData() {
  try {
    // Net tells whether a reply came at all; what the reply says is not looked at.
    StartRoutine(NetworkHelper::UploadPlayer([this](const WebResultWrapper&) { Net = true; },
                                             [this] { Net = false; }));
  } catch (const std::exception& failure) {
    // Catches what is thrown while the upload is being started; a later failure arrives through
    // the second callback.
    Log::Warning(failure.what());
  }
}

void GameProcessor::SaveRecord(const std::string& type, const std::string& value) {
  if (!User || User->Account.empty()) return;
  // A refused record shows the service's own message, while a request without a reply shows the
  // fixed text below.
  const auto onReply = [](const WebResultWrapper& reply) {
    if (reply.IsOk()) return Toast("更新纪录成功", ToastTypeEnum::Success);
    Toast(reply.Msg, ToastTypeEnum::Failure);
  };
  StartRoutine(NetworkHelper::SaveRank(type, value, onReply, [] { Toast("更新纪录失败"); }));
}

}  // namespace idle
