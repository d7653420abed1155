/*
 * Rolls pets and turns their level, layer and flairs into attributes and a skill bonus. Roll draws
 * a role and flairs and hands them to Hatch, which sets the starting state. The table builders at
 * the end lead there as well, either through Roll with an item's quality as the number of flairs
 * or directly with the fixed lists of a pack.
 */
#include "items/Pet.h"

#include <algorithm>
#include <string>

#include "config/ConfigHelper.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/goods/PetTables.h"
#include "core/Numeric.h"
#include "items/random/RandomHelper.h"

namespace idle {
namespace {

constexpr int kWeakestFlair = 10;
constexpr int kAverageFlair = 30;
constexpr int kStrongestFlair = 50;
constexpr int kFlairSpread = 15;

constexpr int kLevelsPerBonus = 10;
constexpr double kLevelBonus = 0.05;

// Each roll centres on the points left per flair, so that a pet's flairs even out.
std::vector<std::pair<int, int>> RollFlairs(int count, int role) {
  std::vector<std::pair<int, int>> flairs;
  // With 3 flairs there are 90 points and the first average is 30, so the bounds are 15 and 45.
  // After a roll of 20, 70 points remain for two flairs, and the bounds move up to 20 and 50.
  int pointsLeft = kAverageFlair * count;
  for (int position = 1; position <= count; ++position) {
    const auto open = PetConfigCategory::Instance().FindAll([&](const PetConfig& row) {
      return row.StartQuality <= position && position <= row.EndQuality &&
             (row.Role == 0 || row.Role == role);
    });
    // A position without a fitting row is skipped, so the pet can end up with fewer flairs than
    // asked for. Its points stay for the later positions.
    if (open.empty()) continue;
    const int attrId = RandomHelper::Pick(open)->AttrId;
    const int average = pointsLeft / (count + 1 - position);
    const int roll = RandomHelper::RandomNumber(
        std::clamp(average - kFlairSpread, kWeakestFlair, kStrongestFlair),
        std::clamp(average + kFlairSpread, kWeakestFlair, kStrongestFlair));
    // The stored strength gains the number of flairs, but only the bare roll is taken from the
    // points. A roll of 20 among 3 flairs is stored as 23.
    flairs.emplace_back(attrId, std::min(kStrongestFlair, roll + count));
    pointsLeft -= roll;
  }
  return flairs;
}

}  // namespace

Pet::Pet(int role) : Role(role) { AfterRead(); }

void Pet::AfterRead() {
  Type = ItemType::Pet;
  // Roles count from 1. A role of 0 wraps to a huge index, and at() throws.
  Name = ConfigHelper::PetName.at(static_cast<std::size_t>(Role) - 1);
}

PetPtr Pet::Hatch(int role, const std::vector<std::pair<int, int>>& flairs) {
  auto pet = std::make_shared<Pet>(role);
  pet->Count = 1;
  // The base attributes are multiplied by the level, so a pet of level 0 would give none.
  pet->PetLevel.Data = 1;
  pet->PetLayer.Data = 1;
  for (const auto& [attrId, strength] : flairs) {
    pet->Flairs.emplace_back(attrId, MagicData{strength});
  }
  return pet;
}

PetPtr Pet::Roll(int flairCount) {
  const int role = RandomHelper::RandomRole();
  return Hatch(role, RollFlairs(flairCount, role));
}

OrderedMap<int, double> Pet::GetBaseAttr() const {
  // Whole-number division: levels 1 to 9 give no bonus, and levels 10 to 19 give 5 percent.
  const std::int64_t bonusSteps = PetLevel.Data / kLevelsPerBonus;
  const double levelFactor = static_cast<double>(bonusSteps) * kLevelBonus + 1;
  const double layerPoints = LayerRiseAttr * (static_cast<double>(PetLayer.Data) - 1);
  OrderedMap<int, double> values;
  for (const auto& [attrId, strength] : Flairs) {
    const PetConfig* row = PetConfigCategory::Instance().GetByAttrId(attrId);
    if (row == nullptr) ThrowNoMatchingRow(PetConfig::kRowName, "AttrId " + std::to_string(attrId));
    const double points = static_cast<double>(strength.Data) + layerPoints;
    // Two flairs may share an attribute, so their values add up. At level 20 and layer 2, a
    // strength of 37 on a row value of 10 makes 40 points, and 1.1 * (10 * 40 / 100 * 20) = 88.
    values[attrId] +=
        levelFactor * (row->AttrValue * points / 100 * static_cast<double>(PetLevel.Data));
  }
  return values;
}

int Pet::GetSkillPercent() const {
  // The list is read by number of flairs less one, so a pet without flairs must not reach it, and
  // a number beyond its length throws.
  const int flairPercent = Flairs.empty() ? 0 : PetSkillRise.at(Flairs.size() - 1);
  return Saturate<int>(LayerRiseSkill * (static_cast<double>(PetLayer.Data) - 1) + flairPercent);
}

void Pet::AddExp(std::int64_t exp) {
  LevelExp.Data = SaturatingAdd(LevelExp.Data, exp);
  const std::int64_t fee = PetConfigCategory::GetPetFee(PetLevel.Data);
  if (LevelExp.Data < fee) return;
  // The fee is that of the level being left. Any surplus stays in LevelExp and counts towards the
  // next call.
  LevelExp.Data -= fee;
  ++PetLevel.Data;
}

PetPtr PetConfigCategory::BuildPet(int configId) const {
  return Pet::Roll(ItemConfigCategory::Instance().Get(configId).Quality);
}

std::vector<std::pair<int, int>> PetConfigCategory::BuildPetAttr(int configId, int role) const {
  return RollFlairs(ItemConfigCategory::Instance().Get(configId).Quality, role);
}

PetPtr PetConfigCategory::BuildByPack(int configId) const {
  const GiftPackPet& pack = GiftPackPetCategory::Instance().Get(configId);
  std::vector<std::pair<int, int>> flairs;
  for (std::size_t i = 0; i < pack.AttrIdList.size(); ++i) {
    // A value list shorter than the id list throws here.
    flairs.emplace_back(pack.AttrIdList[i], pack.AttrValueList.at(i));
  }
  return Pet::Hatch(pack.Role, flairs);
}

}  // namespace idle
