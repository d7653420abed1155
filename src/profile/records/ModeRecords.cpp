/*
 * Runs the saved state of the dungeon modes and the drop schedules drawn ahead for them. Defend
 * and infinite keep two schedules and read the front one; opening a new attempt or run discards
 * it, and the one already drawn moves up. World keeps one schedule per map and renews them by
 * cycle, while legacy consumes a long queue entry by entry. Reading a drop may itself draw, so
 * those getters change data that is saved.
 */
#include "profile/records/ModeRecords.h"

#include <algorithm>
#include <string>

#include "config/ConfigHelper.h"
#include "config/tables/modes/DefendTables.h"
#include "config/tables/modes/InfiniteTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/WorldTables.h"
#include "core/Numeric.h"
#include "core/TimeHelper.h"
#include "game/GameProcessor.h"
#include "items/random/Seeds.h"
#include "profile/User.h"

namespace idle {
namespace {

// The schedule in use and the one after it.
constexpr std::size_t kSchedulesKept = 2;

constexpr int kDefendStarts = 10;
constexpr int kInfiniteLives = 100;
constexpr int kCycleWorlds = 4;
constexpr std::size_t kLegacyQueueLength = 500;
constexpr int kBestLayerOffset = 3;

template <class T>
void DropFirst(std::vector<T>& list) {
  if (!list.empty()) list.erase(list.begin());
}

// The entry of a level, counted from 1; 0 past the end.
int EntryAt(const std::vector<int>& schedule, int level) {
  // Level 0 or below turns into a huge index, and `at` throws.
  return level > std::ssize(schedule) ? 0 : schedule.at(static_cast<std::size_t>(level) - 1);
}

// Fills the queue before taking, so the first call draws 500 entries and each later one draws one,
// which is returned 499 calls afterwards.
int TakeNext(std::vector<int>& queue, auto draw) {
  while (queue.size() < kLegacyQueueLength) queue.push_back(draw());
  const int next = queue.front();
  DropFirst(queue);
  return next;
}

int WeeklyWorldSeed() {
  const std::string identity =
      CurrentLootOwner() != nullptr ? Player().Account : AppHelper::GetDeviceIdentifier();
  // The hash is widened first so that the sum is formed in 64 bits. The same identity in the same
  // week gives the same seed.
  return WrapSeed(std::int64_t{AppHelper::StableHash(identity)} + TimeHelper::WeekSeed());
}

}  // namespace

DefendRecord* DefendData::GetCurrentRecord(int level) {
  // Uses find because operator[] would create an attempt by merely asking.
  auto attempt = CurrentDict.find(level);
  return attempt != CurrentDict.end() ? &attempt.value() : nullptr;
}

// An attempt without starts is closed first, so its level can reopen in the same pass. With one
// entry left it gets a new attempt of 10 starts and the entries fall to 0; when that one is used
// up, the level stays closed until Refresh. try_emplace gives an entry to a level never seen and
// leaves existing counts alone.
void DefendData::BuildCurrent() {
  for (int level = 1; level <= ConfigHelper::DefendMaxLevel; ++level) {
    const DefendRecord* attempt = GetCurrentRecord(level);
    if (attempt != nullptr && attempt->Count.Data <= 0) CurrentDict.erase(level);
    CountDict.try_emplace(level, MagicData{1});
    if (!CurrentDict.contains(level) && CountDict[level].Data > 0) OpenAttempt(level);
  }
}

void DefendData::OpenAttempt(int level) {
  DefendRecord& attempt = CurrentDict[level];
  attempt.Progress.Data = 1;
  attempt.Hp.Data = ConfigHelper::DefendHp;
  attempt.Count.Data = kDefendStarts;
  --CountDict[level].Data;
  // The previous attempt's schedule goes. A level whose drops were never asked for has none yet.
  if (DropDict.contains(level)) DropFirst(DropDict[level]);
}

// Entries are set to 1, not added up. Schedules are kept.
void DefendData::Refresh() {
  CurrentDict.clear();
  for (auto entry = CountDict.begin(); entry != CountDict.end(); ++entry) entry.value().Data = 1;
}

void DefendData::Complete() { CurrentDict.erase(AppHelper::DefendLevel); }

// A buff chosen in two slots appears twice, which GetExcludeList relies on for counting.
std::vector<const DefendBuffConfig*> DefendData::GetBuffList() {
  std::vector<const DefendBuffConfig*> buffs;
  if (const DefendRecord* attempt = GetCurrentRecord(AppHelper::DefendLevel)) {
    for (const auto& [slot, buffId] : attempt->BuffDict) {
      buffs.push_back(&DefendBuffConfigCategory::Instance().Get(buffId));
    }
  }
  return buffs;
}

std::vector<int> DefendData::GetExcludeList() {
  const auto buffs = GetBuffList();
  std::vector<int> usedUp;
  for (const DefendBuffConfig* buff : buffs) {
    const bool listed = std::ranges::count(usedUp, buff->Id) > 0;
    // Compares row pointers, which works as long as one id yields one row object. With MaxCount 2
    // and two slots holding the buff, its id is listed once.
    if (!listed && std::ranges::count(buffs, buff) >= buff->MaxCount) usedUp.push_back(buff->Id);
  }
  return usedUp;
}

std::vector<int> DefendData::GetDropIdList(int layer) {
  auto& schedules = DropDict[layer];
  while (schedules.size() < kSchedulesKept) {
    schedules.push_back(DefendDropConfigCategory::Instance().GetAllDropIdList(layer));
  }
  return schedules.front();
}

// Waves count from 1; a progress of 0 or past the schedule throws, whereas EntryAt gives 0 past
// the end.
int DefendData::GetDropId(int layer, int progress) {
  return GetDropIdList(layer).at(static_cast<std::size_t>(progress) - 1);
}

// A new day replaces even an unfinished run. After Complete the Ticket still says today, so the
// result stays null until tomorrow.
InfiniteRecord* InfiniteData::GetCurrentRecord() {
  if (TimeHelper::IsLaterDay(Ticket)) {
    Ticket = TimeHelper::ClientNowSeconds();
    Current = InfiniteRecord{.Progress = {1}, .Count = {kInfiniteLives}};
    DropFirst(DropList);
  }
  return Current ? &*Current : nullptr;
}

int InfiniteData::GetDropId(int level) {
  while (DropList.size() < kSchedulesKept) {
    DropList.push_back(InfiniteDropConfigCategory::Instance().GetAllDropIdList());
  }
  return EntryAt(DropList.front(), level);
}

bool WorldData::Check() {
  const auto& worlds = WorldConfigCategory::Instance().GetAll();
  const auto drawMissing = [&](OrderedMap<int, std::vector<int>>& schedules) {
    for (const WorldConfig& world : worlds) {
      if (DictItemList.contains(world.Id) || schedules.contains(world.Id)) continue;
      schedules[world.Id] =
          WorldDropConfigCategory::Instance().GetAllDropIdList(world.Id, WeeklyWorldSeed());
    }
  };

  // Must come before DictItemList is filled below: drawMissing skips the worlds found there, and
  // the new list would miss them.
  if (DictItemListNew.size() < worlds.size()) drawMissing(DictItemListNew);
  const std::int64_t now = TimeHelper::ClientNowSeconds();
  if (Ticket == 0 || Ticket <= now - kCycleSeconds) {
    StartCycle(now);
    return true;
  }
  if (DictItemList.size() >= worlds.size()) return false;
  drawMissing(DictItemList);
  return true;
}

std::int64_t WorldData::CycleStart() const { return Ticket; }

// Cycles follow one another without gaps, however long the player was away.
void WorldData::StartCycle(std::int64_t now) {
  // Advances one cycle per call. After 25 days away, the first Check moves the start to day 10 and
  // the next to day 20; the third finds no cycle due.
  Ticket = Ticket == 0 ? now : Ticket + kCycleSeconds;
  Record.clear();
  DictItemList.clear();
  for (int worldId = 1; worldId <= kCycleWorlds; ++worldId) {
    DictItemList[worldId] = WorldDropConfigCategory::Instance().GetAllDropIdList(worldId, 0);
  }
  DictItemListNew = DictItemList;
}

// Throws for a map without a schedule, so Check must have drawn it first.
int WorldData::GetDropId(int mapId, int level) const {
  return EntryAt(DictItemList.at(mapId), level);
}

int LegacyData::GetDropId(int role) {
  return TakeNext(DropIdList[role], [role] {
    const LegacyConfig* legacy = LegacyConfigCategory::Instance().GetDropItem(role);
    if (legacy == nullptr) {
      // Throwing keeps a role without any legacy from queueing a meaningless id.
      ThrowNoMatchingRow(LegacyConfig::kRowName, "Role " + std::to_string(role));
    }
    return legacy->Id;
  });
}

// The queue holds offsets, not layers, so an old entry is applied to the layer asked for now.
// Layer 5 with offset 3 gives 5; layer 1 with offset 1 would give -1 and is raised to 1.
int LegacyData::GetDropLayer(int role, int layer) {
  const int offset =
      TakeNext(DropLayerList[role], [layer] { return LegacyConfigCategory::GetDropLayer(layer); });
  return std::max(1, layer + offset - kBestLayerOffset);
}

}  // namespace idle
