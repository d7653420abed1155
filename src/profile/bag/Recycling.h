#pragma once

#include <cstdint>
#include <vector>

#include "core/enums/BattleEnums.h"
#include "profile/ProfileFwd.h"
#include "profile/bag/Cost.h"

// Turning bag entries back into materials and gold. The battle-log lines are sent from here, to
// the log of the given mode.
namespace idle::Recycling {

// Recycling that the player asks for is refused, with nothing paid, when what it gives back has no
// room.
BagResult RecoveryAll(User& user, const std::vector<BoxItemPtr>& entries, RuleType ruleType);
// A quantity of 0 or less is the whole entry.
BagResult RecoverySingle(User& user, const BoxItemPtr& entry, std::int64_t quantity);
// Every entry that the player's rules take. This never waits for room: what finds none is lost,
// as loot is, and a toast names the full tab.
BagResult RecoverByRules(User& user, RuleType ruleType);

// Undoes the upgrades of a piece of equipment, an exclusive item or a pet for a fixed fee, and
// gives back what they cost.
BagResult Restore(User& user, const BoxItemPtr& entry);

// The two halves of restoring equipment: the materials that its grades and hones have cost, and
// taking those back.
ItemList UpgradeRefund(const std::vector<EquipPtr>& pieces);
void UndoUpgrades(Equip& piece);

}  // namespace idle::Recycling
