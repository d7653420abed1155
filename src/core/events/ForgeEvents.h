#pragma once

// Events on the global bus between the forge panels, their rows and the bag.

#include <cstdint>
#include <memory>
#include <string>

#include "core/enums/UiEnums.h"
#include "core/events/Event.h"

namespace idle {

class Box_Select;
class Equip;
class ExclusiveItem;
struct CompositeConfig;
struct ExchangeConfig;

// A selectable item cell was clicked in a devour or exclusive-upgrade panel.
struct BoxSelectEvent : Event {
  int Cycle = 0;
  Box_Select* Box = nullptr;
  ComBoxType Type{};
};

// Switch the crafting panel to another recipe category.
struct ChangeCompositeTypeEvent : Event {
  std::string CompositeType{};
};

// Craft a recipe a number of times.
struct CompositeEvent : Event {
  const CompositeConfig* Config = nullptr;
  std::int64_t Number = 0;
};

// Crafting done; the crafting panel refreshes.
struct CompositeUIFreshEvent : Event {};

// An equipment slot was picked for refining.
struct EquipRefineSelectEvent : Event {
  int Position = 0;
};

// An equipment slot was picked for reforming.
struct EquipReformSelectEvent : Event {
  int Position = 0;
};

// An equipment slot was picked for strengthening.
struct EquipStrengthSelectEvent : Event {
  int Position = 0;
};

// Exchange items by an exchange row a number of times.
struct ExchangeEvent : Event {
  const ExchangeConfig* Config = nullptr;
  int Number = 0;
};

// Exchange done; exchange rows refresh.
struct ExchangeUIFreshEvent : Event {};

// An exclusive item was picked for a level-up.
struct ExclusiveUpEvent : Event {
  std::shared_ptr<ExclusiveItem> Exclusive{};
};

// A worn equipment piece was picked for grading.
struct GradeSelectEvent : Event {
  std::shared_ptr<idle::Equip> Equip{};
};

// A worn equipment piece was picked for attribute refreshing.
struct RefershSelectEvent : Event {
  std::shared_ptr<idle::Equip> Equip{};
};

}  // namespace idle
