#include "game/online/WebResultWrapper.h"

#include <algorithm>

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "core/text/Utf8.h"

namespace idle {
namespace {

// A toast of this many characters takes a few lines; a longer message would cover the window.
constexpr std::size_t kLongestMsg = 100;

// Servers differ in whether they quote their numbers.
std::string ReadText(const json::Value& value) {
  if (value.IsNull()) return "";
  if (value.IsInt64()) return std::to_string(value.GetInt64());
  return std::string(json::TextOf(value));
}

int ReadNumber(const json::Value& value) {
  return json::Narrow<int>(json::ParseInteger(ReadText(value)));
}

std::map<std::string, std::string> ReadTexts(const json::Value& value) {
  json::Expect(value.IsObject(), "an object");
  std::map<std::string, std::string> texts;
  for (const auto& entry : value.GetObject()) {
    texts.emplace(json::TextOf(entry.name), ReadText(entry.value));
  }
  return texts;
}

WebResultWrapper ReadReply(const json::Value& root) {
  json::Expect(root.IsObject(), "an object");
  WebResultWrapper reply;
  for (const auto& member : root.GetObject()) {
    if (member.value.IsNull()) continue;
    const auto name = Utf8::LowerCase(json::TextOf(member.name));
    if (name == "code") reply.Code = ReadNumber(member.value);
    if (name == "msg") reply.Msg = Utf8::Substring(ReadText(member.value), 0, kLongestMsg);
    if (name == "version") reply.Version = ReadNumber(member.value);
    if (name == "data") reply.Data = ReadTexts(member.value);
  }
  return reply;
}

}  // namespace

std::optional<WebResultWrapper> WebResultWrapper::Parse(std::string_view text) {
  try {
    return ReadReply(json::Document(text).Root());
  } catch (const json::Error& failure) {
    Log::Warning(failure.what());
    return std::nullopt;
  }
}

}  // namespace idle
