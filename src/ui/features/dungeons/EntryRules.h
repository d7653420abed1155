#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The entry checks and payments that a mode's chooser and its screen must agree on.
namespace idle {

struct PhantomAttrConfig;

namespace EntryRules {

// The tickets that a boosted equipment copy costs, and those of a run as the options stand.
int BoostedCopyRate();
int CopyRate();
// Grants the copy tickets that are due. Returns the seconds until the next one.
std::int64_t RegenerateCopyTickets();

// Takes that many boss tickets and counts the runs, or says that they are short.
bool PayBossFamily(int rate);

// The band of a phantom's level; the last one for a phantom beaten at its last level.
const PhantomAttrConfig& PhantomBand(int phantomId, int level);
// Why the player may not fight the phantom now.
std::optional<std::string> PhantomRefusal(int phantomId);

}  // namespace EntryRules
}  // namespace idle
