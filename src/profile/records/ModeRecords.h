#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Records.h"

// The saved progress of four dungeon modes. Each keeps drop schedules drawn in advance, so that
// leaving, restarting or reloading never rolls again what is due.
namespace idle {

struct DefendBuffConfig;

// One open attempt at a defend level.
struct DefendRecord {
  MagicData Progress;
  MagicData Hp;
  // Starts still allowed.
  MagicData Count;
  // The buff chosen in each slot.
  OrderedMap<int, int> BuffDict;

  void Members(auto& visit) {
    visit("Progress", Progress);
    visit("Hp", Hp);
    visit("Count", Count);
    visit("BuffDict", BuffDict);
  }
};

// The defend mode: a daily entry, an open attempt and wave schedules for each of its levels.
class DefendData {
 public:
  // Attempts. The pointer is null without one, and is good until attempts open or close.
  DefendRecord* GetCurrentRecord(int level);
  // Opens an attempt at every level that has none and has an entry left.
  void BuildCurrent();
  // The daily reset.
  void Refresh();

  // These act on the attempt at the selected level, `AppHelper::DefendLevel`.
  void Complete();
  std::vector<const DefendBuffConfig*> GetBuffList();
  // The buffs already chosen as often as they may be.
  std::vector<int> GetExcludeList();

  // Drop groups by wave; -1 for a wave that pays none.
  std::vector<int> GetDropIdList(int layer);
  int GetDropId(int layer, int progress);

  void Members(auto& visit) {
    visit("Ticket", Ticket);
    visit("CountDict", CountDict);
    visit("CurrentDict", CurrentDict);
    visit("DropDict", DropDict);
  }

  std::int64_t Ticket = 0;
  OrderedMap<int, MagicData> CountDict;
  OrderedMap<int, DefendRecord> CurrentDict;
  OrderedMap<int, std::vector<std::vector<int>>> DropDict;

 private:
  void OpenAttempt(int level);
};

struct InfiniteRecord {
  MagicData Progress;
  // Deaths still allowed.
  MagicData Count;

  void Members(auto& visit) {
    visit("Progress", Progress);
    visit("Count", Count);
  }
};

// The infinite tower: one run a day.
class InfiniteData {
 public:
  // Today's run, started by the day's first call; null once it has ended.
  InfiniteRecord* GetCurrentRecord();
  void Complete() { Current.reset(); }
  // The drop group of a level; 0 for none.
  int GetDropId(int level);

  void Members(auto& visit) {
    visit("Ticket", Ticket);
    visit("CountDict", CountDict);
    visit("Current", Current);
    visit("DropList", DropList);
  }

  std::int64_t Ticket = 0;  // The second at which today's run was given.
  OrderedMap<int, MagicData> CountDict;
  std::optional<InfiniteRecord> Current;
  std::vector<std::vector<int>> DropList;
};

// The world maps, which start afresh every ten days.
class WorldData {
 public:
  static constexpr std::int64_t kCycleSeconds = 864000;

  // Starts a new cycle when one is due and draws missing schedules. True if anything changed.
  bool Check();
  // The second at which the current cycle began.
  std::int64_t CycleStart() const;
  // The next layer to fight.
  int GetLayer(int id) { return Record[id] + 1; }
  void SetOver(int id, int ap) { Record[id] += ap; }
  // The item of a step; 0 or less for none.
  int GetDropId(int mapId, int level) const;

  void Members(auto& visit) {
    visit("Record", Record);
    visit("Ticket", Ticket);
    visit("DictItemList", DictItemList);
    visit("DictItemListNew", DictItemListNew);
  }

  OrderedMap<int, int> Record;
  std::int64_t Ticket = 0;
  OrderedMap<int, std::vector<int>> DictItemList;
  OrderedMap<int, std::vector<int>> DictItemListNew;

 private:
  void StartCycle(std::int64_t now);
};

// The legacy dungeon: queues of drops for each role.
class LegacyData {
 public:
  // Each call takes the next entry of the role's queue.
  int GetDropId(int role);
  int GetDropLayer(int role, int layer);

  void Members(auto& visit) {
    visit("DropIdList", DropIdList);
    visit("DropLayerList", DropLayerList);
  }

  OrderedMap<int, std::vector<int>> DropIdList;
  OrderedMap<int, std::vector<int>> DropLayerList;
};

}  // namespace idle
