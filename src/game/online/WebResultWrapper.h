#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace idle {

namespace StatusMessage {
inline constexpr int OK = 200;
}

// A reply of the online service.
struct WebResultWrapper {
  static constexpr int WebCode_OK = StatusMessage::OK;

  // Names match in any letter case. None, with the reason logged, for a text that is no reply.
  static std::optional<WebResultWrapper> Parse(std::string_view text);

  bool IsOk() const { return Code == WebCode_OK; }

  int Code = 0;
  std::string Msg;  // For the player; a long one is cut short.
  int Version = 0;  // The newest client that the server knows.
  std::map<std::string, std::string> Data;
};

}  // namespace idle
