#include <benchmark/benchmark.h>

#include <filesystem>

#include "LateGame.h"
#include "core/EncryptionHelper.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/save/UserData.h"
#include "profile/User.h"

namespace idle {
namespace {

// What a save costs the frame before the disk is touched. Budget: 10 ms.
void SerialiseAndEncryptLateGamePlayer(benchmark::State& state) {
  const LateGame game;
  for ([[maybe_unused]] auto run : state) {
    benchmark::DoNotOptimize(EncryptionHelper::AesEncrypt(UserData::ToJson(Player())));
  }
  state.counters["bag_entries"] = static_cast<double>(Player().Bags.size());
  state.counters["json_bytes"] = static_cast<double>(UserData::ToJson(Player()).size());
}
BENCHMARK(SerialiseAndEncryptLateGamePlayer)->Unit(benchmark::kMillisecond);

// The same with the file and its key written and synced.
void SaveLateGamePlayer(benchmark::State& state) {
  const LateGame game;
  for ([[maybe_unused]] auto run : state) UserData::Save();
}
BENCHMARK(SaveLateGamePlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the save kept in another folder through a link, which each save follows.
void SaveLateGamePlayerThroughALink(benchmark::State& state) {
  const LateGame game;
  UserData::Save();
  namespace fs = std::filesystem;
  const fs::path save = UserData::GetSavePath();
  const fs::path kept = fs::path(Engine::Get().Files().DataFolder()) / "elsewhere" / "data.json";
  fs::create_directory(kept.parent_path());
  fs::rename(save, kept);
  fs::create_symlink(kept, save);
  for ([[maybe_unused]] auto run : state) UserData::Save();
  if (!fs::is_symlink(save)) state.SkipWithError("The save cut its link");
}
BENCHMARK(SaveLateGamePlayerThroughALink)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the file to the repaired player. Budget: 30 ms.
void LoadLateGamePlayer(benchmark::State& state) {
  const LateGame game;
  UserData::Save();
  for ([[maybe_unused]] auto run : state) {
    const auto user = UserData::Load();
    if (user->Bags.size() != Player().Bags.size()) state.SkipWithError("The save did not load");
  }
}
BENCHMARK(LoadLateGamePlayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace idle
