#pragma once

// Small records that live inside the saved player.

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "core/enums/ProgressEnums.h"

namespace idle {

// Holds one counter or level.
struct MagicData {
  std::int64_t Data = 0;

  void Members(auto& visit) { visit("Data", Data); }
  bool operator==(const MagicData&) const = default;
};

// Holds one amount that outgrows 64 bits, such as gold.
struct MagicDouble {
  double Data = 0;

  void Members(auto& visit) { visit("Data", Data); }
  bool operator==(const MagicDouble&) const = default;
};

// The progress towards one limited drop.
struct DropData {
  DropData() = default;
  explicit DropData(int dropLimitId) : DropLimitId(dropLimitId) {}

  void Init(int startSeed);

  int DropLimitId = 0;
  double Number = 0;  // The chance gathered since the last payout.
  int Seed = 0;       // Seeds the next payout.

  void Members(auto& visit) {
    visit("DropLimitId", DropLimitId);
    visit("Number", Number);
    visit("Seed", Seed);
  }
};

// The player's lifetime counters, by RecordType.
struct RecordData {
  void AddRecord(RecordType type, std::int64_t amount);
  std::int64_t GetRecord(int type) const;

  OrderedMap<int, std::int64_t> RecordList;

  void Members(auto& visit) { visit("RecordList", RecordList); }
};

// One daily counter of the reward panel.
struct ADData {
  int ADType = 0;
  int CurrentShowCount = 0;
  int MaxShowCount = 0;

  void Members(auto& visit) {
    visit("ADType", ADType);
    visit("CurrentShowCount", CurrentShowCount);
    visit("MaxShowCount", MaxShowCount);
  }
};

// The reward panel's daily counters. The first look after midnight resets them.
struct ADShowData {
  void Reset();
  // Whether a new day has begun since the last reset.
  bool CheckDate() const;
  // Today's counter of that type, or null. The pointer holds until the next reset.
  ADData* GetADShowStatus(ADTypeEnum type);

  std::int64_t LastTicket = 0;  // The second of the last reset.
  std::vector<ADData> ADDatas;

  void Members(auto& visit) {
    visit("LastTicket", LastTicket);
    visit("ADDatas", ADDatas);
  }
};

}  // namespace idle
