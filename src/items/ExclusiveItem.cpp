/*
 * Holds the state of an exclusive item and derives its strength, runes and suits from it.
 * AfterRead turns the saved ids into table rows and must run before the attributes are asked for,
 * as the constructor sees to. Devouring appends to the two parallel id lists, which set the layer
 * and feed the rune and suit queries. Level-ups raise LevelDict or ExclusiveLevel, which add up to
 * the level.
 */
#include "items/ExclusiveItem.h"

#include <algorithm>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ExclusiveTables.h"

namespace idle {
namespace {

// An id of 0 stands for none.
template <class Category>
const typename Category::Row* RowOrNone(int id) {
  return id > 0 ? &Category::Instance().Get(id) : nullptr;
}

// Nulls are dropped but duplicates stay, since callers count copies: own id 0 with devoured ids
// 12, 0, 12 gives two rows of 12.
template <class Category>
std::vector<const typename Category::Row*> RowsOf(int ownId, const std::vector<int>& devouredIds) {
  std::vector<const typename Category::Row*> rows{RowOrNone<Category>(ownId)};
  for (const int id : devouredIds) rows.push_back(RowOrNone<Category>(id));
  std::erase(rows, nullptr);
  return rows;
}

}  // namespace

ExclusiveItem::ExclusiveItem(int configId, int runeConfigId, int suitConfigId, int quality,
                             int doubleHitId)
    : RuneConfigId(runeConfigId),
      SuitConfigId(suitConfigId),
      Quality(quality),
      DoubleHitId(doubleHitId) {
  // ConfigId belongs to the base class, so it is set here, and it has to be in place before
  // AfterRead looks up the row.
  ConfigId = configId;
  AfterRead();
}

// Item::AfterRead is not called, so ItemConfig stays null and Level, Gold and MaxNum keep their
// defaults.
void ExclusiveItem::AfterRead() {
  ExclusiveConfig = &ExclusiveConfigCategory::Instance().Get(ConfigId);
  Type = ItemType::Exclusive;
  Name = ExclusiveConfig->Name;
  Des = ExclusiveConfig->Name;
  Part = ExclusiveConfig->Part;
  SkillRuneConfig = RowOrNone<SkillRuneConfigCategory>(RuneConfigId);
  SkillSuitConfig = RowOrNone<SkillSuitConfigCategory>(SuitConfigId);
  DoubleHitConfig = RowOrNone<SkillDoubleHitConfigCategory>(DoubleHitId);
  // An unknown id is to fail here, while a backup can still stand in, and not in the first battle.
  for (const int id : RuneConfigIdList) RowOrNone<SkillRuneConfigCategory>(id);
  for (const int id : SuitConfigIdList) RowOrNone<SkillSuitConfigCategory>(id);
  // Key 0 passes as none. It appears when the item was levelled with one that has no rune, and it
  // still counts in GetLevel.
  for (const auto& [id, level] : LevelDict) RowOrNone<SkillRuneConfigCategory>(id);
}

// A fresh item is layer 1, and one that has devoured three others is layer 4.
int ExclusiveItem::GetLayer() const { return static_cast<int>(RuneConfigIdList.size()) + 1; }

// An ExclusiveLevel of 2 with rune levels 3 and 1 gives 6.
int ExclusiveItem::GetLevel() const {
  int level = ExclusiveLevel;
  for (const auto& [runeId, runeLevel] : LevelDict) level += runeLevel;
  return level;
}

OrderedMap<int, std::int64_t> ExclusiveItem::GetBaseAttrList() const {
  OrderedMap<int, std::int64_t> values;
  const auto* row =
      ExclusiveAttrConfigCategory::Instance().GetAttr(ExclusiveConfig->Cycle, GetLayer());
  // A layer without a row in the attribute table gives an empty map, not an error.
  if (row == nullptr) return values;
  const std::int64_t level = GetLevel();
  for (std::size_t i = 0; i < row->AttrIdList.size(); ++i) {
    // With a base of 100, quality 5, level 6 and 20 per level, this gives 500 + 120 = 620. A value
    // list shorter than the id list throws.
    values[row->AttrIdList[i]] =
        std::int64_t{row->AttrValueList.at(i)} * Quality + level * row->AttchValueList.at(i);
  }
  return values;
}

std::vector<const SkillRuneConfig*> ExclusiveItem::Runes() const {
  return RowsOf<SkillRuneConfigCategory>(RuneConfigId, RuneConfigIdList);
}

std::vector<const SkillSuitConfig*> ExclusiveItem::Suits() const {
  return RowsOf<SkillSuitConfigCategory>(SuitConfigId, SuitConfigIdList);
}

// Levels and copies are summed: rune 7 at level 3, owned and devoured once, adds 3 + 2 = 5.
void ExclusiveItem::GetRuneList(int skillId, OrderedMap<int, int>& dict) const {
  for (const auto& [runeId, level] : LevelDict) {
    const auto* rune = RowOrNone<SkillRuneConfigCategory>(runeId);
    if (rune != nullptr && rune->SkillId == skillId) dict[runeId] += level;
  }
  for (const auto* rune : Runes()) {
    if (rune->SkillId == skillId) ++dict[rune->Id];
  }
}

// Unlike GetRuneList, this counts copies only and leaves LevelDict out.
void ExclusiveItem::GetRuneListByLayer(int skillLayer, OrderedMap<int, int>& dict) const {
  for (const auto* rune : Runes()) {
    if (rune->SkillLayer == skillLayer) ++dict[rune->Id];
  }
}

std::vector<const SkillSuitConfig*> ExclusiveItem::GetSuitList(int skillId) const {
  auto suits = Suits();
  std::erase_if(suits, [skillId](const auto* suit) { return suit->SkillId != skillId; });
  return suits;
}

std::vector<const SkillSuitConfig*> ExclusiveItem::GetSuitListByLayer(int skillLayer) const {
  auto suits = Suits();
  std::erase_if(suits, [skillLayer](const auto* suit) { return suit->SkillLayer != skillLayer; });
  return suits;
}

// Pass a real id: 0 would count the places that have no suit.
int ExclusiveItem::GetSuitCount(int suitId) const {
  const auto devoured = static_cast<int>(std::ranges::count(SuitConfigIdList, suitId));
  return devoured + (SuitConfigId == suitId ? 1 : 0);
}

// Both ids are added even when 0, which keeps the lists parallel and the layer count right.
// Whatever `other` had devoured or gained in levels is not carried over.
void ExclusiveItem::Devour(const ExclusiveItem& other) {
  RuneConfigIdList.push_back(other.RuneConfigId);
  SuitConfigIdList.push_back(other.SuitConfigId);
}

}  // namespace idle
