/*
 * Looks up or creates the saved pity counter of a limited drop, and turns a missing player into an
 * exception.
 */
#include "items/LootOwner.h"

#include <algorithm>
#include <stdexcept>

#include "core/Numeric.h"
#include "core/Records.h"
#include "game/GameProcessor.h"
#include "items/random/Seeds.h"

namespace idle {

// The reference points into the saved vector, so a later call that adds a record can invalidate
// it.
DropData& LootOwner::PityRecord(int dropLimitId) {
  std::vector<DropData>& records = PityRecords();
  const auto known = std::ranges::find(records, dropLimitId, &DropData::DropLimitId);
  if (known != records.end()) return *known;
  DropData& record = records.emplace_back(dropLimitId);
  // Widened to 64 bits so that the sum cannot overflow before it is wrapped.
  record.Init(WrapSeed(std::int64_t{AppHelper::StableHash(SaveId())} + dropLimitId));
  return record;
}

LootOwner& RequireLootOwner() {
  LootOwner* owner = CurrentLootOwner();
  if (owner == nullptr) throw std::logic_error("There is no player to roll loot for");
  return *owner;
}

}  // namespace idle
