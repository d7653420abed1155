#pragma once

#include <string>
#include <vector>

namespace idle {

struct DropData;
struct RandomRecord;

// What the loot rules need of the player they pay. `User` implements it.
class LootOwner {
 public:
  virtual ~LootOwner() = default;

  // The save's own identifier, from which its seeds start.
  virtual const std::string& SaveId() const = 0;
  // The saved pity counters and the saved cursor into the recorded digits.
  virtual std::vector<DropData>& PityRecords() = 0;
  virtual RandomRecord& DigitCursor() = 0;

  virtual int GetArtifactLevel(int artifactId) = 0;
  // Ores per mining tick, in the first and in the second pass.
  virtual int GetLimitMineCount() = 0;
  virtual int GetLimitMineCount2() = 0;

  // The pity counter of a limited drop, made on first use.
  DropData& PityRecord(int dropLimitId);
};

// The player of the running game; throws when there is none.
LootOwner& RequireLootOwner();

}  // namespace idle
