#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Records.h"
#include "items/Item.h"

namespace idle {

// A companion with rolled talents ("flairs") that its level and layer turn into attributes for the
// hero. A pet has no table row: its `ConfigId` is 0.
class Pet final : public Item {
 public:
  static constexpr int LayerRiseAttr = 3;
  static constexpr int LayerRiseSkill = 2;

  Pet() = default;
  explicit Pet(int role);
  // A pet of level 1 and layer 1 with these (attribute id, strength) flairs.
  static PetPtr Hatch(int role, const std::vector<std::pair<int, int>>& flairs);
  // The same, of a random role and with freshly rolled flairs.
  static PetPtr Roll(int flairCount);

  int GetQuality() const override { return static_cast<int>(Flairs.size()); }
  OrderedMap<int, double> GetBaseAttr() const;
  int GetSkillPercent() const;

  // Gains one level at the most, however much is added.
  void AddExp(std::int64_t exp);

  void Members(auto& visit) {
    Item::Members(visit);
    visit("PetLevel", PetLevel);
    visit("PetLayer", PetLayer);
    visit("LevelExp", LevelExp);
    visit("Flairs", Flairs);
    visit("Status", Status);
    visit("Role", Role);
    visit("RunMapId", RunMapId);
    visit("RunTime", RunTime);
    visit("PetSkillRise", PetSkillRise);
  }
  void AfterRead() override;

  MagicData PetLevel;
  MagicData PetLayer;
  MagicData LevelExp;
  std::vector<std::pair<int, MagicData>> Flairs;
  int Status = 0;
  int Role = 0;
  int RunMapId = 0;
  std::int64_t RunTime = 0;
  // The skill bonus by number of flairs.
  std::vector<int> PetSkillRise{5, 6, 7, 8, 10, 12, 15};
};

}  // namespace idle
