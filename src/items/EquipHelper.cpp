/*
 * Builds equipment from table rows. BuildEquip splits on the tier: ordinary rows settle quality,
 * then rune, then suit, while chaos rows may first count towards the loot owner's pity and then go
 * through BuildEquipCycle5. Both paths end in Finish, which rolls the entries; BuildByPack
 * bypasses it and copies a gift row without rolling. The pity record outlives the call, so a chaos
 * piece must be built once per drop.
 */
#include "items/EquipHelper.h"

#include <array>
#include <optional>
#include <string>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/Numeric.h"
#include "core/Records.h"
#include "core/TimeHelper.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/LootOwner.h"
#include "items/SkillSuitHelper.h"
#include "items/random/RandomHelper.h"
#include "items/random/Seeds.h"

namespace idle::EquipHelper {
namespace {

constexpr std::array kChaosThresholds{1, 4, 15, 50, 500, 5000, 20000, 100000, 500000};
constexpr int kPityPerPiece = 3;
constexpr int kBossFamilyRateFactor = 7;

// A negative seed is replaced only here, after the rune and suit are settled, so those rolls
// receive it as it came.
EquipPtr Finish(int configId, int runeId, int suitId, int quality, int seed) {
  auto equip = std::make_shared<Equip>(configId, runeId, suitId, quality);
  equip->Init(seed < 0 ? AppHelper::InitSeed() : seed);
  equip->Count = 1;
  return equip;
}

// Counts one chaos piece. When the pity pays out, gives the seed of the top-quality piece.
std::optional<int> CountPity(LootOwner& owner, RuleType ruleType) {
  DropData& pity = owner.PityRecord(AppHelper::EquipHundun_MaxDropId);
  // The piece that lifts the count past the limit is still a normal one: at exactly the limit it
  // adds 3, and the payout roll starts with the next piece. Boss family pieces add nothing, yet
  // can win once the limit is passed.
  if (pity.Number <= AppHelper::EquipHundun_MaxCount) {
    if (ruleType != RuleType::BossFamily) pity.Number = SaturatingSum(pity.Number, kPityPerPiece);
    return std::nullopt;
  }
  // A lost roll leaves the count as it is, so the next piece tries again.
  if (!RandomHelper::RandomResult(AppHelper::EquipHundun_MinRate)) return std::nullopt;
  // Kept because the record moves on before the result is computed. With an old seed of 7, this
  // payout uses today's seed + 7 and the next one that day + 8, before wrapping.
  const std::int64_t oldSeed = pity.Seed;
  pity.Number = 0;
  pity.Seed = WrapSeed(oldSeed + 1);
  return WrapSeed(TimeHelper::TodaySeed() + oldSeed);
}

int OrdinaryQuality(const EquipConfig& row, int qualityRate, RuleType ruleType) {
  if (row.Quality != 0) return row.Quality;
  // The product is taken in 64 bits: a rate of 400,000,000 times 7 is 2,800,000,000, more than an
  // int holds.
  const std::int64_t factor = ruleType == RuleType::BossFamily ? kBossFamilyRateFactor : 1;
  return RandomHelper::RandomEquipQuality(row.LevelRequired, Saturate<int>(qualityRate * factor));
}

int OrdinarySuitId(const EquipConfig& row, const SkillRuneConfig& rune, int quality, int seed) {
  // A suit fixed by the row wins at any quality; otherwise quality 3 gets a rune but returns 0
  // here.
  if (row.SuitId != 0 || quality < kLowestSuitQuality) return row.SuitId;
  if (quality != kDarkGoldQuality) return SkillSuitHelper::RandomSuitIdFor(seed, rune);
  return SkillSuitConfigCategory::Instance().GetSuitIdBySkillLayer(rune.SkillLayer);
}

EquipPtr BuildOrdinary(const EquipConfig& row, int quality, int seed) {
  const SkillRuneConfig* rune = nullptr;
  if (row.RuneId == 0 && quality >= kLowestRuneQuality) {
    rune = SkillRuneConfigCategory::Instance().RandomRune(seed, -1, row.Role, 1, quality,
                                                          row.LevelRequired);
  }
  // A row with its own rune also ends here, so its suit is taken as it stands and never rolled.
  if (rune == nullptr) return Finish(row.Id, row.RuneId, row.SuitId, quality, seed);
  return Finish(row.Id, rune->Id, OrdinarySuitId(row, *rune, quality, seed), quality, seed);
}

}  // namespace

EquipPtr BuildEquip(int configId, int staticQuality, int qualityRate, int seed, RuleType ruleType) {
  const EquipConfig& row = EquipConfigCategory::Instance().Get(configId);
  if (EquipTier{row.Cycle} != EquipTier::Hundun) {
    // A forced quality beats even the one fixed in the row.
    const int quality =
        staticQuality > 0 ? staticQuality : OrdinaryQuality(row, qualityRate, ruleType);
    return BuildOrdinary(row, quality, seed);
  }
  if (LootOwner* owner = CurrentLootOwner()) {
    if (const std::optional<int> pitySeed = CountPity(*owner, ruleType)) {
      // The payout replaces both the caller's quality and seed.
      return BuildEquipCycle5(row, kHundunQuality, qualityRate, *pitySeed);
    }
  }
  return BuildEquipCycle5(row, staticQuality, qualityRate, seed);
}

// The row's own quality, rune and suit columns are not read here.
EquipPtr BuildEquipCycle5(const EquipConfig& config, int staticQuality, int qualityRate, int seed) {
  const int quality = staticQuality > 0 ? staticQuality : RandomQuanlityCycle5(qualityRate);
  const SkillRuneConfig* rune = nullptr;
  if (quality >= kLowestRuneQuality) {
    rune = SkillRuneConfigCategory::Instance().GeEquipRuneCycle5(quality, config.Role, seed);
  }
  if (rune == nullptr) return Finish(config.Id, 0, 0, quality, seed);
  return Finish(config.Id, rune->Id, SkillSuitHelper::RandomSuitIdFor(seed, *rune), quality, seed);
}

int RandomQuanlityCycle5(double realRate) {
  return RandomHelper::RandomRareQuality(kChaosThresholds, realRate);
}

EquipPtr BuildByPack(int configId) {
  const auto& pack = GiftPackEquipConfigCategory::Instance().Get(configId);
  auto equip = std::make_shared<Equip>(pack.EquipId, pack.RuneId, pack.SuitId, pack.Quality);
  for (const int attrId : pack.AttrIdList) {
    const auto* entry = AttrEntryConfigCategory::Instance().GetRedConfig(attrId, pack.Cycle);
    // One attribute without an entry row fails the whole piece, so a gift is never handed out with
    // entries missing.
    if (entry == nullptr) {
      ThrowNoMatchingRow(AttrEntryConfig::kRowName, "AttrId " + std::to_string(attrId));
    }
    equip->AttrEntryList.emplace_back(attrId, entry->MaxValue);
  }
  equip->Count = 1;
  return equip;
}

}  // namespace idle::EquipHelper
