#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "items/Item.h"

namespace idle {

struct ExclusiveConfig;
struct SkillDoubleHitConfig;
struct SkillRuneConfig;
struct SkillSuitConfig;

// A card worn in the exclusive plan. It grows by devouring others, whose runes and suits join its
// own, and by level-ups.
class ExclusiveItem final : public Item {
 public:
  ExclusiveItem() = default;
  ExclusiveItem(int configId, int runeConfigId, int suitConfigId, int quality, int doubleHitId);
  void Init(int seed) { Seed = seed; }

  // Strength. The attribute maps are keyed by attribute id.
  int GetQuality() const override { return Quality; }
  int GetLayer() const;
  int GetLevel() const;
  OrderedMap<int, std::int64_t> GetBaseAttrList() const;
  OrderedMap<int, std::int64_t> GetTotalAttrList() const { return GetBaseAttrList(); }

  // Runes and suits, own and devoured. `dict` counts copies by rune id and is added to.
  void GetRuneList(int skillId, OrderedMap<int, int>& dict) const;
  void GetRuneListByLayer(int skillLayer, OrderedMap<int, int>& dict) const;
  std::vector<const idle::SkillSuitConfig*> GetSuitList(int skillId) const;
  std::vector<const idle::SkillSuitConfig*> GetSuitListByLayer(int skillLayer) const;
  int GetSuitCount(int suitId) const;

  // Growth. The caller takes `other` out of the bag.
  void Devour(const ExclusiveItem& other);
  void Up(const ExclusiveItem& other) { ++LevelDict[other.RuneConfigId]; }
  void UpNew() { ++ExclusiveLevel; }

  void Members(auto& visit) {
    Item::Members(visit);
    visit("RuneConfigId", RuneConfigId);
    visit("SuitConfigId", SuitConfigId);
    visit("Quality", Quality);
    visit("DoubleHitId", DoubleHitId);
    visit("RuneConfigIdList", RuneConfigIdList);
    visit("SuitConfigIdList", SuitConfigIdList);
    visit("LevelDict", LevelDict);
    visit("ExclusiveLevel", ExclusiveLevel);
  }
  void AfterRead() override;

  int RuneConfigId = 0;
  int SuitConfigId = 0;
  int Quality = 0;
  int DoubleHitId = 0;
  // Parallel, in devour order; 0 where the devoured item had none.
  std::vector<int> RuneConfigIdList;
  std::vector<int> SuitConfigIdList;
  OrderedMap<int, int> LevelDict;
  int ExclusiveLevel = 0;

  // The rune, the suit and the double hit are null when the item has none.
  const idle::SkillRuneConfig* SkillRuneConfig = nullptr;
  const idle::SkillSuitConfig* SkillSuitConfig = nullptr;
  const idle::ExclusiveConfig* ExclusiveConfig = nullptr;
  const SkillDoubleHitConfig* DoubleHitConfig = nullptr;
  int Part = 0;

 private:
  // The item's own first, then the devoured ones.
  std::vector<const idle::SkillRuneConfig*> Runes() const;
  std::vector<const idle::SkillSuitConfig*> Suits() const;
};

}  // namespace idle
