#include "game/online/NetworkHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/AppHelper.h"
#include "core/BuildSettings.h"
#include "core/EncryptionHelper.h"
#include "core/Lists.h"
#include "core/Log.h"
#include "core/OrderedMap.h"
#include "core/events/ShellEvents.h"
#include "core/json/JsonWriter.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "profile/User.h"

namespace idle::NetworkHelper {
namespace {

// A late save is over a megabyte.
constexpr double kCloudCopyTimeoutSeconds = 60;

std::string Body(const OrderedMap<std::string, std::string>& texts) {
  return json::Serialize(texts);
}

HttpRequest SignedRequest(const std::string& action, std::string body, const Headers& extra) {
  const User& user = Player();
  Headers headers{{"account", user.Account},
                  {"deviceId", AppHelper::GetDeviceIdentifier()},
                  {"fileId", user.DeviceId},
                  {"level", std::to_string(user.MagicLevel.Data)},
                  {"version", std::to_string(AppHelper::kClientVersion)},
                  {"sign", BuildSign()}};
  Append(headers, extra);
  return {.url = home() + action, .headers = std::move(headers), .body = std::move(body)};
}

HttpRequest DownloadRequest() {
  return {.url = home() + "down_user_file",
          .headers = {{"account", Player().Account},
                      {"fileId", Player().DeviceId},
                      {"deviceId", AppHelper::GetDeviceIdentifier()},
                      {"version", std::to_string(AppHelper::kClientVersion)},
                      {"sign", BuildSign()},
                      {"Content-Type", "application/x-www-form-urlencoded"}},
          .body = "POST",
          .timeoutSeconds = kCloudCopyTimeoutSeconds};
}

// Filled when the exchange is over, which for a request that must not be sent is at once.
std::shared_ptr<std::optional<HttpResponse>> Post(HttpRequest request) {
  auto response = std::make_shared<std::optional<HttpResponse>>();
  if (home().empty()) {
    *response = HttpResponse{.error = "no server is set"};
  } else if (!std::ranges::all_of(request.headers, FitsInHeader, &Headers::value_type::second)) {
    *response = HttpResponse{.error = "a header holds a control character"};
  } else {
    Engine::Get().Http().Post(std::move(request),
                              [response](HttpResponse arrived) { *response = std::move(arrived); });
  }
  return response;
}

Routine Exchange(HttpRequest request, std::string_view errorLabel, OnBytes success,
                 OnFailure fail) {
  const auto pending = Post(std::move(request));
  while (!pending->has_value()) co_await NextFrame();

  const HttpResponse& response = **pending;
  if (response.status >= 200 && response.status < 300) {
    if (success) success(response.body);
    co_return;
  }
  const auto reason =
      response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
  Log::Debug(fmt::format("{}{}", errorLabel, reason));
  if (fail) fail();
}

Routine ExchangeForReply(HttpRequest request, OnReply success, OnFailure fail) {
  auto readReply = [success = std::move(success), fail](const std::string& text) {
    Log::Debug("Upload complete! Server response: " + text);
    const auto reply = WebResultWrapper::Parse(text);
    if (!reply) {
      if (fail) fail();
      return;
    }
    if (reply->Version > AppHelper::kClientVersion) {
      GlobalBus().Raise(NewVersionEvent{.Version = reply->Version});
    }
    if (success) success(*reply);
  };
  return Exchange(std::move(request), "Upload Error:", std::move(readReply), std::move(fail));
}

}  // namespace

std::string home() {
  std::string_view server = Game().ServerUrl;
  while (server.ends_with('/')) server.remove_suffix(1);
  return server.empty() ? "" : fmt::format("{}/public/", server);
}

Routine CreateAccount(const std::string& account, const std::string& pwd, OnReply success,
                      OnFailure fail) {
  return SendRequest("create_user", Body({{"account", account}, {"pwd", pwd}}), std::move(success),
                     std::move(fail));
}

Routine UploadData(std::string bytes, const Headers& headers, OnReply success, OnFailure fail) {
  auto request = SignedRequest("save_user_file", std::move(bytes), headers);
  request.timeoutSeconds = kCloudCopyTimeoutSeconds;
  return ExchangeForReply(std::move(request), std::move(success), std::move(fail));
}

Routine UploadPlayer(OnReply success, OnFailure fail) {
  auto copy = EncryptionHelper::AesEncrypt(UserData::ToJson(Player()));
  // An empty upload would wipe the copy that the server holds.
  if (copy.empty()) throw std::runtime_error("the cloud copy could not be encrypted");
  const auto md5 = EncryptionHelper::Md5(copy);
  Log::Debug("save md5:" + md5);
  return UploadData(std::move(copy), {{"md5", md5}}, std::move(success), std::move(fail));
}

Routine DownData(OnBytes success, OnFailure fail) {
  return Exchange(DownloadRequest(), "Down Error:", std::move(success), std::move(fail));
}

Routine GetDownParam(OnReply success, OnFailure fail) {
  return SendRequest("get_user_file", "", std::move(success), std::move(fail));
}

Routine SaveRank(const std::string& type, const std::string& rank, OnReply success,
                 OnFailure fail) {
  return SendRequest("save_rank", Body({{"type", type}, {"rank", rank}}), std::move(success),
                     std::move(fail));
}

Routine GetRank(const std::string& type, OnReply success, OnFailure fail) {
  return SendRequest("get_rank", Body({{"type", type}}), std::move(success), std::move(fail));
}

Routine UpdateInfo(std::string data, OnReply success, OnFailure fail) {
  return SendRequest("update_info", std::move(data), std::move(success), std::move(fail));
}

Routine GetPet(int configId, int count, OnReply success, OnFailure fail) {
  auto body = Body({{"configId", std::to_string(configId)}, {"count", std::to_string(count)}});
  return SendRequest("get_pet", std::move(body), std::move(success), std::move(fail));
}

Routine SendRequest(const std::string& action, std::string bytes, OnReply success, OnFailure fail) {
  return SendRequest(action, std::move(bytes), {}, std::move(success), std::move(fail));
}

Routine SendRequest(const std::string& action, std::string bytes, const Headers& headers,
                    OnReply success, OnFailure fail) {
  return ExchangeForReply(SignedRequest(action, std::move(bytes), headers), std::move(success),
                          std::move(fail));
}

std::string BuildSign() {
  const auto device =
      EncryptionHelper::AesEncrypt(AppHelper::GetDeviceIdentifier(), BuildSettings::SignKey());
  return EncryptionHelper::Md5(device + Player().DeviceId);
}

bool FitsInHeader(std::string_view text) {
  return std::ranges::none_of(text, [](unsigned char byte) { return std::iscntrl(byte); });
}

}  // namespace idle::NetworkHelper
