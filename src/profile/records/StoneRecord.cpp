/*
 * Reads and raises the gems of one equipment part, where an entry in List means a filled socket,
 * so the getters must look up without adding entries.
 */
#include "profile/records/StoneRecord.h"

#include "core/Log.h"
#include "core/Numeric.h"

namespace idle {

int StoneRecord::GetStoneId(int index) const { return ValueOr(List, index).StoneId; }

int StoneRecord::GetStoneLevel(int index) const {
  return Saturate<int>(ValueOr(List, index).StoneLevel.Data);
}

std::vector<int> StoneRecord::GetExcludeStoneId(int index) const {
  std::vector<int> ids;
  for (const auto& [socket, gem] : List) {
    if (socket != index) ids.push_back(gem.StoneId);
  }
  return ids;
}

std::int64_t StoneRecord::GetTotalLevel() const {
  std::int64_t total = 0;
  for (const auto& [socket, gem] : List) total += gem.StoneLevel.Data;
  return total;
}

void StoneRecord::AddLevel(int index, int stoneId) {
  if (!List.contains(index)) {
    // With SetCount 0 the first gem passes (0 > 0 is false) and a second is refused.
    if (std::ssize(List) > SetCount) {
      Log::Debug("没有镶嵌位置");
      return;
    }
    List[index].StoneId = stoneId;
  }
  ++List[index].StoneLevel.Data;
}

}  // namespace idle
