#include "game/online/NetworkHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <ranges>

#include "core/AppHelper.h"
#include "core/BuildSettings.h"
#include "core/EncryptionHelper.h"
#include "core/Lists.h"
#include "core/Log.h"
#include "core/OrderedMap.h"
#include "core/TimeHelper.h"
#include "core/events/ShellEvents.h"
#include "core/json/JsonWriter.h"
#include "core/text/Escapes.h"
#include "core/text/Utf8.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "profile/User.h"

namespace idle::NetworkHelper {
namespace {

// A late save is over a megabyte.
constexpr double kCloudCopyTimeoutSeconds = 60;
// Of a server's text, the log keeps only the start.
constexpr std::size_t kLoggedCharacters = 200;

// The start of a text from the server, on one line, with every control character, broken
// character and backslash written as an escape: what a server sends cannot end the line, move the
// terminal's cursor or pass for a line of the game's own.
std::string Printable(std::string_view text) {
  const auto start = Utf8::Substring(text, 0, kLoggedCharacters);
  std::string printable = Escapes::OnOneLine(start);
  if (start.size() < text.size()) printable += fmt::format("... ({} bytes in all)", text.size());
  return printable;
}

// Every line of the log that holds what a server sent goes through here.
void LogFromServer(std::string_view label, std::string_view text) {
  Log::Debug(fmt::format("{}{}", label, Printable(text)));
}

// A whole number of 0 to 255 written as every reader of addresses reads it: no sign, no leading 0.
bool IsAddressPart(std::string_view text) {
  constexpr int kLargestPart = 255;
  constexpr std::size_t kLongestPart = 3;
  if (text.empty() || text.size() > kLongestPart) return false;
  if (text.size() > 1 && text.front() == '0') return false;
  if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return false;
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number <= kLargestPart;
}

// Whether a host is four such numbers joined by dots, the first of them 127.
bool IsLoopbackIPv4(std::string_view host) {
  constexpr int kParts = 4;
  if (!host.starts_with("127.")) return false;
  int parts = 0;
  for (const auto part : std::views::split(host, '.')) {
    if (!IsAddressPart(std::string_view(part.begin(), part.end()))) return false;
    ++parts;
  }
  return parts == kParts;
}

// Whether the web address names this machine, written as a name or a number. An address with a
// user in it is never taken for one, whatever follows its "@".
bool NamesThisMachine(std::string_view url) {
  const auto afterScheme = url.find("://");
  if (afterScheme == url.npos) return false;
  auto authority = url.substr(afterScheme + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (authority.find('@') != authority.npos) return false;
  const auto portColon = authority.rfind(':');
  if (portColon != authority.npos && authority.find(']', portColon) == authority.npos) {
    authority = authority.substr(0, portColon);
  }
  const auto host = Utf8::LowerCase(authority);
  return host == "localhost" || host == "[::1]" || IsLoopbackIPv4(host);
}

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
          .timeoutSeconds = kCloudCopyTimeoutSeconds,
          .replyLimitBytes = kCloudCopyReplyBytes};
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
  // A reply that ended in an error was not the server's whole answer, whatever its status said.
  if (response.error.empty() && response.status >= 200 && response.status < 300) {
    if (success) success(response.body);
    co_return;
  }
  const auto reason =
      response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
  LogFromServer(errorLabel, reason);
  if (fail) fail();
}

// Notes the time of an upload that the server took before `success` hears of it.
OnReply NotingCloudSave(OnReply success) {
  return [success = std::move(success)](const WebResultWrapper& reply) {
    if (reply.IsOk()) Player().CloudSaveTime = TimeHelper::ClientNowSeconds();
    if (success) success(reply);
  };
}

Routine RefuseAtOnce(OnFailure fail) {
  if (fail) fail();
  co_return;
}

Routine ExchangeForReply(HttpRequest request, OnReply success, OnFailure fail) {
  auto readReply = [success = std::move(success), fail](const std::string& text) {
    LogFromServer("Upload complete! Server response: ", text);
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
  if (SendsPasswordInClear()) return RefuseAtOnce(std::move(fail));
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
  return UploadData(std::move(copy), {{"md5", md5}}, NotingCloudSave(std::move(success)),
                    std::move(fail));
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

bool SendsPasswordInClear() {
  const std::string_view server = Game().ServerUrl;
  if (server.empty() || Utf8::LowerCase(server).starts_with("https://")) return false;
  return !NamesThisMachine(server);
}

bool FitsInHeader(std::string_view text) {
  return std::ranges::none_of(text, [](unsigned char byte) { return std::iscntrl(byte); });
}

}  // namespace idle::NetworkHelper
