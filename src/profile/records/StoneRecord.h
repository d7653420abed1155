#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Records.h"

namespace idle {

// The gem in one socket.
struct StoneSet {
  void Members(auto& visit) {
    visit("StoneId", StoneId);
    visit("StoneLevel", StoneLevel);
  }

  int StoneId = 0;
  MagicData StoneLevel{};
};

// The gem sockets of one equipment part.
struct StoneRecord {
  int GetSetCount() const { return SetCount; }
  // Both are 0 for an empty socket.
  int GetStoneId(int index) const;
  int GetStoneLevel(int index) const;
  // The gems in the other sockets, which socket `index` may not take.
  std::vector<int> GetExcludeStoneId(int index) const;
  std::int64_t GetTotalLevel() const;

  void AddCount() { ++SetCount; }
  // Raises the socket's gem by one level. An empty socket, if one is open, first takes `stoneId`.
  void AddLevel(int index, int stoneId);

  void Members(auto& visit) {
    visit("List", List);
    visit("SetCount", SetCount);
  }

  OrderedMap<int, StoneSet> List;
  int SetCount = 0;  // Sockets opened beyond the first.
};

}  // namespace idle
