/*
 * Checks the damage formula, the estimate of hits to kill and the dodge rolls in DamageHelper. The
 * first tests need no units: Store turns short lists of attributes into the two sides, and the
 * panel of the basic attack supplies the skill. The dodge test places two dummies and judges by
 * how often a blow lands.
 */
#include "battle/Arena.h"
#include "battle/DamageHelper.h"
#include "skills/SkillPanel.h"

namespace idle {
namespace {

using enum AttributeEnum;
using Values = std::vector<std::pair<AttributeEnum, double>>;

// Writes every value under the same source, so a type listed twice ends with its last value.
AttributeBonus Store(const Values& values) {
  AttributeBonus store;
  for (const auto& [type, value] : values) store.SetAttr(type, AttributeFrom::Test, value);
  return store;
}

class Damage : public Arena {
 protected:
  // Built after Arena's constructor, which adds the row for this id.
  SkillPanelPtr strike = GearedPanel(NewSkill(kBasicAttackId, 0));
};

TEST_F(Damage, FollowsEveryFactorOfBothSides) {
  // The results can be worked out by hand. A defence of 200 counts as 600, and 600 * 600 / (600 +
  // 600) = 300. Toughness 5 divides by 1 + 5, which leaves 100, and parry 2 divides by 3, which
  // leaves 200. Mastery gives 600 * 1.5 + 7 = 907. A critical hit adds half, plus 30 and minus 10
  // percent: 600 * 1.7 = 1020.
  const struct {
    const char* what;
    Values attacker;  // on top of an attack of 600
    Values target;
    double damage;
  } cases[] = {
      {"plain", {}, {}, 600},
      {"defence counts three times", {}, {{Def, 200}}, 300},
      {"defence rate", {}, {{Def, 100}, {DefendRate, 1}}, 300},
      {"no more than all defence is ignored", {{DefIgnore, 150}}, {{Def, 200}}, 600},
      {"final attack", {{AurasAttrIncrea, 50}}, {}, 900},
      {"toughness", {}, {{Strong, 5}}, 100},
      {"shattered toughness", {{Shatter, 400}}, {{Strong, 5}}, 300},
      {"pierced toughness", {{Relic4, 1}, {Miss, 5}}, {{Strong, 5}}, 300},
      {"parry", {}, {{Parry, 2}}, 200},
      {"mastery", {{WarriorSkillPercent, 50}, {WarriorSkillDamage, 7}}, {}, 907},
      {"another role's mastery", {{MageSkillPercent, 50}}, {}, 600},
      {"critical", {{CritRate, 100}, {CritDamage, 30}}, {{CritDamageResist, 10}}, 1020},
      {"a critical hit is never weaker", {{CritRate, 100}}, {{CritDamageResist, 500}}, 600},
      {"resisted critical chance", {{CritRate, 100}}, {{CritRateResist, 100}}, 600},
      {"excess critical chance", {{CritRate, 130}, {RealCritRate, 1}}, {}, 1170},
      {"resistance leaves a twentieth", {{DamageIncrea, 10}}, {{DamageResist, 900}}, 30},
      {"final increase", {{AurasDamageIncrea, 60}}, {{AurasDamageResist, 10}}, 900},
      {"rises", {{SkillPhyDamage, 20}, {SkillAllDamage, 30}, {PhyDamage, 100}}, {}, 1800},
      {"multipliers", {{MulDamageIncrea, 200}}, {{MulDamageResist, 90}}, 180},
      {"vulnerable", {}, {{ExtraDamage, 25}}, 750},
      {"luck", {{Lucky, 5}, {LuckyHit, 2}}, {}, 990},
      {"accuracy relic", {{Relic3, 2}, {Accuracy, 10}}, {}, 720},
      {"protection", {}, {{Protect, 90}}, 60},
      {"full protection", {}, {{Protect, 120}}, 1},
      {"no attack and no defence", {{PhyAtt, 0}, {WarriorSkillDamage, 7}}, {}, 7},
  };
  for (const auto& each : cases) {
    // The attack of 600 goes in first so that a case can replace it: the last one sets PhyAtt to 0
    // and keeps just the flat 7.
    Values attacker{{PhyAtt, 600}};
    attacker.insert(attacker.end(), each.attacker.begin(), each.attacker.end());
    EXPECT_NEAR(DamageHelper::CalcDamage(Store(attacker), Store(each.target), *strike).Damage,
                each.damage, 1e-6)
        << each.what;
  }
}

TEST_F(Damage, SurvivesADefenceThatDwarfsTheAttack) {
  const auto hit =
      DamageHelper::CalcDamage(Store({{PhyAtt, 3e100}}), Store({{Def, 1e150}}), *strike);
  // With a = 3e100 and d = 1e150, a * a / (a + 3 * d) is about 9e200 / 3e150 = 3e50. Dividing by
  // that makes the tolerance relative.
  EXPECT_NEAR(hit.Damage / 3e50, 1, 1e-9);
}

TEST_F(Damage, ExtraDamageComesFromHitPointsAndIsParried) {
  const auto hit = DamageHelper::CalcDamage(Store({{PhyAtt, 1}, {HP, 500}, {RealHpDamage, 2}}),
                                            Store({{Parry, 3}}), *strike);
  // Twice the 500 hit points is 1000, and parry 3 divides it by 1 + 3.
  EXPECT_EQ(hit.ExtendDamage, 250);
}

TEST_F(Damage, HitsToKillStayWithinTheirBounds) {
  const auto hits = [&](double attack, double hp) {
    return DamageHelper::CalcAttackRound(Store({{PhyAtt, attack}}), Store({{HP, hp}}), *strike);
  };
  // 10 / 3 is not rounded up, 1 / 5 is lifted to one hit, and the last estimate stops at its upper
  // bound.
  EXPECT_EQ(hits(3, 10), 3);
  EXPECT_EQ(hits(5, 1), 1);
  EXPECT_EQ(hits(1, 1e30), 9'999'999);
}

TEST_F(Damage, NoDodgeIsCertain) {
  const Dummy& attacker = Ally({0, 0});
  Dummy& target = Enemy({0, 1});
  target.SetStats({{Miss, 400}, {Miss2, 500}});
  int landed = 0;
  int passedSecondDodge = 0;
  for (int roll = 0; roll < 2000; ++roll) {
    landed += DamageHelper::IsMiss(attacker, target, 0) ? 0 : 1;
    passedSecondDodge += DamageHelper::IsMiss2(attacker, target) ? 0 : 1;
    // A third argument as high as the target's Miss takes the dodge away entirely, so not one roll
    // may miss.
    ASSERT_FALSE(DamageHelper::IsMiss(attacker, target, 400));
  }
  // About a fifth of the blows still land against a Miss of 400, and about 90 in 2000 pass the
  // second dodge. The margins are some four standard deviations or more, so chance hardly fails
  // the test.
  EXPECT_NEAR(landed, 400, 70);
  EXPECT_NEAR(passedSecondDodge, 90, 45);
}

}  // namespace
}  // namespace idle
