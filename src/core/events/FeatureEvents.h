#pragma once

// Events on the global bus for pets and the other growth and seasonal dialogs.

#include <memory>

#include "core/events/Event.h"

namespace idle {

class Item_Pet;
class Pet;

// An achievement row was activated; the achievement dialog refreshes.
struct ActiveAchievementEvent : Event {
  int Id = 0;
};

// A special fashion was activated or upgraded; its panel refreshes.
struct FashionUIFreshEvent : Event {};

// A festive, weekend or seven-day exchange was made; those dialogs refresh.
struct FestiveUIFreshEvent : Event {};

// Open the divine-skill dialog for a skill.
struct OpenDivineEvent : Event {
  int SkillId = 0;
};

// Open the fashion dialog.
struct OpenFashionDialogEvent : Event {};

// Withdraw a pet from battle.
struct PetBattleDownEvent : Event {
  Item_Pet* Item = nullptr;
};

// Open the pet upgrade view.
struct PetForgeEvent : Event {
  Item_Pet* Item = nullptr;
};

// Open the pet travel view.
struct PetOpenTravelEvent : Event {
  std::shared_ptr<idle::Pet> Pet{};
};

// Open the pet dialog.
struct PetShowEvent : Event {};

// Send the pet travelling on a map.
struct PetStartTravelEvent : Event {
  int MapId = 0;
};

// Open the relic dialog.
struct RelicShowEvent : Event {};

// Open the achievement dialog.
struct ShowAchievementEvent : Event {};

// Open the attribute dialog.
struct ShowDialogUserAttrEvent : Event {};

// Open the soul-ring dialog.
struct ShowSoulRingEvent : Event {};

// Show the detail of a talent.
struct TalentDetailShowEvent : Event {
  int Tid = 0;
};

// Open the talent dialog.
struct TalentShowEvent : Event {};

}  // namespace idle
