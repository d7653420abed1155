#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "items/Item.h"

namespace idle {

struct EquipConfig;
struct SkillRuneConfig;
struct SkillSuitConfig;

// What the next refreshes of a piece will give. Rolled ahead and saved, so that reloading the game
// does not roll again. The three lists are parallel.
class EquipData {
 public:
  // The candidate on offer.
  const AttrEntries& GetAttrList() const { return AttrList.at(0); }
  int GetRuneId() const { return RuneIdList.at(0); }
  int GetSuitId() const { return SuitIdList.at(0); }

  // Drops the candidate on offer and fills the store up again.
  void Refresh(int part, int cycle, int quality, int role);

  void Members(auto& visit) {
    visit("AttrList", AttrList);
    visit("RuneIdList", RuneIdList);
    visit("SuitIdList", SuitIdList);
  }
  // Refuses saved lists of different lengths.
  void AfterRead() const;

  std::vector<AttrEntries> AttrList;
  std::vector<int> RuneIdList;
  std::vector<int> SuitIdList;
};

// A piece of equipment: a table row with a rolled quality, rune, suit and attribute entries.
class Equip final : public Item {
 public:
  Equip() = default;
  Equip(int configId, int runeConfigId, int suitConfigId, int quality);
  // Rolls the entries of a new piece, and the refresh candidates of a good one.
  void Init(int seed);

  // Attributes, by attribute id.
  int GetQuality() const override { return Quality; }
  OrderedMap<int, double> GetBaseAttrList() const;
  OrderedMap<int, double> GetTotalAttrList(std::int64_t level) const;
  // How many entries multiply attack or damage.
  int GetAttrRateCount() const;

  // Refreshing. The check renews the daily count and makes sure that a candidate is on offer.
  void CheckReFreshCount();
  // Moves on to the next candidate, first taking the one on offer when `save` is set.
  void Refesh(bool save);

  // Grading and honing. `index` is a position in `AttrEntryList`.
  void Grade() { ++Layer; }
  void Hone(int index) { ++HoneList[index]; }
  int GetHoneLevel(int index) const;
  std::int64_t GetHoneValue(int index) const;
  // Adds what grading and honing have cost to a map of item id to count.
  void GetRestoreItems(OrderedMap<int, int>& mlist) const;

  void Members(auto& visit) {
    Item::Members(visit);
    visit("AttrEntryList", AttrEntryList);
    visit("RuneConfigId", RuneConfigId);
    visit("SuitConfigId", SuitConfigId);
    visit("Quality", Quality);
    visit("Layer", Layer);
    visit("RuneSeed", RuneSeed);
    visit("SuitSeed", SuitSeed);
    visit("RefreshCount", RefreshCount);
    visit("RefreshDate", RefreshDate);
    visit("HoneList", HoneList);
    visit("Data", Data);
  }
  void AfterRead() override;

  AttrEntries AttrEntryList;
  int RuneConfigId = 0;
  int SuitConfigId = 0;
  int Quality = 0;
  int Layer = 1;
  int RuneSeed = 0;
  int SuitSeed = 0;
  int RefreshCount = 0;
  std::int64_t RefreshDate = 0;
  OrderedMap<int, int> HoneList;
  EquipData Data;

  // The rune and the suit are null when the piece has none.
  const idle::SkillRuneConfig* SkillRuneConfig = nullptr;
  const idle::SkillSuitConfig* SkillSuitConfig = nullptr;
  const idle::EquipConfig* EquipConfig = nullptr;
  std::vector<int> Position;
  int Part = 0;
  OrderedMap<int, std::int64_t> QualityAttrList;

 private:
  void BindRuneAndSuit();
  void BuildQualityBonus();
  void RefreshCandidates();
  double ScaleBaseValue(std::int64_t value) const;
};

}  // namespace idle
