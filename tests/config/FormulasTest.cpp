/*
 * Pins the arithmetic of the config tables with small rows built in place, so that no shipped data
 * is read. A test either fills a single row and calls its formula, or passes rows to FromRows and
 * asks the resulting category. The expected numbers are worked out by hand or summed step by step
 * in a loop, which ties each closed-form total to the price of its single steps. Level limits are
 * probed on both sides of the boundary, since that is where a changed comparison shows.
 */
#include <gmock/gmock.h>

#include "config/ConfigHelper.h"
#include "config/DateText.h"
#include "config/SystemConfigHelper.h"
#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "config/tables/goods/PetTables.h"
#include "config/tables/growth/CardTables.h"
#include "config/tables/growth/GoalTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "config/tables/growth/LevelTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/growth/PillTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "config/tables/modes/TowerTables.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Rows are chained by Type: row 2 has no successor, because row 3, though next in the table, is of
// another type.
TEST(Achievements, AChainNeverRunsIntoAnother) {
  const auto table = AchievementConfigCategory::FromRows(
      {{.Id = 1, .Type = 3}, {.Id = 2, .Type = 3}, {.Id = 3, .Type = 4}});
  EXPECT_EQ(table.GetNext(table.Get(1)), &table.Get(2));
  EXPECT_EQ(table.GetNext(table.Get(2)), nullptr);
  EXPECT_EQ(table.GetNext(table.Get(3)), nullptr);
}

TEST(Cards, AStockBuysOnlyWholeLevelsBelowTheCap) {
  // Level 9 costs 1 and level 10 costs 1 + 2 = 3, so a stock of 4 buys two levels, while a stock
  // of 3 buys one and leaves 2 unspent. The price at level 500 is 21, the start plus ten rises,
  // not the fifty that 500 / 10 would give.
  const CardConfig card{.RiseLevel = 10, .StartNubmer = 1, .RiseNumber = 2};
  EXPECT_EQ(card.CalNewUpNumber(500), 21);
  struct Case {
    std::int64_t stock, cap, levels, used;
  };
  for (const Case c : {Case{4, 99, 2, 4}, {3, 99, 1, 1}, {99, 11, 2, 4}, {99, 9, 0, 0}}) {
    // Starting from -1 shows that the call writes the amount even when it buys nothing.
    std::int64_t used = -1;
    EXPECT_EQ(card.CalUpLevel(9, c.stock, c.cap, used), c.levels);
    EXPECT_EQ(used, c.used);
  }
}

TEST(Formulas, LargeProductsDoNotWrap) {
  // The first level gives the base alone, so level 5001 gives 5 + 5000 * 1,000,000, which no
  // longer fits in 32 bits. Level 0 gives nothing, not the base.
  const CardSpecialConfig card{.AttrValueList = {5}, .AttrRiseList = {1'000'000}};
  EXPECT_EQ(card.GetAttrValue(0, 5001), 5'000'000'005.0);
  EXPECT_EQ(card.GetAttrValue(0, 0), 0);
  // Both totals fit a step price of k * k + k + 3: three steps cost 5 + 9 + 15 = 29.
  EXPECT_EQ(StoneConfig::GetTotalFee(3), 29);
  EXPECT_EQ(StoneConfig::GetTotalFee(3000), 9'009'011'000);
  EXPECT_EQ((PhantomAttrConfig{.RewardBase = 1, .RewardRise = 1'000'000}.GetRewardAttr(5001)),
            5'000'000'001);
  // This is the sum 1 + 2 + ... + 400,000, or 400,000 * 400,001 / 2.
  EXPECT_EQ(LevelConfigCategory::GetLevelAttr(400'000), 80'000'200'000);
  // Ten levels of this rise exceed the 64-bit range, and the fee stays at the maximum instead of
  // turning negative.
  EXPECT_EQ(EquipRefineConfig{.RiseFee = INT64_MAX / 2}.GetFee(10), INT64_MAX);
}

TEST(Formulas, RefundsEqualWhatTheStepsCost) {
  std::int64_t hone = 0;
  std::int64_t pet = 0;
  std::int64_t chips = 0;
  for (int level = 1; level <= 30; ++level) {
    // Steps are priced by the level they start from, so the total for level 1 is the price at
    // level 0.
    hone += EquipHoneConfigCategory::GetNeedNumber(level - 1);
    EXPECT_EQ(EquipHoneConfigCategory::GetTotalNeedNumber(level), hone);
    // The check stands before the addition: a pet at this level has paid for the steps below it
    // only, and at level 1 the refund is 0.
    EXPECT_EQ(PetConfigCategory::GetFeeTotal(level), pet);
    pet += PetConfigCategory::GetPetFee(level);
    // Levels up to 8 refund nothing; level 9 adds 180 and level 10 another 200, which makes 380.
    chips += level > 8 ? 20 * level : 0;
    EXPECT_EQ(HalidomConfigCategory::GetRestoreFee(level), chips);
  }
  // The loop only compares the functions with each other, so a fixed number guards against both
  // drifting together.
  EXPECT_EQ(PetConfigCategory::GetFeeTotal(3), 2100);
  // Nine layers take eight steps, whose price climbs by 1 from 5 and stays at 10.
  EXPECT_EQ(PetConfigCategory::GetPetLayerFeeTotal(9), 5 + 6 + 7 + 8 + 9 + 10 + 10 + 10);
  EXPECT_EQ(RingConfigCategory::ConvertOldToNew(4), 9);
}

TEST(Bands, HoldBothEndsAndTheTowerStopsAtItsTop) {
  const auto refine = EquipRefineConfigCategory::FromRows(
      {{.Id = 1, .StartLevel = 1, .EndLevel = 50, .RiseFee = 3},
       {.Id = 2, .StartLevel = 51, .EndLevel = 99, .BaseFee = 50, .RiseFee = 3}});
  // The two bands count differently: 30 is 3 * (1 + 2 + 3 + 4), whereas 62 in the second band is
  // 50 + 3 * (55 - 51).
  EXPECT_EQ(refine.GetByLevel(50)->GetFee(4), 30);
  EXPECT_EQ(refine.GetByLevel(51)->GetFee(55), 62);
  EXPECT_EQ(refine.GetByLevel(100), nullptr);

  const auto tower = TowerConfigCategory::FromRows(
      {{.Id = 1, .StartLevel = 1, .EndLevel = ConfigHelper::Max_Floor}});
  // Floors above the top use the last band, but a floor below the first band, or a table with no
  // rows, throws.
  EXPECT_EQ(tower.GetByFloor(ConfigHelper::Max_Floor + 7).Id, 1);
  EXPECT_THROW(tower.GetByFloor(0), std::runtime_error);
  EXPECT_THROW(TowerConfigCategory().GetMaxFloor(), std::runtime_error);

  // Rises count from StartLevel: 100 + 7 * (13 - 11) = 114. An index past the end of the lists
  // gives 0.
  const WingConfig wing{.StartLevel = 11, .AttrValueList = {100}, .AttrRiseList = {7}};
  EXPECT_EQ(wing.GetAttr(0, 13), 114);
  EXPECT_EQ(wing.GetAttr(1, 13), 0);
}

// A gain that starts or stops one level off is easy to write and hard to notice in play.
TEST(Thresholds, EachGainStartsOnTheLevelItsRuleNames) {
  // The doubled rate holds from 101 up to the floor before FastFloor and ends on FastFloor itself.
  EXPECT_EQ(ConfigHelper::GetFloorRate(100), 1);
  EXPECT_EQ(ConfigHelper::GetFloorRate(101), 2);
  EXPECT_EQ(ConfigHelper::GetFloorRate(ConfigHelper::FastFloor - 1), 2);
  EXPECT_EQ(ConfigHelper::GetFloorRate(ConfigHelper::FastFloor), 1);

  struct Refine {
    std::int64_t level, base, entries, strength;
  };
  // The entries percentage is level - 49 from 50 on, and the strength percentage is level - 399
  // from 400 on, so each is 1 on its opening level.
  for (const Refine r :
       {Refine{49, 49, 0, 0}, {50, 50, 1, 0}, {400, 400, 351, 1}, {450, 450, 401, 51}}) {
    EXPECT_EQ(EquipRefineConfig::GetBaseAttrPercent(r.level), r.base);
    EXPECT_EQ(EquipRefineConfig::GetQualityAttrPercent(r.level), r.entries) << r.level;
    EXPECT_EQ(EquipRefineConfig::GetStengthPercent(r.level), r.strength) << r.level;
  }

  // The required level itself gives nothing; each level above it adds 7, so level 13 gives 3 * 7.
  const EquipReformConfig reform{.AttrValueList = {7}, .RequireLevel = {10}};
  EXPECT_EQ(reform.GetAttr(10, 0), 0);
  EXPECT_EQ(reform.GetAttr(13, 0), 21);

  // The fee is 1 + level / 10 in whole numbers and stops at 3 from level 20.
  for (const auto& [level, fee] : {std::pair{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {500, 3}}) {
    EXPECT_EQ(RelicConfig::GetFee(level), fee) << level;
  }
}

TEST(Honing, TheCapIsReachedByWholeSteps) {
  // The gap to StartValue is divided by AttrValue, rounded up, and added to the third argument:
  // (100 - 61) / 8 = 4.875 becomes 5, plus 2 gives 7. With no gap left only the 2 remains.
  const auto hones =
      EquipHoneConfigCategory::FromRows({{.AttrId = 8, .AttrValue = 8, .StartValue = 100}});
  EXPECT_EQ(hones.GetMaxLevel(8, 60, 2), 7);
  EXPECT_EQ(hones.GetMaxLevel(8, 61, 2), 7);
  EXPECT_EQ(hones.GetMaxLevel(8, 100, 2), 2);
  EXPECT_THROW(hones.GetMaxLevel(9, 1, 1), std::runtime_error);
}

TEST(Entries, EachRowIsExcludedByItsOwnMaxCount) {
  const auto entries = AttrEntryConfigCategory::FromRows({{.Id = 1, .AttrId = 8, .MaxCount = 1},
                                                          {.Id = 2, .AttrId = 8, .MaxCount = 2},
                                                          {.Id = 3, .AttrId = 9, .MaxCount = 0}});
  // The 5 is not a count: the argument holds one entry of attribute 8. That fills row 1 but not
  // row 2, and row 3 with a maximum of 0 is full from the start.
  EXPECT_THAT(entries.GetExcludeList({{8, 5}}), ElementsAre(1, 3));
}

TEST(Exclusives, TheRefundCoversEveryLayerAndLevel) {
  const auto devours =
      ExclusiveDevourConfigCategory::FromRows({{1, 1, 1, {4005}, {10}, {4005}, {2}},
                                               {2, 1, 2, {4005, 4010}, {20, 1}, {4005}, {9}},
                                               {3, 1, 3, {4005}, {30}, {4005}, {9}}});
  // Layer 3 has paid for the two layers below it, 10 + 20, and four levels at 2 each, which makes
  // 38. The level price is the one in the first row, not the 9 of the later rows.
  EXPECT_THAT(devours.GetUseList(1, 3, 4), ElementsAre(Pair(4005, 38), Pair(4010, 1)));
  EXPECT_THAT(devours.GetUseList(1, 1, 0), IsEmpty());
  EXPECT_THAT(devours.GetUseList(1, 1, 3), ElementsAre(Pair(4005, 6)));
}

TEST(Recipes, GroupByPageAndPriceTheSpecialLadder) {
  const auto recipes =
      CompositeConfigCategory::FromRows({{.Id = 99, .Type = "乙"},
                                         {.Id = 101, .Type = "甲", .ItemCountList = {1, 10}},
                                         {.Id = 102, .Type = "乙", .ItemCountList = {1, 200}}});
  // Rows of one type are gathered even when another type stands between them. The lists point into
  // the table, which must outlive them.
  EXPECT_THAT(recipes.GetList(),
              ElementsAre(Pair("乙", ElementsAre(&recipes.Get(99), &recipes.Get(102))),
                          Pair("甲", ElementsAre(&recipes.Get(101)))));
  // The first step costs 2; the later ones add the second item counts of rows 101 and 102, 10 and
  // 200.
  EXPECT_EQ(recipes.GetTotalFee(1), 2);
  EXPECT_EQ(recipes.GetTotalFee(2), 12);
  EXPECT_EQ(recipes.GetTotalFee(3), 212);
}

TEST(Legacy, TheWeakestPowerDecidesTheLayer) {
  using Powers = std::array<std::int64_t, 3>;
  // One power reaches layer 2 at 100 and another layer per 50: 200 gives 4 and 250 gives 5, and
  // the lowest result wins.
  const LegacyMapConfig map{.PowerList = {100, 100, 100}, .PowerRiseList = {50, 50, 50}};
  EXPECT_EQ(map.CalMaxLayer(Powers{99, 500, 500}, 0), 1);
  EXPECT_EQ(map.CalMaxLayer(Powers{100, 100, 100}, 0), 2);
  EXPECT_EQ(map.CalMaxLayer(Powers{200, 250, 1000}, 0), 4);
  // The powers alone would allow layer 199; the second argument holds the result to 26.
  EXPECT_EQ(map.CalMaxLayer(Powers{9999, 9999, 9999}, 5), 26);
  // A rise of 0 must not be used as a divisor; the result stays at layer 2.
  EXPECT_EQ((LegacyMapConfig{.PowerList = {1}, .PowerRiseList = {0}}.CalMaxLayer(Powers{500}, 0)),
            2);
}

TEST(Metals, AnExactPowerReachesItsThreshold) {
  // The rate is 2 to the whole part of the base-10 logarithm: 999 gives 2 * 2 = 4 and 1000 gives
  // 8. A floating-point logarithm that lands just under 3 would lose the step at 1000.
  const MetalConfig metal{.AttrValue = 3, .RiseLog = 10, .RisePower = 2};
  EXPECT_EQ(metal.GetRate(999), 4);
  EXPECT_EQ(metal.GetAttr(1000), 1000 * 3 * 8);
  EXPECT_EQ(metal.GetNextRate(1000), 10'000);
  EXPECT_EQ(metal.GetNextRate(0), 10);
  // Without a logarithm base the rate is 1, leaving 1000 * 3.
  EXPECT_EQ(MetalConfig{.AttrValue = 3}.GetAttr(1000), 3000);
}

TEST(Growth, RisesAddOrMultiplyByType) {
  // Level 3 has risen twice: type 1 gives 5 + 2 * 3 and type 2 gives 5 * 3 * 3.
  EXPECT_EQ((TalentConfig{.AttrValue = 5, .RiseType = 1, .RiseValue = 3}.GetAttrValue(3)), 11);
  EXPECT_EQ((TalentConfig{.AttrValue = 5, .RiseType = 2, .RiseValue = 3}.GetAttrValue(3)), 45);
  RelicGroupConfig group{.AttrValue = 100, .RiseAttr = 1.125, .RiseType = 2};
  // The multiplied value 112.5 loses its fraction, while the added one below keeps 102.25. An
  // unknown type gives 0.
  EXPECT_DOUBLE_EQ(group.GetAttrValue(2), 112);
  group.RiseType = 1;
  EXPECT_EQ(group.GetAttrValue(3), 102.25);
  group.RiseType = 3;
  EXPECT_EQ(group.GetAttrValue(3), 0);
  // Each level is worth one more than the last: 10 + 11 + 12 + 13 = 46.
  EXPECT_EQ((StoneConfig{.AttrValue = 10, .RiseType = 1}.GetAttr(4)), 46);
}

TEST(Pills, TheTotalEqualsTheSumOfEveryStep) {
  std::vector<PillConfig> rows;
  for (int id = 1; id <= PillSequence::kRowCount; ++id)
    rows.push_back({.Id = id, .AttrId = id % 4, .AttrValue = 14 + id});
  const auto pills = PillConfigCategory::FromRows(rows);
  EXPECT_EQ(pills.GetByLevel(109).Id, 11);
  EXPECT_EQ(pills.GetByLevel(1999).Id, 29);
  // The rows repeat every 2000 levels. Level 2000 is back on row 1, whose value 15 has grown by 1
  // for the completed round.
  EXPECT_EQ(pills.GetByLevel(2000).GetAttr(1), 16);

  // The keys stand in the order in which rows 1 to 4 first name them, and level 0 already lists
  // all four with 0.
  OrderedMap<int, std::int64_t> sums{{1, 0}, {2, 0}, {3, 0}, {0, 0}};
  for (int step = 0; step <= 4500; ++step) {
    // Only some steps are compared: those where a round begins and a spread of others. The sums
    // still take in every step, after the check, so a level's total excludes the step that starts
    // there.
    if (step % 2000 < 2 || step % 499 == 0) {
      EXPECT_EQ(pills.ParseLevel(step), sums) << step;
    }
    const PillConfig& row = pills.GetByLevel(step);
    sums[row.AttrId] += row.GetAttr(step / 2000);
  }
}

TEST(Levels, ConvertLevelInvertsTheCurveAndFeaturesOpenByLevel) {
  // Level 4 needs 1 + 2 + 3 + 4 = 10. The second argument is the highest level that may be
  // returned, so 0 gives 0 whatever the amount.
  EXPECT_EQ(LevelConfigCategory::ConvertLevel(10, 100), 4);
  EXPECT_EQ(LevelConfigCategory::ConvertLevel(11, 4), 4);
  EXPECT_EQ(LevelConfigCategory::ConvertLevel(5, 0), 0);
  EXPECT_FALSE(SystemConfigHelper::CheckRequireLevel(SystemEnum::SoulRing, 39));
  EXPECT_TRUE(SystemConfigHelper::CheckRequireLevel(SystemEnum::SoulRing, 40));
}

TEST(Dates, OnlyRealDatesParse) {
  EXPECT_EQ(ParseDate("2028-02-29"), (DateTime{2028, 2, 29}));
  EXPECT_EQ(ParseDate("2025-01-31 23:59:58"), (DateTime{2025, 1, 31, 23, 59, 58}));
  // The day is checked against its month and year, the separators must be dashes, and hour 24 is
  // refused.
  for (const char* text : {"", "2025-02-29", "2025-13-01", "2025/01/31", "2025-01-31 24:00:00"}) {
    EXPECT_THROW(ParseDate(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace idle
