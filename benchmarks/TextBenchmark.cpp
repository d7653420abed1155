#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "core/EncryptionHelper.h"
#include "core/text/Utf8.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "profile/User.h"

namespace idle {
namespace {

// A cloud copy is measured in characters before it is read, to tell it from the server's reason
// for sending none. Budget: 10 ms, as it runs once, when the player downloads.
void CountTheCharactersOfALateGameCloudCopy(benchmark::State& state) {
  const LateGame game;
  const auto copy = EncryptionHelper::AesEncrypt(UserData::ToJson(Player()));
  for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(Utf8::Length(copy));
  state.counters["bytes"] = static_cast<double>(copy.size());
}
BENCHMARK(CountTheCharactersOfALateGameCloudCopy)->Unit(benchmark::kMillisecond);

// The log keeps the start of every reply, however long.
void CutTheStartOfALongReplyForTheLog(benchmark::State& state) {
  const std::string reply(1 << 20, 'x');
  for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(Utf8::Substring(reply, 0, 200));
}
BENCHMARK(CutTheStartOfALongReplyForTheLog)->Unit(benchmark::kMicrosecond);

// Each tap of 改名 cuts the name that was typed.
void CutAName(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    benchmark::DoNotOptimize(
        Utf8::Graphemes("नमस्ते한국어👩‍👩‍👧🇨🇳"));
  }
}
BENCHMARK(CutAName)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace idle
