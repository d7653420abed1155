/*
 * Works out the tower's keepers and equipment level from the floor or map. BuildOffline computes
 * the base stats without a unit, and the Monster_Tower that BuildMonster creates takes its stats
 * from the same function, so live and offline climbs agree.
 */
#include "battle/monsters/MonsterTowerHelper.h"

#include <algorithm>
#include <cmath>

#include "battle/monsters/Monster_Tower.h"
#include "config/ConfigHelper.h"
#include "config/tables/modes/TowerTables.h"
#include "core/Numeric.h"

namespace idle::MonsterTowerHelper {
namespace {

constexpr int kEquipLevelsPerMap = 10;

// The type of `rise` picks the overload; this one stops at the integer limits.
std::int64_t Risen(std::int64_t start, std::int64_t rise, std::int64_t floors) {
  return SaturatingAdd(start, SaturatingMultiply(rise, floors));
}

double Risen(std::int64_t start, double rise, std::int64_t floors) {
  // Only the increase is truncated: 100 with a rise of 2.5 over 3 floors is 100 + 7 = 107.
  return static_cast<double>(start) + std::trunc(rise * static_cast<double>(floors));
}

}  // namespace

std::vector<std::unique_ptr<APlayer>> BuildMonster(std::int64_t floor) {
  std::vector<std::unique_ptr<APlayer>> monsters;
  if (floor <= std::min(kTopFloor, TowerConfigCategory::Instance().GetMaxFloor())) {
    monsters.push_back(std::make_unique<Monster_Tower>(floor, 0));
  }
  return monsters;
}

AttributeBonus BuildOffline(std::int64_t floor) {
  using enum AttributeEnum;
  const TowerConfig& band = TowerConfigCategory::Instance().GetByFloor(floor);
  // The first floor of a band has no rises and shows the start values.
  const std::int64_t floors = floor - band.StartLevel;
  AttributeBonus store;
  store.SetAttr(HP, AttributeFrom::HeroBase,
                static_cast<double>(Risen(band.StartHp, band.RiseHp, floors)));
  for (const AttributeEnum attack : {PhyAtt, MagicAtt, SpiritAtt}) {
    store.SetAttr(attack, AttributeFrom::HeroBase, Risen(band.StartAttr, band.RiseAttr, floors));
  }
  store.SetAttr(Def, AttributeFrom::HeroBase, Risen(band.StartDef, band.RiseDef, floors));
  return store;
}

int EquipLevel(int mapId) {
  // The start map and the next both give 10; seven maps past the start gives 70.
  return std::max(mapId - ConfigHelper::MapStartId, 1) * kEquipLevelsPerMap;
}

}  // namespace idle::MonsterTowerHelper
