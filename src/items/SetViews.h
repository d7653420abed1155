#pragma once

#include <string>
#include <vector>

// How far the worn pieces complete a set. The player fills these in on demand, for the detail
// dialogs and the attribute sum.
namespace idle {

struct EquipGroupConfig;
struct EquipRedConfig;
struct ExclusiveSuitConfig;

struct EquipSuitItem {
  int Id = 0;
  std::string Name;
  bool Active = false;
};

// A two-piece set: a piece and its partner.
struct EquipSuit {
  std::vector<EquipSuitItem> ItemList;
  bool Active = false;
  const EquipGroupConfig* Config = nullptr;
  EquipSuitItem Self;
};

// One step of a red set: the grade that enough worn pieces reach, and how many reach it.
struct EquipRedItem {
  int Level = 0;
  int Count = 0;
  const EquipRedConfig* Config = nullptr;
};

struct EquipRedSuit {
  std::vector<EquipRedItem> List;
};

struct ExclusiveSuitItem {
  int Id = 0;
  std::string Name;
  bool Active = false;
};

// The set of a whole exclusive family.
struct ExclusiveSuit {
  explicit ExclusiveSuit(int cycle);

  std::vector<ExclusiveSuitItem> ItemList;
  const ExclusiveSuitConfig* SuitConfig = nullptr;
  bool Active = false;
  int ActiveCount = 0;
};

}  // namespace idle
