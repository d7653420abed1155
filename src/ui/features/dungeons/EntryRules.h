#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The entry checks and payments that a mode's chooser and its screen must agree on.
namespace idle::EntryRules {

// The tickets that a boosted equipment copy costs, and those of a run as the options stand.
int BoostedCopyRate();
int CopyRate();
// Each grants the tickets that are due and returns the seconds until the next one.
std::int64_t RegenerateCopyTickets();
std::int64_t RegenerateLegacyTickets();

// Takes that many boss tickets and counts the runs, or says that they are short.
bool PayBossFamily(int rate);

// Why the player may not fight the phantom now.
std::optional<std::string> PhantomRefusal(int phantomId);

}  // namespace idle::EntryRules
