#pragma once

// Events on a fighter's own bus. The name and level events are in PlayerEvents.h.

#include <string>

#include "core/enums/BattleEnums.h"
#include "core/events/Event.h"
#include "core/text/ColorHelper.h"

namespace idle {

// A unit died; the dead monster or boss builds its kill reward.
struct DeadRewarddEvent : Event {
  int FromId = 0;
  int ToId = 0;
};

// The player's attributes changed; the hero copies the new totals.
struct HeroAttrChangeEvent : Event {};

// A defend buff was chosen; the hero refreshes its buffs.
struct HeroBuffChangeEvent : Event {};

// The hero gained a level.
struct HeroLevelUp : Event {};

// The unit died in the given round.
struct PlayerDeadEvent : Event {
  int RoundNum = 0;
};

// Tint the ground of the unit's head display.
struct SetBackgroundColorEvent : Event {
  idle::Color Color{};
};

// A unit's health or maximum health changed; its HUD bar refreshes.
struct SetPlayerHPEvent : Event {};

// Show or hide the attack-target marker of a unit.
struct ShowAttackIcon : Event {
  bool NeedShow = false;
};

// A unit became hidden or visible (stealth skill graphics).
struct ShowHideEvent : Event {
  bool IsHide = false;
};

// A floating text over a unit (damage, heal, miss, skill name, countdowns).
struct ShowMsgEvent : Event {
  int TargetId = 0;
  MsgType Type{};
  std::string Content{};
};

}  // namespace idle
