#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

class Item;

// A band of tower floors: values at its first floor and their rise per floor.
struct TowerConfig {
  int Id{};
  std::int64_t StartLevel{};
  std::int64_t EndLevel{};
  std::int64_t StartAttr{};
  double RiseAttr{};
  std::int64_t StartDef{};
  double RiseDef{};
  std::int64_t StartHp{};
  std::int64_t RiseHp{};
  std::int64_t StartExp{};  // idle income per second
  std::int64_t RiseExp{};
  std::int64_t StartGold{};
  std::int64_t RiseGold{};
  int DamageIncrea{};
  std::int64_t Exp{};  // paid for each floor cleared
  std::int64_t Gold{};
  TABLE_COLUMNS(TowerConfig, Id, StartLevel, EndLevel, StartAttr, RiseAttr, StartDef, RiseDef,
                StartHp, RiseHp, StartExp, RiseExp, StartGold, RiseGold, DamageIncrea, Exp, Gold);
};

class TowerConfigCategory : public Table<TowerConfigCategory, TowerConfig> {
 public:
  // Floors above the top read the top floor's band. Throws if no band holds the floor.
  const TowerConfig& GetByFloor(std::int64_t floor) const;
  std::int64_t GetMaxFloor() const;
};

// The rewards of a band of Babel floors.
struct BabelConfig {
  int Id{};
  int Start{};
  int End{};
  int ItemType{};  // an ordinary floor
  int ItemId{};
  int ItemCount{};
  int ItemType1{};  // every tenth floor
  int ItemId1{};
  int ItemCount1{};
  int ItemType2{};  // every hundredth floor
  int ItemId2{};
  int ItemCount2{};
  TABLE_COLUMNS(BabelConfig, Id, Start, End, ItemType, ItemId, ItemCount, ItemType1, ItemId1,
                ItemCount1, ItemType2, ItemId2, ItemCount2);

  // Defined in items/.
  std::shared_ptr<Item> BuildItem(std::int64_t progress) const;
};

class BabelConfigCategory : public Table<BabelConfigCategory, BabelConfig> {
 public:
  const BabelConfig* GetByProgress(std::int64_t progress) const;
};

// A Babel monster for a band of floors.
struct MonsterBabelConfig {
  int Id{};
  int Type{};  // 1 to 3; its quality is Type + 2
  std::string Name{};
  int StartLevel{};
  int EndLevel{};
  std::vector<int> SkillIdList{};
  double AttrRate{};
  int RuneCount{};
  TABLE_COLUMNS(MonsterBabelConfig, Id, Type, Name, StartLevel, EndLevel, SkillIdList, AttrRate,
                RuneCount);
};

class MonsterBabelConfigCategory : public Table<MonsterBabelConfigCategory, MonsterBabelConfig> {
 public:
  const MonsterBabelConfig* GetByProgressAndType(std::int64_t progress, int type) const;
};

}  // namespace idle
