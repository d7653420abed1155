/*
 * Checks the random helpers in two ways: chances by their share of 50,000 tries, and limits by
 * exact values. Share calls a lambda once per try and hands it the number of the try, which the
 * seed test uses as its seed. The tests of the recorded digits pass a cursor by reference, and
 * each draw moves it on, so the order of their calls matters.
 */
#include <climits>
#include <cmath>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "items/random/MathHelper.h"
#include "items/random/RandomHelper.h"
#include "items/random/RandomTableHelper.h"
#include "items/random/Seeds.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {
namespace {

using testing::UnorderedElementsAre;

using Dice = EngineTest;

// For a chance of one half the share then strays by about 0.002 as a standard deviation, so the
// tolerance of 0.008 is rarely exceeded by luck.
constexpr int kRolls = 50'000;

// How often the roll succeeds; it is given the number of the try, from 1.
double Share(const auto& roll) {
  int hits = 0;
  for (int i = 1; i <= kRolls; ++i) hits += roll(i) ? 1 : 0;
  return static_cast<double>(hits) / kRolls;
}

TEST_F(Dice, ChancesComeUpAsOftenAsTheySay) {
  // For rates 5 and 2 the expected share is 19 or 49 out of 99 possible draws, slightly under a
  // fifth and a half. Rate 10 is expected to give a plain tenth.
  for (const auto& [rate, chance] : {std::pair{10.0, 0.1}, {5, 19.0 / 99}, {2, 49.0 / 99}}) {
    EXPECT_NEAR(Share([rate = rate](int) { return RandomHelper::RandomResult(rate); }), chance,
                0.008);
  }
  // Zero, negative and NaN rates have to count as no chance. 1e300 is a valid rate but too rare to
  // come up.
  for (const double never : {0.0, -1.0, std::nan(""), 1e300}) {
    EXPECT_EQ(Share([never](int) { return RandomHelper::RandomResult(never); }), 0);
  }
  // One in 1 is certain, and so is any positive rate below it.
  EXPECT_EQ(Share([](int) { return RandomHelper::RandomResult(1); }), 1);
  EXPECT_EQ(Share([](int) { return RandomHelper::RandomResult(1e-300); }), 1);
  EXPECT_EQ(Share([](int) { return RandomHelper::RandomRate(99); }), 1);
  // 250 percent is a sure 2 with 50 left over, and those 50 of 99 draws raise the result to 3.
  EXPECT_NEAR(Share([](int) { return MathHelper::RandomBurstMul(250) == 3; }), 50.0 / 99, 0.008);
  EXPECT_NEAR(Share([](int) { return RandomHelper::RandomEquipQuality(1, 1) == 1; }), 0.75, 0.008);
  EXPECT_EQ(RandomHelper::RandomEquipQuality(200, 8000), 5);
  EXPECT_EQ(RandomHelper::RandomEquipQuality(199, 8000), 4);
}

TEST_F(Dice, ConsecutiveSeedsGiveEvenAndUnrelatedDraws) {
  // The upper bound is excluded, so the draws are 0 to 9 and a 9 has a chance of one tenth.
  const auto draw = [](int seed) { return RandomHelper::RandomNumber(seed, 0, 10); };
  EXPECT_EQ(Share([&](int seed) { return draw(seed) == draw(seed); }), 1);
  EXPECT_NEAR(Share([&](int seed) { return draw(seed) == 9; }), 0.1, 0.006);
  // Two unrelated draws from ten values agree one time in ten. A clearly higher or lower share
  // would mean that neighbouring seeds are linked.
  EXPECT_NEAR(Share([&](int seed) { return draw(seed) == draw(seed + 1); }), 0.1, 0.006);
  // Equal bounds return that number in spite of the excluded upper bound; reversed bounds throw.
  EXPECT_EQ(RandomHelper::RandomNumber(5, 5), 5);
  EXPECT_THROW(RandomHelper::RandomNumber(6, 5), std::invalid_argument);
  // The largest int must not overflow into a negative seed.
  EXPECT_GT(AppHelper::RefreshDaySeed(INT_MAX), 0);
  EXPECT_EQ(AppHelper::StableHash("a"), 0xe40c292);
}

TEST_F(Dice, WeightedPicksSkipRowsWithoutWeight) {
  // The third number is the weight. Among type 2 the weights are 1, 0 and 3, so row 3 wins 3 of 4
  // picks and row 2 none. The sole row of type 3 has no weight, which gives a null pointer that
  // callers must expect.
  UseRows<SkillRuneConfigCategory>({{1, 2, 1}, {2, 2, 0}, {3, 2, 3}, {4, 3, 0}});
  const auto& runes = SkillRuneConfigCategory::Instance();
  EXPECT_NEAR(Share([&](int) { return runes.Random7(2, 0)->Id == 3; }), 0.75, 0.008);
  EXPECT_EQ(Share([&](int) { return runes.Random7(2, 0)->Id == 2; }), 0);
  EXPECT_EQ(runes.Random7(3, 0), nullptr);
}

TEST_F(Dice, MonstersDrawOnlyTheRoleSkillsOpenToThem) {
  UseRows<SkillConfigCategory>(
      {{1001, 1001, 11}, {1005, 1005, 1}, {2001, 2001, 1}, {2012, 2012, 12}, {4001, 4001, 1}});
  const auto& skills = SkillConfigCategory::Instance();
  // The expected list is as long as the first argument, so all open skills come back and luck
  // affects just their order. Skill 2012 joins at 4000, while 1005 and 4001 stay out of both
  // lists.
  EXPECT_THAT(skills.RandomList(2, 3999), UnorderedElementsAre(1001, 2001));
  EXPECT_THAT(skills.RandomList(3, 4000), UnorderedElementsAre(1001, 2001, 2012));
}

TEST_F(Dice, TheRecordedDigitsAreReadDownTheColumnsAndWrapRound) {
  std::string digits(10'000, '9');
  // The digits form 100 rows of 100, and a digit sits at y * 100 + x. The rest are nines, so a
  // misplaced read shows up at once.
  digits[99 * 100 + 99] = '4';
  digits[99 * 100] = '2';
  digits[200] = '3';
  Files().Write(Files().DataFolder() + "/back/back4.json", digits);
  const auto table = RandomTableHelper::FromDataFolder();

  RandomRecord cursor{.x = 99, .y = 99};
  // A number below 50 takes two digits side by side: 4 in column 99, then 2 in column 0 of the
  // same row after wrapping. The cursor also stood in the last row and column, so it moves on to
  // (0, 0).
  EXPECT_EQ(table.Random(50, cursor), 42);
  // An empty range gives 0 without using a digit, so the cursor stays where it was.
  EXPECT_EQ(table.Random(3, 3, cursor), 0);
  EXPECT_EQ(std::pair(cursor.x, cursor.y), std::pair(0, 0));
  // The nines in rows 0 and 1 are not below 5 and are passed over. Row 2 holds the 3, so the
  // cursor rests on row 3.
  EXPECT_EQ(table.Random(5, cursor), 3);
  EXPECT_EQ(cursor.y, 3);
}

TEST_F(Dice, NoRecordedTableOrCursorCanStallARoll) {
  RandomRecord cursor{.x = INT_MIN, .y = INT_MAX};
  // No run of nines can be mapped into this range, so rereading until one fits would not end. The
  // cursor also starts far outside the grid in both directions.
  const int value = RandomTableHelper(std::string(10'000, '9')).Random(2, 5, cursor);
  EXPECT_TRUE(value >= 2 && value < 5);

  // One text is a digit short and the other holds no digits. Both must draw like the table loaded
  // from the data folder, to which this test has written nothing.
  for (const std::string& malformed : {std::string(9'999, '1'), std::string(10'000, 'x')}) {
    RandomRecord first;
    RandomRecord second;
    EXPECT_EQ(RandomTableHelper(malformed).Random(999'999, first),
              RandomTableHelper::FromDataFolder().Random(999'999, second));
  }
}

TEST_F(Dice, ConversionsHoldForOrdinaryAndForHugeTotals) {
  EXPECT_EQ(MathHelper::ConvertionDropRate(250, 100), 1.75);
  EXPECT_EQ(MathHelper::ConvertionDropRate(INT64_MAX, 100), 999);
  EXPECT_EQ(MathHelper::CalRealResist(100), 79);
  EXPECT_DOUBLE_EQ(MathHelper::CalRealResist(1e190), 100);
  EXPECT_EQ(MathHelper::CalOfflineDropCount(9, 12, 10), 2);
  EXPECT_EQ(MathHelper::CalOfflineDropCount(1e12, 30, 10), 3);
  // Totals beyond the range of the result stop at its maximum instead of overflowing.
  EXPECT_EQ(MathHelper::RandomBurstMul(1e190), INT_MAX);
  // Sums 1 to n, so 5 gives 15. For the huge n the sum would exceed 64 bits and is held at the
  // maximum.
  EXPECT_EQ(MathHelper::GetSequence1(5), 15);
  EXPECT_EQ(MathHelper::GetSequence1(INT64_MAX / 2), INT64_MAX);
}

}  // namespace
}  // namespace idle
