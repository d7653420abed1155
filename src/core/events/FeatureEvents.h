#pragma once

// Events on the global bus for pets and the other growth and seasonal dialogs.

#include <memory>

namespace idle {

class Item_Pet;
class Pet;

// An achievement row was activated; the achievement dialog refreshes.
struct ActiveAchievementEvent {
  int Id = 0;
};

// A special fashion was activated or upgraded; its panel refreshes.
struct FashionUIFreshEvent {};

// A festive, weekend or seven-day exchange was made; those dialogs refresh.
struct FestiveUIFreshEvent {};

// Open the divine-skill dialog for a skill.
struct OpenDivineEvent {
  int SkillId = 0;
};

// Open the fashion dialog.
struct OpenFashionDialogEvent {};

// Withdraw a pet from battle.
struct PetBattleDownEvent {
  Item_Pet* Item = nullptr;
};

// Open the pet upgrade view.
struct PetForgeEvent {
  Item_Pet* Item = nullptr;
};

// Open the pet travel view.
struct PetOpenTravelEvent {
  std::shared_ptr<idle::Pet> Pet{};
};

// Open the pet dialog.
struct PetShowEvent {};

// Send the pet travelling on a map.
struct PetStartTravelEvent {
  int MapId = 0;
};

// Open the relic dialog.
struct RelicShowEvent {};

// Open the achievement dialog.
struct ShowAchievementEvent {};

// Open the attribute dialog.
struct ShowDialogUserAttrEvent {};

// Open the soul-ring dialog.
struct ShowSoulRingEvent {};

// Show the detail of a talent.
struct TalentDetailShowEvent {
  int Tid = 0;
};

// Open the talent dialog.
struct TalentShowEvent {};

}  // namespace idle
