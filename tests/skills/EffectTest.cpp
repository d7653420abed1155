/*
 * Steps timed effects by hand on a single unit and checks what they do to its attributes, hit
 * points and pause state. The fixture swaps in a small effect table whose row ids are the Id
 * values, so a test picks an effect by name and sets its strength, duration and layers itself.
 * Effects start through AddEffect, or through RunEffect for one-shots, and then run as DoEffect is
 * called.
 */
#include "skills/Effect.h"

#include "skills/SkillArena.h"

namespace idle {
namespace {

using testing::ElementsAre;

class TimedEffects : public SkillArena {
 protected:
  enum Id { kLuck = 1, kSlowLuck, kVigour, kBleed, kRot, kMend, kDaze };

  TimedEffects() {
    constexpr int luck = static_cast<int>(AttributeEnum::Lucky);
    constexpr int hp = static_cast<int>(AttributeEnum::HP);
    constexpr int maxHp = static_cast<int>(AttributeEnum::PanelHp);
    UseRows<EffectConfigCategory>({
        {.Id = kLuck,
         .Type = 1,
         .CalType = 1,
         .SourceAttr = -2,
         .TargetAttr = luck,
         .ExpertRise = 3},
        {.Id = kSlowLuck,
         .Type = 1,
         .CalType = -1,
         .SourceAttr = -2,
         .RunType = 1,
         .TargetAttr = luck},
        {.Id = kVigour, .Type = 1, .CalType = 1, .SourceAttr = -2, .TargetAttr = maxHp},
        {.Id = kBleed, .Type = 2, .CalType = -1, .SourceAttr = -1, .RunType = 1},
        {.Id = kRot, .Type = 2, .CalType = -1, .SourceAttr = 0},
        {.Id = kMend, .Type = 2, .CalType = 1, .SourceAttr = hp},
        {.Id = kDaze, .Name = "眩晕", .Type = 3},
    });
  }

  void Add(Id id, double percent, int seconds, int layers = 1, double damage = 0,
           int rolePercent = 0) {
    unit.AddEffect(unit, EffectData(id, SkillPanel::GetFromId(id), percent, 0, seconds, layers),
                   damage, rolePercent);
  }
  void Pass(int seconds) {
    // A quarter is exact in binary floating point, so four steps add up to precisely one second.
    for (int quarter = 0; quarter < 4 * seconds; ++quarter) unit.DoEffect(0.25);
  }
  double Luck() const { return unit.Total(AttributeEnum::Lucky); }

  Fighter& unit = Foe({0, 0});
};

TEST_F(TimedEffects, AnAttributeHoldsItsValueUntilTheDurationIsOver) {
  // ExpertRise adds 3 * 150 / 100 for the role percent, and the fraction is dropped: 10 + 4 = 14.
  Add(kLuck, 10, 3, 1, 0, 150);
  EXPECT_EQ(Luck(), 14);
  Pass(2);
  EXPECT_EQ(Luck(), 14);
  Pass(1);
  EXPECT_EQ(Luck(), 0);

  // RunType 1 holds this attribute back for a second, whereas kLuck counts at once.
  Add(kSlowLuck, 10, 3);
  EXPECT_EQ(Luck(), 0);
  Pass(1);
  EXPECT_EQ(Luck(), -10);
}

TEST_F(TimedEffects, AOneShotAttributeKeepsItsValueAndASecondOneReplacesIt) {
  const auto oneShot = [&](Id id, double percent) {
    unit.RunEffect(unit, EffectData(id, SkillPanel::GetFromId(id), percent, 0, 0, 1), 0, 0);
  };
  oneShot(kLuck, 10);
  oneShot(kVigour, 100);
  Pass(5);
  EXPECT_EQ(Luck(), 10);
  EXPECT_EQ(unit.MaxHP(), 2 * Fighter::kHp);

  // The new value takes the place of the old one: 4, not 14.
  oneShot(kLuck, 4);
  EXPECT_EQ(Luck(), 4);
}

TEST_F(TimedEffects, AKeptAttributeThatEndsOnItsFirstRunLeavesNothingBehind) {
  Add(kSlowLuck, 7, 1);
  unit.DoEffect(1.2F);
  EXPECT_EQ(Luck(), 0);
}

TEST_F(TimedEffects, AFullStackDropsItsOldestLayer) {
  // With room for two layers, the 100 pushes out the 1, which leaves 10 + 100.
  for (const int size : {1, 10, 100}) Add(kLuck, size, 9, 2);
  EXPECT_EQ(Luck(), 110);
}

TEST_F(TimedEffects, AMaximumHpBonusLastsAsLongAsAnyOfItsLayers) {
  // HP keeps its share of the maximum: half of 1e6 becomes half of 2e6, and shrinks back when the
  // bonus ends.
  unit.SetHP(Fighter::kHp / 2);
  Add(kVigour, 100, 3, 2);
  EXPECT_EQ(unit.HP, Fighter::kHp);
  Pass(2);
  Add(kVigour, 100, 3, 2);
  // Four seconds in, the first layer is over but the second still has one second left.
  Pass(2);
  EXPECT_EQ(unit.MaxHP(), 2 * Fighter::kHp);
  Pass(1);
  EXPECT_EQ(unit.MaxHP(), Fighter::kHp);
  EXPECT_EQ(unit.HP, Fighter::kHp / 2);
}

TEST_F(TimedEffects, HarmAndHealingComeOnceASecondFromTheirSource) {
  Add(kBleed, 20, 2, 1, 100);
  Pass(9);
  EXPECT_THAT(unit.Hits, ElementsAre(100, 100, 100));

  unit.Hits.clear();
  unit.SetHP(1000);
  // Each run takes half of the current HP: 500 of 1000, then 250 of the remaining 500.
  Add(kRot, 50, 1);
  Pass(9);
  EXPECT_THAT(unit.Hits, ElementsAre(500, 250));

  Add(kMend, 1, 1);
  EXPECT_EQ(unit.HP, 250 + Fighter::kHp / 100);
}

TEST_F(TimedEffects, AHoldEndsByItself) {
  Add(kDaze, 0, 2);
  EXPECT_TRUE(unit.GetIsPause());
  Pass(2);
  EXPECT_FALSE(unit.GetIsPause());
}

TEST_F(TimedEffects, ALethalTickCanSetOffTheReviveRingWhichAddsEffectsOfItsOwn) {
  SkillConfig ring = RowOf(SkillType::Shield, SkillIds::kRingRevive);
  ring.Priority = -1;
  ring.CD = 90;
  ring.Percent = 40;
  // An entry reads effect id, seconds, layers, percent: kLuck with 3 and kDaze, both for 5
  // seconds.
  ring.EffectList = {"1,5,1,3", "7,5,1,0"};
  unit.Equip(Panel(ring));
  unit.SetHP(1);
  Add(kBleed, 0, 5, 1, 100);
  Pass(1);
  EXPECT_EQ(unit.HP, 0.4 * Fighter::kHp);
  EXPECT_EQ(Luck(), 3);
}

}  // namespace
}  // namespace idle
