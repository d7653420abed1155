/*
 * Checks how a SkillPanel works out its final numbers from the skill row, the level, runes, suits,
 * divine parts, the rule and the pet rate. The fixture holds these inputs as fields, which a test
 * changes before Build turns them into a fresh panel. Most tests replace the config tables they
 * depend on with a few small rows, so the expected values can be worked out by hand. The last test
 * covers the picking of runes and suits for monsters.
 */
#include "config/tables/combat/RuneTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "items/SkillSuitHelper.h"
#include "profile/SkillData.h"
#include "skills/SkillArena.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

class SkillNumbers : public SkillArena {
 protected:
  SkillNumbers() {
    row.Damage = 50;
    row.LevelDamage = 10;
    row.LevelPercent = 5;
    row.CD = 3;
    // Without a divine row a skill ignores its parts, so the tests start from plain numbers until
    // they add one.
    UseRows<SkillDivineAttrConfigCategory>({});
  }

  SkillPanel Build(int level, RuleType rule = RuleType::Normal, int petRate = 0) {
    // The row is put into the table on each call, so changes made to it between two builds take
    // effect.
    AddRows<SkillConfigCategory>({row});
    const SkillDataPtr record = Record(row.Id, divineLevel);
    record->MagicLevel.Data = level;
    return {record, runes, suits, isPlayer, rule, petRate};
  }

  SkillConfig row = AttackRow();
  std::vector<SkillRune> runes;
  std::vector<SkillSuit> suits;
  int divineLevel = 0;
  bool isPlayer = true;
};

TEST_F(SkillNumbers, GrowWithTheLevelAndThePetRaisesDamageOnlyAboveLayerTen) {
  // The row's values belong to level 1, so level 0 lies one step below: 50 - 10 and 100 - 5.
  EXPECT_EQ(Build(0).Damage, 40);
  EXPECT_EQ(Build(0).Percent, 95);

  row.SkillLayer = 10;
  // Level 3 gives 50 + 2 * 10 = 70 damage and 100 + 2 * 5 = 110 percent. The pet's 25 percent
  // lifts the latter to 137.5 on layer 10 too, but turns 70 into 87.5 only from layer 11.
  EXPECT_EQ(Build(3, RuleType::Normal, 25).Damage, 70);
  EXPECT_EQ(Build(3, RuleType::Normal, 25).Percent, 137.5);
  row.SkillLayer = 11;
  EXPECT_EQ(Build(3, RuleType::Normal, 25).Damage, 87.5);
}

TEST_F(SkillNumbers, RunesCountUpToTheirCapAndOnlyAPlayerGetsTheRingAndTheTexts) {
  UseRows<SkillRuneConfigCategory>(
      {{.Id = 1, .SkillId = kSkill, .Max = 2, .CD = 2, .Percent = 10, .Damage = 1, .AttrIncrea = 7},
       {.Id = 2, .SkillId = kSkill, .Max = 1}});
  UseRows<SkillSuitConfigCategory>({{.Id = 5, .SkillId = kSkill, .CD = 1, .EnemyMax = 2}});
  UseRows<RingConfigCategory>({{.Id = 1, .SkillId = kSkill, .RiseSkillLevel = 4}});
  Player().AddRingLevel(1);
  // Nine copies are owned, but Max lets two count.
  runes.emplace_back(1, 9);
  suits.emplace_back(5);
  row.Des = "{0}名{1}%+{5}";

  const SkillPanel panel = Build(3);
  // The ring adds 4 to level 3. The cooldown of 3 loses 2 * 2 to the runes and 1 to the suit, and
  // stops at 0 instead of going negative.
  EXPECT_EQ(panel.Level, 7);
  EXPECT_EQ(panel.CD, 0);
  // This bonus counts once, although two copies of the rune are in force.
  EXPECT_EQ(panel.AttrIncrea, 7);
  // The first number is 1 target plus 2 from the suit. The second is 100 + 6 * 5 for level 7, plus
  // 2 * 10 from the runes.
  EXPECT_EQ(panel.Desc, "3名150%+116");
  // A rune of this skill that the player lacks is still listed, with a count of 0.
  EXPECT_THAT(panel.RuneTextList, ElementsAre(Pair(1, 2), Pair(2, 0)));
  EXPECT_THAT(panel.SuitTextList, ElementsAre(Pair(5, 1)));

  isPlayer = false;
  const SkillPanel monsters = Build(3);
  EXPECT_EQ(monsters.Level, 3);
  EXPECT_EQ(monsters.Desc, "");
  EXPECT_TRUE(monsters.RuneTextList.empty());
}

TEST_F(SkillNumbers, ASuitCanBringAnEffectButARuneOnlyStrengthensOne) {
  UseRows<EffectConfigCategory>({{.Id = 7, .Des = "{0}%叠{1}层{2}秒"},
                                 {.Id = 8},
                                 {.Id = 9},
                                 {.Id = 10, .LevelRise = 1},
                                 {.Id = 500}});
  UseRows<SkillRuneConfigCategory>({{.Id = 1, .Max = 5, .Percent = 3, .EffectId = 7},
                                    {.Id = 2, .Max = 5, .Percent = 3, .EffectId = 9}});
  UseRows<SkillSuitConfigCategory>({{.Id = 1, .Duration = 2, .EnemyMax = 1, .EffectId = 7},
                                    {.Id = 2, .Duration = 4, .Percent = 30, .EffectId = 8}});
  runes = {SkillRune(1, 2), SkillRune(2, 1)};
  suits = {SkillSuit(1), SkillSuit(2)};
  row.Duration = 6;
  // Fields are effect id, seconds, layers and percent. Effect 500 gets no entry in the list; it
  // shows up as DefinitelyCrit instead.
  row.EffectList = {"7,3,1,10", "500,0,0,0", "10,1,1,5"};

  const SkillPanel panel = Build(1);
  // Entries keep the order in which they were added, not that of their ids. Effect 8 comes from
  // its suit alone, while 9 is absent because only a rune names it.
  ASSERT_THAT(panel.EffectIdList, ElementsAre(Key(7), Key(10), Key(8)));
  // Effect 7 has 10 + 2 * 3 percent, 1 + 1 layers and 3 + 2 seconds.
  EXPECT_EQ(panel.Desc, ",16%叠2层5秒");
  EXPECT_EQ(panel.EffectIdList.at(7).FromId, 400070);
  EXPECT_EQ(panel.EffectIdList.at(8).Percent, 30);
  // With LevelRise the skill's own values are added: 5 + 100 percent and 1 + 6 seconds.
  EXPECT_EQ(panel.EffectIdList.at(10).Percent, 105);
  EXPECT_EQ(panel.EffectIdList.at(10).Duration, 7);
  // The percent of a rune or suit that names an effect goes to that effect, so the skill stays at
  // 100.
  EXPECT_EQ(panel.Percent, 100);
  EXPECT_TRUE(panel.DefinitelyCrit);

  // An entry with too few fields is refused rather than filled up with defaults.
  row.EffectList = {"7,3"};
  EXPECT_THROW(Build(1), std::invalid_argument);
}

TEST_F(SkillNumbers, TheMythModeDividesThePowerAndTheDivineParts) {
  UseRows<SkillDivineConfigCategory>({{.Id = 1, .SkillAttrId = 1, .SkillAttrValue = 25},
                                      {.Id = 2, .SkillAttrId = 2, .SkillAttrValue = 5},
                                      {.Id = 3, .SkillAttrId = 3, .SkillAttrValue = 9}});
  divineLevel = 2;
  EXPECT_EQ(Build(1).Percent, 100) << "a skill without a divine row ignores its parts";

  UseRows<SkillDivineAttrConfigCategory>({{.Id = 1, .SkillId = kSkill, .PercentRate = 4}});
  const SkillPanel plain = Build(1);
  // The parts count even while the skill's own divine level is 0: at level 2 they add 2 * 25, 2 *
  // 5 and 2 * 9.
  EXPECT_EQ(plain.DivineLevel, 0);
  EXPECT_EQ(plain.Percent, 150);
  EXPECT_EQ(plain.AttrIncrea, 10);
  EXPECT_EQ(plain.FinalIncrea, 18);

  EXPECT_EQ(Build(1, RuleType::Myth).Damage, 50) << "a missing rate divides by 1";
  row.MythRate = 4;
  const SkillPanel myth = Build(1, RuleType::Myth);
  EXPECT_EQ(myth.Damage, 12.5);
  // The parts' 50 becomes 12 through PercentRate 4, and (100 + 12) / 4 is 28. Likewise 18 / 4 is
  // cut to 4.
  EXPECT_EQ(myth.Percent, 28);
  EXPECT_EQ(myth.FinalIncrea, 4);
}

TEST_F(SkillNumbers, SomeSkillsGainEffectsOrChanceOnceDivine) {
  UseRows<EffectConfigCategory>({{.Id = 18}, {.Id = 22}, {.Id = 25}, {.Id = 28}, {.Id = 31}});
  EXPECT_EQ(DivinePanel(AttackRow(1010), 2, 0, 15)->Rate, 30);
  EXPECT_EQ(DivinePanel(AttackRow(1005), 2, 0, 15)->EffectIdList.at(18).Percent, 30);

  const SkillPanelPtr stealth = DivinePanel(AttackRow(3008), 1, 0, 15);
  // The first key is 22 * 10000 + 3008, which joins effect and skill id; the other three are plain
  // effect ids.
  ASSERT_THAT(stealth->EffectIdList, ElementsAre(Key(223008), Key(25), Key(28), Key(31)));
  const EffectData& first = stealth->EffectIdList.at(223008);
  EXPECT_EQ(first.Config->Id, 22);
  EXPECT_EQ(first.FromId, 3008);
  EXPECT_EQ(first.Percent, 7);
}

TEST_F(SkillNumbers, AMonsterGetsTheOrdinaryRunesAndSuitsOfItsSkillByAscendingId) {
  UseRows<SkillRuneConfigCategory>({{.Id = 3, .Type = 1, .SkillId = kSkill, .Max = 2},
                                    {.Id = 2, .Type = 2, .SkillId = kSkill, .Max = 9},
                                    {.Id = 1, .Type = 1, .SkillId = kSkill, .Max = 9}});
  // Type 2 is left out, and each rune gets the requested 4 or its Max if that is lower: 4 for id
  // 1, 2 for id 3.
  EXPECT_THAT(SkillRuneConfigCategory::Instance().GetAllRune(kSkill, 4),
              ElementsAre(testing::Field(&SkillRune::AvailableQuantity, 4),
                          testing::Field(&SkillRune::AvailableQuantity, 2)));

  UseRows<SkillSuitConfigCategory>({{.Id = 503, .Type = 1, .SkillId = kSkill, .Dis = 3},
                                    {.Id = 501, .Type = 1, .SkillId = kSkill, .Dis = 1},
                                    {.Id = 502, .Type = 1, .SkillId = kSkill, .Dis = 2}});
  const auto reaching = [](int dis) { return testing::Field(&SkillSuit::Dis, dis); };
  EXPECT_THAT(SkillSuitHelper::GetAllSuit(kSkill, 2), ElementsAre(reaching(1), reaching(2)));
  // The excluded id is skipped, and asking for more suits than remain simply returns those that
  // are left.
  EXPECT_THAT(SkillSuitHelper::GetAllSuit(kSkill, 5, {501}), ElementsAre(reaching(2), reaching(3)));
}

}  // namespace
}  // namespace idle
