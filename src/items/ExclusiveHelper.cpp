/*
 * Builds exclusive items by choosing quality, rune, suit and double hit, collecting them in a
 * Rolls and turning that into an item. Build picks the family from the row's cycle: the ordinary
 * one respects ids fixed in the row, while the two rare ones share BuildRare and differ in
 * thresholds and suit choice. Rolled items pass through Finish to get their seed. Gift items stop
 * at Make.
 */
#include "items/ExclusiveHelper.h"

#include <array>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ItemTables.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "items/SkillSuitHelper.h"
#include "items/random/RandomHelper.h"
#include "items/random/Seeds.h"

namespace idle::ExclusiveHelper {
namespace {

constexpr std::array kOrdinaryThresholds{1, 5, 10, 18, 32};
constexpr std::array kGoldenThresholds{1, 10, 100, 1000, 10000, 50000, 250000};
constexpr std::array kDarkThresholds{1, 4, 16, 100, 1000, 10000, 100000, 600000};

constexpr int kDoubleHitQuality = 5;

// BuildByPack fills this by position, so the members must stay in this order. A roll that does not
// take place leaves its 0, which means none.
struct Rolls {
  int Quality = 0;
  int RuneId = 0;
  int SuitId = 0;
  int DoubleHitId = 0;
};

ExclusiveItemPtr Make(int configId, const Rolls& rolls) {
  auto item = std::make_shared<ExclusiveItem>(configId, rolls.RuneId, rolls.SuitId, rolls.Quality,
                                              rolls.DoubleHitId);
  item->Count = 1;
  return item;
}

// The replacement seed is only stored in the item; the rune and suit were already chosen with the
// seed as passed.
ExclusiveItemPtr Finish(int configId, const Rolls& rolls, int seed) {
  ExclusiveItemPtr item = Make(configId, rolls);
  item->Init(seed < 0 ? AppHelper::InitSeed() : seed);
  return item;
}

ExclusiveItemPtr BuildOrdinary(const ExclusiveConfig& row, int seed) {
  // The quality roll takes no seed, so the same seed can still give different items.
  Rolls rolls{.Quality = RandomQuanlity(), .RuneId = row.RuneId, .SuitId = row.SuitId};
  // Below quality 3 nothing more is rolled, but a rune or suit fixed in the row is kept.
  if (rolls.Quality < kLowestRuneQuality) return Finish(row.Id, rolls, seed);

  const auto& runes = SkillRuneConfigCategory::Instance();
  const int role = RandomHelper::RandomRole();
  const SkillRuneConfig& rune = row.RuneId > 0
                                    ? runes.Get(row.RuneId)
                                    : *runes.RandomRune(seed, -1, role, 0, rolls.Quality, 0);
  rolls.RuneId = rune.Id;
  // A suit is rolled to match the rune, even when the row fixed that rune. At quality 3 the row's
  // value stays, so a row without a suit gives none.
  if (row.SuitId <= 0 && rolls.Quality >= kLowestSuitQuality) {
    rolls.SuitId = SkillSuitHelper::RandomSuitIdFor(seed, rune);
  }
  if (rolls.Quality == kDoubleHitQuality) {
    rolls.DoubleHitId = SkillDoubleHitConfigCategory::RandomConfig().Id;
  }
  return Finish(row.Id, rolls, seed);
}

// A rune that works on a whole skill layer comes with that layer's suit.
int DarkSuitId(int seed, const SkillRuneConfig& rune) {
  if (rune.SkillId != 0) return SkillSuitHelper::RandomSuitIdFor(seed, rune);
  return SkillSuitConfigCategory::Instance().GetSuitIdBySkillLayer(rune.SkillLayer);
}

// The suit is derived from the rune, so `suitIdFor` is called only when one was found; otherwise
// both ids stay 0. The double hit stays 0 in either case.
ExclusiveItemPtr BuildRare(int configId, int quality, int seed,
                           int (*suitIdFor)(int seed, const SkillRuneConfig& rune)) {
  Rolls rolls{.Quality = quality};
  if (const auto* rune = SkillRuneConfigCategory::Instance().GetExclusiveRune(quality, seed)) {
    rolls.RuneId = rune->Id;
    rolls.SuitId = suitIdFor(seed, *rune);
  }
  return Finish(configId, rolls, seed);
}

}  // namespace

// `qualityRate` has no effect on the ordinary family. Callers must handle the null result of an
// unknown cycle.
ExclusiveItemPtr Build(int configId, int qualityRate, int seed) {
  const ExclusiveConfig& row = ExclusiveConfigCategory::Instance().Get(configId);
  switch (row.Cycle) {
    case 1:
      return BuildOrdinary(row, seed);
    case 2:
      return BuildCycle2(configId, qualityRate, seed);
    case 3:
      return BuildCycle3(configId, qualityRate, seed);
    default:
      return nullptr;
  }
}

// Called directly, this does not check that the row belongs to the golden family.
ExclusiveItemPtr BuildCycle2(int configId, int qualityRate, int seed) {
  const int quality = RandomHelper::RandomRareQuality(kGoldenThresholds, qualityRate);
  return BuildRare(configId, quality, seed, SkillSuitHelper::RandomSuitIdFor);
}

ExclusiveItemPtr BuildCycle3(int configId, int qualityRate, int seed) {
  const int quality = RandomHelper::RandomRareQuality(kDarkThresholds, qualityRate);
  return BuildRare(configId, quality, seed, DarkSuitId);
}

// Init is not called, so the item keeps the default Seed of -1.
ExclusiveItemPtr BuildByPack(int configId) {
  const auto& pack = GiftPackExclusiveConfigCategory::Instance().Get(configId);
  return Make(pack.ExclusiveId, {pack.Quality, pack.RuneId, pack.SuitId, pack.DoubeId});
}

int RandomQuanlity() { return RandomHelper::RandomTier(kOrdinaryThresholds); }

}  // namespace idle::ExclusiveHelper
