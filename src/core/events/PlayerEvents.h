#pragma once

// Events on the player's bus.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/enums/ProgressEnums.h"
#include "core/events/Event.h"

namespace idle {

class BoxItem;
class Item;

// Items were gained; the bag takes them in, and writes what it kept into `Kept` if one is given.
struct HeroBagUpdateEvent : Event {
  std::vector<std::shared_ptr<Item>> ItemList{};
  std::vector<std::shared_ptr<Item>>* Kept = nullptr;
};

// Asks the player object to act on a change, such as a due level-up.
struct HeroChangeEvent : Event {
  UserChangeType Type{};
};

// A piece or a pet was taken off; the player announces changed attributes and refreshes the skill
// page.
struct HeroUnUseEquipEvent : Event {};

// The equipped skills changed; the hero and its summons rebuild their skills.
struct HeroUpdateSkillEvent : Event {};

// A piece or a pet was put on; the player announces changed attributes and refreshes the skill
// page.
struct HeroUseEquipEvent : Event {};

// A skill book is learned or used.
struct HeroUseSkillBookEvent : Event {
  bool IsLearn = false;
  std::shared_ptr<idle::BoxItem> BoxItem{};
  std::int64_t Quantity = 0;
};

// The player's level or rebirth count changed; the top bar shows it.
struct SetPlayerLevelEvent : Event {
  std::int64_t Cycle = 0;
  std::int64_t Level = 0;
};

// A name changed; the top bar (player bus) or a fighter's head display (fighter bus) shows it.
struct SetPlayerNameEvent : Event {
  std::string Name{};
};

// The equipment plan (and with it the skill plan) changed; the skill page refreshes.
struct SkillChangePlanEvent : Event {};

// A skill was removed from the bar; the skill page refreshes.
struct SkillDownEvent : Event {};

// Skills or skill levels changed; the skill page refreshes.
struct SkillShowEvent : Event {};

// A skill was put on the bar; the skill page refreshes.
struct SkillUpEvent : Event {};

// The player's attribute sources changed; the player recomputes its totals and the top bar shows
// the power.
struct UserAttrChangeEvent : Event {};

// Experience, gold or level changed; the top bar and the experience bar refresh.
struct UserInfoUpdateEvent : Event {};

}  // namespace idle
