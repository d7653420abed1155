#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Records.h"

// The saved records that start afresh every day or every week.
namespace idle {

// One run against the hero phantoms.
struct HeroPhatomRecord {
  // Moves on to the next stage and draws its opponent.
  void Next();
  // Up to six skills of one role.
  static std::vector<int> RandomSkillList();

  void Members(auto& visit) {
    visit("Progress", Progress);
    visit("SkillIdList", SkillIdList);
    visit("ConfigId", ConfigId);
  }

  MagicData Progress;
  std::vector<int> SkillIdList;
  int ConfigId = 0;  // 0 when the skills were drawn at random.
};

// The hero-phantom mode: one run a day.
struct HeroPhatomData {
  static constexpr int MaxLevel = 10;

  // The run to fight, started now if one is left today; otherwise null.
  HeroPhatomRecord* GetCurrentRecord();
  // Whether GetCurrentRecord would give a run.
  bool HasRun() const { return (Current && Current->Progress.Data <= MaxLevel) || Count.Data > 0; }
  void Refresh();
  void Complete() { Current.reset(); }

  void Members(auto& visit) {
    visit("Ticket", Ticket);
    visit("Count", Count);
    visit("Current", Current);
  }

  std::int64_t Ticket = 0;
  MagicData Count;  // Runs that may still be started.
  std::optional<HeroPhatomRecord> Current;
};

// The myth maps cleared this week.
struct MythData {
  // Forgets the clears of an earlier week.
  void Check();
  bool GetOver(int id) { return Record[id] > 0; }
  // The highest map cleared, or 0.
  int GetMax() const;
  void SetOver(int id);

  void Members(auto& visit) {
    visit("Record", Record);
    visit("Ticket", Ticket);
  }

  OrderedMap<int, double> Record;  // The second of each clear; 0 is not cleared.
  std::int64_t Ticket = 0;
};

// The seconds the player may still spend in the pill modes.
struct PillTime {
  // Tops the time up, once a day, for a player with `cycle` rebirths.
  void Check(std::int64_t cycle);

  void Members(auto& visit) {
    visit("Ticket", Ticket);
    visit("Time", Time);
  }

  std::int64_t Ticket = 0;
  MagicDouble Time;
};

// How often each offer of the festive week has been taken.
struct FestiveWeekData {
  // True when a new week has begun, which clears the counts.
  bool Check();
  int GetFestiveWeekCount(int id) { return Record[id]; }
  void SaveFestiveWeekCount(int configId, int count) { Record[configId] += count; }

  void Members(auto& visit) {
    visit("Record", Record);
    visit("Ticket", Ticket);
  }

  OrderedMap<int, int> Record;
  std::int64_t Ticket = 0;
};

}  // namespace idle
