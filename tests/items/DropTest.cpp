/*
 * Rolls drops against small hand-written tables and compares the ids, counts and order of what
 * comes out. The fixture installs the drop groups; tests of limited drops add one limit row
 * through UseLimitedDrop and then count kills until it pays. Pity state sits in the player's
 * record under the limit row's id, so it carries over from one counting loop to the next within a
 * test. The remaining tests set the local clock, or install artifact and mine rows, before they
 * call a builder.
 */
#include "config/tables/goods/DropTables.h"
#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/modes/TowerTables.h"
#include "core/TimeHelper.h"
#include "items/Equip.h"
#include "items/LootTest.h"
#include "items/drops/DropHelper.h"
#include "items/drops/DropLimitHelper.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Paid = std::pair<int, std::int64_t>;

class Drops : public LootTest {
 protected:
  static constexpr int kStones = 1, kOres = 2, kSwords = 3, kNothing = 4;
  // Odds are given as one in N, so this rate practically never hits, yet it still fits in a 32-bit
  // int.
  static constexpr int kLongOdds = 2'000'000'000;

  Drops() {
    const int material = static_cast<int>(ItemType::Material);
    UseRows<DropConfigCategory>({{kStones, 0, "", 5, material, {kStone}},
                                 {kOres, 0, "", 1, material, {kOre}},
                                 {kSwords, 10, "", 1, static_cast<int>(ItemType::Equip), {kSword}},
                                 {kNothing, 0, "", 1, material, {}}});
  }

  // Flattens the item pointers to plain pairs, so that a matcher compares contents and order
  // instead of addresses.
  static std::vector<Paid> IdsAndCounts(const ItemList& items) {
    std::vector<Paid> paid;
    for (const ItemPtr& item : items) paid.emplace_back(item->ConfigId, item->Count);
    return paid;
  }

  // Takes the row by value and overwrites its id, group, last map and dates, so callers set
  // nothing but the rates. The id 7 is the key under which the tests read PityRecord, and the last
  // map 2000 lies beyond the maps they use.
  static void UseLimitedDrop(DropLimitConfig row) {
    row.Id = 7;
    row.DropId = kOres;
    row.EndMapId = 2000;
    row.StartDate = "2000-01-01";
    row.EndDate = "2100-01-01";
    UseRows<DropLimitConfigCategory>({row});
  }

  // The number of the first kill that pays the limited drop; 0 if none of 50 does.
  static int KillsUntilDrop(double modelRise = 1, int mapId = 1000) {
    for (int kills = 1; kills <= 50; ++kills) {
      // One call stands for one kill, and the loop stops at the first that pays. A second call to
      // this method therefore starts with whatever the paying kill left in the pity record.
      if (!DropLimitHelper::Build(0, mapId, 1, modelRise, 0, 1).empty()) return kills;
    }
    return 0;
  }
};

TEST_F(Drops, EachGroupRollsItsOwnChance) {
  const auto& groups = DropConfigCategory::Instance();
  // The stones are certain and the ores have no chance. The third group is certain too, but its
  // item list is empty, so it adds nothing to the result.
  const DropChances chances{
      {1, &groups.Get(kStones)}, {0, &groups.Get(kOres)}, {1, &groups.Get(kNothing)}};
  EXPECT_THAT(IdsAndCounts(DropHelper::BuildDropItem(chances)), ElementsAre(Paid{kStone, 5}));
}

TEST_F(Drops, AScheduleMergesOnlyStacksAndSkipsItsEmptyWaves) {
  // The two stone groups of 5 merge into one stack of 10, while the two swords stay separate
  // pieces. The entries -1 and 0 are waves without a drop. The merged stack is expected after the
  // swords, although stones come first in the schedule.
  const std::vector schedule{kStones, -1, kSwords, kStones, 0, kSwords};
  EXPECT_THAT(IdsAndCounts(DropHelper::BuildDropItem(schedule)),
              ElementsAre(Paid{kSword, 1}, Paid{kSword, 1}, Paid{kStone, 10}));
}

TEST_F(Drops, PityGatesImprovesOrGuaranteesALimitedDrop) {
  // Each row has to pay at exactly the twelfth kill. The first is shut until then and certain
  // afterwards, the second is nearly hopeless but guaranteed at 12, and the third must have
  // improved from one in 12 to its floor of one in 1 by then.
  for (const DropLimitConfig& row : {DropLimitConfig{.StartRate = 12, .Rate = 1},
                                     {.Rate = kLongOdds, .EndRate = 12},
                                     {.StartRate = 12, .Rate = 12, .MinRate = 1}}) {
    UseLimitedDrop(row);
    // Read before the two loops: each payout moves the seed by one, so two payouts give seed + 2,
    // however many kills missed.
    const int seed = Player().PityRecord(7).Seed;
    EXPECT_EQ(KillsUntilDrop(), 12);
    EXPECT_EQ(KillsUntilDrop(), 12);
    EXPECT_EQ(Player().PityRecord(7).Seed, seed + 2);
  }
  // With no start, end or minimum rate there is no pity to keep, so 50 misses leave the counter at
  // 0.
  UseLimitedDrop({.Rate = kLongOdds});
  EXPECT_EQ(KillsUntilDrop(), 0);
  EXPECT_EQ(Player().PityRecord(7).Number, 0);
}

TEST_F(Drops, LateMapsCapTheMonstersMultiplier) {
  UseLimitedDrop({.Rate = kLongOdds});
  // The multiplier equals the odds, so one in 2,000,000,000 becomes a certainty on map 1104. On
  // map 1105 the cap keeps the multiplier far below that, and 50 kills pay nothing.
  EXPECT_EQ(KillsUntilDrop(kLongOdds, 1104), 1);
  EXPECT_EQ(KillsUntilDrop(kLongOdds, 1105), 0);
}

TEST_F(Drops, TheFestiveDropComesInItsWindowAndOnSundays) {
  UseRows<DropLimitConfigCategory>(
      {{.Id = 1, .DropId = kStones, .Rate = 1, .StartDate = "2025-06-10", .EndDate = "2025-06-12"},
       {.Id = 2, .DropId = kOres, .Rate = 1}});
  // The 11th lies inside the window of row 1 and 15 June 2025 is a Sunday, so both give the stone.
  // The 14th and 16th are neither, and the ore of the undated row comes first.
  for (const auto& [day, itemId] : {std::pair{11, kStone}, {14, kOre}, {15, kStone}, {16, kOre}}) {
    Clock().SetLocalTime({2025, 6, day, 12});
    EXPECT_EQ(DropLimitHelper::BuildJieRi(1).at(0)->ConfigId, itemId) << day;
  }
}

TEST_F(Drops, RoundFloorsOfTheTowersPayMore) {
  std::vector<EquipConfig> specials;
  // All four ids leave 1 when divided by 100, so the check on the third piece holds whichever of
  // them is rolled.
  for (const int id : {101, 201, 301, 401}) specials.push_back({.Id = id, .Part = 11});
  AddRows<EquipConfigCategory>(specials);
  const ItemList pieces = DropHelper::TowerEquip(60000, 10);
  // An assertion rather than an expectation, because the lines below index into the list.
  ASSERT_EQ(pieces.size(), 4U);
  EXPECT_EQ(pieces[0]->GetQuality(), 5);
  EXPECT_EQ(pieces[1]->GetQuality(), 4);
  EXPECT_EQ(pieces[2]->ConfigId % 100, 1);
  EXPECT_THAT(DropHelper::TowerEquip(31, 10), IsEmpty());
  EXPECT_THAT(DropHelper::TowerEquip(30, 20), IsEmpty());

  const BabelConfig babel{1, 1, 999, 5, kOre, 1, 5, kOre, 10, 5, kStone, 100};
  // Floor 90 pays as a multiple of 10. Floor 900 is a multiple of both 10 and 100, and the larger
  // step decides, so it gives the stones.
  EXPECT_THAT(IdsAndCounts({babel.BuildItem(9), babel.BuildItem(90), babel.BuildItem(900)}),
              ElementsAre(Paid{kOre, 1}, Paid{kOre, 10}, Paid{kStone, 100}));
}

TEST_F(Drops, TheMineStepsItsSeedPerOreAndPaysNothingWhereNoOreIsOpen) {
  UseRows<ArtifactConfigCategory>({{.Id = 1,
                                    .Type = static_cast<int>(ArtifactType::MineCount),
                                    .AttrValue = 10,
                                    .MaxCount = 1}});
  Player().ArtifactData[1].Data = 1;
  // The allowance is asked of the player instead of written as a number, so the totals below
  // follow it. It must be above 0 because the share is divided by it.
  const int allowance = Player().GetLimitMineCount();
  ASSERT_GT(allowance, 0);

  UseRows<MineConfigCategory>({{.Id = 1, .Rate = 3}, {.Id = 2, .Rate = 2}, {3, 1, 0, "", 900}});
  int seed = 1;
  const auto ores = MineConfigCategory::Instance().BuildMetal(seed, 1000);
  // The seed is passed by reference and moves one step per ore. From 1, with an allowance of 10
  // for example, it would end at 10001.
  EXPECT_EQ(seed, 1 + 1000 * allowance);
  EXPECT_EQ(ores.at(1) + ores.at(2), 1000 * allowance);
  // Rates of 3 and 2 are expected to give ore 1 in four of five draws, not three of five. The 0.03
  // leaves room for random spread.
  EXPECT_NEAR(ores.at(1) / (1000.0 * allowance), 0.8, 0.03);

  // The sole row asks for one level more than the player has, so the result is an empty map rather
  // than an ore with a count of 0.
  UseRows<MineConfigCategory>({{.Id = 1, .RequireLevel = allowance + 1, .Rate = 3}});
  EXPECT_THAT(MineConfigCategory::Instance().BuildMetal(seed, 5), IsEmpty());
}

}  // namespace
}  // namespace idle
