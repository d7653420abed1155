/*
 * Takes texts from the host's activity, moves them to the engine's queue and there parses them
 * into a key and arguments for the registered callback. Start connects the activity and the
 * destructor disconnects it; without an activity the component stays idle.
 */
#include "game/host/NativeAPI.h"

#include <cctype>

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"

namespace idle {
namespace {

constexpr std::size_t kCallEndLength = std::string_view(");").size();

HostValue ToHostValue(const json::Value& value) {
  if (value.IsNull()) return {};
  if (value.IsBool()) return value.GetBool();
  if (value.IsInt64()) return std::int64_t{value.GetInt64()};
  if (value.IsNumber()) return value.GetDouble();
  return std::string(json::TextOf(value));
}

// `text` is all that follows the opening bracket of a call.
HostValues ReadArguments(std::string_view text) {
  if (text.size() < kCallEndLength) throw std::invalid_argument("the call has no end");
  text.remove_suffix(kCallEndLength);
  // What is left is wrapped as a JSON array: for `key(1,"a");` the list is `[1,"a"]`, and for
  // `key();` it is empty.
  const json::Document list(fmt::format("[{}]", text));
  HostValues arguments;
  for (const auto& value : list.Root().GetArray()) arguments.push_back(ToHostValue(value));
  return arguments;
}

}  // namespace

NativeAPI::~NativeAPI() {
  if (activity_) activity_->SetCallBack(nullptr);
}

NativeAPI& NativeAPI::Inst() { return *Game().FindFirst<NativeAPI>(); }

void NativeAPI::AddCallBack(const std::string& key, Callback callback) {
  callBacks[key] = std::move(callback);
}

void NativeAPI::AddListener(const std::string& key, Callback callback) {
  AddCallBack(key, std::move(callback));
}

void NativeAPI::Start() {
  Log::Debug("start:NativeAPI");
  activity_ = Engine::Get().Host().Activity();
  if (!activity_) return;
  activity_->SetCallBack([&engine = Engine::Get(), self = Ref(this)](std::string text) {
    // The component may be gone by the time the posted call runs, so the reference is tested there
    // and not when the text arrives.
    engine.Post([self, text = std::move(text)] {
      if (self) self->OnShowAD(text);
    });
  });
}

void NativeAPI::OnShowAD(std::string text) {
  Log::Debug("get message from android:" + text);
  // Whitespace goes everywhere, inside quoted arguments too. A newline after the call would
  // otherwise shift the two characters that ReadArguments cuts off the end.
  std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
  try {
    const auto bracket = text.find('(');
    if (bracket == std::string::npos) throw std::invalid_argument("the call has no arguments");
    const auto found = callBacks.find(text.substr(0, bracket));
    // A key without a callback is dropped silently, before its arguments are parsed.
    if (found == callBacks.end()) return;
    // A copy, since the callback may replace itself.
    const Callback callback = found->second;
    callback(ReadArguments(std::string_view(text).substr(bracket + 1)));
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("Ignored a call from the host: {}", failure.what()));
  }
}

}  // namespace idle
