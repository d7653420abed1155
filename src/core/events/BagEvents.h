#pragma once

// Events on the global bus that ask the bag to act or open the details of an item.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/enums/BattleEnums.h"
#include "core/enums/ItemEnums.h"
#include "core/enums/UiEnums.h"
#include "core/events/Event.h"

namespace idle {

class BoxItem;
class Item;

// Run automatic recycling of the bag by the stored rules (after a reward or after saving the
// recycling settings).
struct AutoRecoveryEvent : Event {
  idle::RuleType RuleType{};
};

// Take an item out of the bag (consumed as material).
struct BagRemoveEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
};

// Use a bag item.
struct BagUseEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
  int Quantity = 0;
  std::vector<std::pair<int, int>> Flairs{};
  int Role = 0;
};

// Switch to another equipment plan of a given equipment family.
struct ChangeEquipPlanEvent : Event {
  int Type = 0;
  int Index = 0;
};

// A chosen item was put back from its detail dialog.
struct ComBoxDeselectEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
  ComBoxType Type{};
  int Position = 0;
};

// An item was chosen from its detail dialog.
struct ComBoxSelectEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
  ComBoxType Type{};
};

// Lock or unlock an item against recycling.
struct EquipLockEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
  bool IsLock = false;
};

// Wear or take off one piece (equipment or exclusive).
struct EquipOneEvent : Event {
  bool IsWear = false;
  int Part = 0;
  std::shared_ptr<idle::BoxItem> BoxItem{};
};

// Discard an item.
struct LoseEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
};

// Send a pet into battle.
struct PetBattleUpEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
};

// Recycle an item (or a number of it).
struct RecoveryEvent : Event {
  int Quantity = 0;
  std::shared_ptr<idle::BoxItem> BoxItem{};
};

// Restore an item: undo its upgrades and give back the materials spent on them.
struct RestoreEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
};

// Take a chosen item out of a selectable gift pack.
struct SelectGiftEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
  std::shared_ptr<idle::Item> Item{};
  std::int64_t Nubmer = 0;
};

// Open the item detail dialog.
struct ShowDetailEvent : Event {
  ComBoxType Type{};
  std::shared_ptr<BoxItem> boxItem{};
};

// Show the drop dialog with gained items.
struct ShowDropEvent : Event {
  std::vector<std::shared_ptr<Item>> Items{};
  std::string Message{};
};

// Open the equipment detail dialog.
struct ShowEquipDetailEvent : Event {
  ComBoxType Type{};
  std::shared_ptr<BoxItem> boxItem{};
  int EquipPosition = 0;
};

// Open the exclusive item detail dialog.
struct ShowExclusiveCardEvent : Event {
  ComBoxType Type{};
  std::shared_ptr<BoxItem> boxItem{};
  int EquipPosition = 0;
};

// Open the exclusive equipment dialog.
struct ShowExclusiveEvent : Event {};

// Open the pet detail dialog.
struct ShowPetDetailEvent : Event {
  std::shared_ptr<BoxItem> boxItem{};
};

// Open the selectable-gift dialog.
struct ShowSelectEvent : Event {
  std::shared_ptr<BoxItem> boxItem{};
};

// Learn a skill from a skill book.
struct SkillBookLearnEvent : Event {
  std::shared_ptr<idle::BoxItem> BoxItem{};
};

// Pay a cost: consume an amount of an item or currency.
struct SystemUseEvent : Event {
  ItemType Type{};
  int ItemId = 0;
  std::int64_t Quantity = 0;
};

}  // namespace idle
