/*
 * Checks how AttributeBonus turns values stored per attribute and key into totals. StoreOf builds
 * a filled store in one expression, and the tests compare its totals, its power and the effect of
 * buffs and skills with numbers worked out by hand. Each test makes its own stores, so no state
 * passes between them.
 */
#include "profile/AttributeBonus.h"

#include <gtest/gtest.h>

#include "config/tables/modes/DefendTables.h"

namespace idle {
namespace {

using enum AttributeEnum;

AttributeBonus StoreOf(std::initializer_list<std::pair<AttributeEnum, double>> values) {
  AttributeBonus store;
  int key = 0;
  // Every value gets a fresh key, so an attribute listed twice keeps both values instead of the
  // second replacing the first.
  for (const auto& [type, value] : values) store.SetAttr(type, ++key, value);
  return store;
}

// HP runs 1000 x 2 x 1.2 x 2 x 2 = 9600: the two HpIncrea values are summed first, while each
// MulHp is a factor of its own. Resists multiply what still gets through, so 50 and 50 leave a
// quarter and give 75.
TEST(Attributes, EachTotalFollowsItsOwnRule) {
  const struct {
    AttributeBonus store;
    AttributeEnum type;
    double total;
  } cases[] = {
      {{}, PhyDamage, 0},
      {StoreOf(
           {{HP, 1000}, {HpIncrea, 50}, {HpIncrea, 50}, {PanelHp, 20}, {MulHp, 100}, {MulHp, 100}}),
       HP, 9600},
      {StoreOf({{MagicAtt, 10},
                {AttIncrea, 50},
                {MagicAttIncrea, 50},
                {PhyAttIncrea, 900},
                {MulAttr, 100},
                {MulAttrMagic, 50}}),
       MagicAtt, 60},
      {StoreOf({{SecondExp, 10}, {ExpIncrea, 100}, {ExpFinal, 100}}), SecondExp, 20},
      {StoreOf({{ExpIncrea, 100}, {ExpFinal, 100}}), ExpIncrea, 200},
      {StoreOf({{PhyDamage, 50}, {MulPhyDamageRise, 100}}), PhyDamage, 200},
      {StoreOf({{Strong, 4}, {StrongMul, 50}}), Strong, 6},
      {StoreOf({{Shatter, 100}, {Shatter, 100}}), Shatter, 300},
      {StoreOf({{MulDamageResist, 50}, {MulDamageResist, 50}}), MulDamageResist, 75},
      {StoreOf({{MulDamageResist, 90}}), MulDamageResist, 70},
      {StoreOf({{MulDamageResist, 90}, {RealMulDamageResist, 1}}), MulDamageResist, 76},
  };
  for (const auto& [store, type, total] : cases) {
    EXPECT_NEAR(store.GetTotalAttrDouble(type), total, 1e-9) << static_cast<int>(type);
  }
}

TEST(Attributes, AKeyHoldsOneValueAndLeavesNoTrace) {
  AttributeBonus store;
  store.SetAttr(Lucky, AttributeFrom::Card, 1e30);
  // The extra argument makes this a separate entry, so the total is 7 + 2. A running sum would
  // lose the 2, since 1e30 + 2 is still 1e30 in a double.
  store.SetAttr(Lucky, AttributeFrom::Card, 1, 2);
  store.SetAttr(Lucky, AttributeFrom::Card, 7);
  EXPECT_EQ(store.GetTotalAttrDouble(Lucky), 9);

  store.SetAttr(MulHp, 1, 15);
  // A value of -100 makes the factor zero, which no later division could undo; the total has to
  // come from the values now held.
  store.SetAttr(MulHp, 2, -100);
  store.SetAttr(MulHp, 2, 0);
  EXPECT_EQ(store.GetTotalAttr(MulHp), 15);
}

TEST(Attributes, BuffsAndSkillsCountOnlyWhenAskedFor) {
  AttributeBonus store = StoreOf({{Def, 100}, {RealMulDamageResist, 1}});
  const DefendBuffConfig defence{.AttrId = static_cast<int>(DefIncrea), .AttrValue = 50};
  const DefendBuffConfig resist{.AttrId = static_cast<int>(MulDamageResist), .AttrValue = 90};
  const DefendBuffConfig unknown{.AttrId = 777, .AttrValue = 1};
  store.SetBuffList({&defence, &defence, &resist, &unknown});
  store.SetSkillAttr(Def, 1001, 10);
  // The skill adds to the base and the two equal buffs both count: (100 + 10) x (1 + 0.5 + 0.5) =
  // 220. The buff with the unknown id is skipped, whereas SetAttr throws for such a type.
  EXPECT_EQ(store.GetTotalAttr(Def), 220);
  EXPECT_EQ(store.GetTotalAttrDouble(Def, false), 100);
  EXPECT_NEAR(store.CalMulDamageResist(true), 70, 1e-9);

  store.SetBuffList({});
  EXPECT_EQ(store.GetTotalAttr(Def), 110);
}

TEST(Attributes, ExtremeTotalsStayUsable) {
  EXPECT_EQ(StoreOf({{HP, 1e190}}).GetTotalAttr(HP), INT64_MAX);
  EXPECT_EQ(StoreOf({{Speed, -2.9}}).GetTotalAttr(Speed), -2);

  AttributeBonus store;
  // 0.3 to the hundredth power vanishes beside 1 in a double, so without a bound the total would
  // round to exactly 100.
  for (int key = 0; key < 100; ++key) store.SetAttr(MulDamageResist, key, 70);
  EXPECT_LT(store.GetTotalAttrDouble(MulDamageResist), 100);
  EXPECT_THROW(store.SetAttr(AttributeEnum{777}, 1, 1), std::out_of_range);
  EXPECT_THROW(store.GetTotalAttr(AttributeEnum{-99}), std::out_of_range);
}

TEST(Attributes, PowerTakesTheRiseOfTheBestAttackAndTheEarlierOfEquals) {
  const auto power = [](double magic) {
    return StoreOf({{PhyAtt, 200}, {MagicAtt, magic}, {PhyDamage, 100}, {HP, 100}, {Def, 10}})
        .GetPower();
  };
  const double defence = (10 + 30) * 2 * 2;
  EXPECT_DOUBLE_EQ(power(200), (200 * 2 + defence) / 20);
  // One more point of magic attack lowers the power from 28 to 18.05, because PhyDamage raises
  // only the physical attack.
  EXPECT_DOUBLE_EQ(power(201), (201 + defence) / 20);
}

}  // namespace
}  // namespace idle
