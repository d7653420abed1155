/*
 * Keeps the saved player's small counters: lifetime totals that grow by type, and daily ones that
 * GetADShowStatus renews when due before it hands one out.
 */
#include "core/Records.h"

#include <algorithm>

#include "core/AppHelper.h"
#include "core/TimeHelper.h"

namespace idle {

void DropData::Init(int startSeed) { Seed = AppHelper::RefreshSeed(startSeed); }

void RecordData::AddRecord(RecordType type, std::int64_t amount) {
  RecordList[static_cast<int>(type)] += amount;
}

std::int64_t RecordData::GetRecord(int type) const { return ValueOr(RecordList, type); }

void ADShowData::Reset() {
  using enum ADTypeEnum;
  constexpr int kUsesPerDay = 6;
  // Without this stamp CheckDate would stay true, and each look would wipe the day's counts.
  LastTicket = TimeHelper::ClientNowSeconds();
  ADDatas.clear();
  for (const auto type : {GoldCount, ExpCount, CopyTicketCount, StoneCount, ErrorCount}) {
    ADDatas.push_back({.ADType = static_cast<int>(type), .MaxShowCount = kUsesPerDay});
  }
}

bool ADShowData::CheckDate() const { return TimeHelper::IsLaterDay(LastTicket); }

ADData* ADShowData::GetADShowStatus(ADTypeEnum type) {
  // The reset must come before the search: it clears the vector, which would leave an entry found
  // earlier dangling.
  if (CheckDate() || ADDatas.empty()) Reset();
  const auto entry = std::ranges::find(ADDatas, static_cast<int>(type), &ADData::ADType);
  return entry == ADDatas.end() ? nullptr : &*entry;
}

}  // namespace idle
