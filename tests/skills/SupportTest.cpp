/*
 * Equips a hero on the arena's grid with heal, escape, stealth, summon and shield skills and
 * checks their effect on units. A test changes the few row fields it depends on, equips the row as
 * a panel and calls Do directly. Advance moves the clock for the stealth, and Heard records events
 * raised on the hero's own bus.
 */
#include "battle/grid/MapData.h"
#include "battle/units/summons/Valet.h"
#include "config/tables/combat/MonsterTables.h"
#include "core/events/UnitEvents.h"
#include "skills/SkillArena.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class SupportSkills : public SkillArena {
 protected:
  SkillState& EquipSummon(int count) {
    UseRows<ValetModelConfigCategory>({{.Id = 1, .FromSkillId = kSkill, .HpRate = 100}});
    SkillConfig row = RowOf(SkillType::Valet);
    row.EnemyMax = count;
    return hero.Equip(Panel(row));
  }

  Fighter& hero = Ally({3, 3});
};

TEST_F(SupportSkills, TheHealGoesToTheMostHurtAlliesAndGivesTheCityTen) {
  SkillConfig row = RowOf(SkillType::Restore);
  row.EnemyMax = 2;
  row.Damage = 5;
  SkillState& heal = hero.Equip(Panel(row));
  Fighter& ally = Ally({4, 4});
  Fighter& city = Ally({2, 2});
  city.Camp = PlayerType::Defend;
  // A hurt foe is no candidate, so the heal has nothing to do yet.
  Foe({3, 4}).SetHP(1);
  EXPECT_FALSE(heal.IsCanUse());

  hero.SetHP(300);
  ally.SetHP(200);
  city.SetHP(100);
  ASSERT_TRUE(heal.IsCanUse());
  heal.Do();
  EXPECT_EQ(city.HP, 110);
  // The gain of 1005 includes the row's Damage of 5. The hero, the least hurt of the three, gets
  // nothing because EnemyMax is 2.
  EXPECT_EQ(ally.HP, 1205);
  EXPECT_EQ(hero.HP, 300);
}

TEST_F(SupportSkills, TheEscapeMovesOnlyAHurtCasterWithTwoCellsToChooseFrom) {
  SkillState& escape = hero.Equip(Panel(RowOf(SkillType::Shield, SkillIds::kEscape)));
  const Cell home = hero.Cell;
  hero.SetEnemy(&Foe({3, 4}));
  escape.Do();
  EXPECT_EQ(hero.Cell, home);
  EXPECT_EQ(hero.Enemy(), nullptr);

  // Filling from the back leaves one free cell, too few even at 1 HP; removing the unit at {0, 1}
  // makes it two.
  hero.SetHP(1);
  while (Units().FreeCells().size() > 1) Foe(Units().FreeCells().back());
  escape.Do();
  EXPECT_EQ(hero.Cell, home);

  Units().RemoveDeadPlayers(*Units().GetPlayer(Cell{0, 1}));
  escape.Do();
  EXPECT_THAT(hero.Cell, testing::AnyOf(Cell{0, 0}, Cell{0, 1}));
}

TEST_F(SupportSkills, ALaterStealthOutlastsAnEarlierOneAndShowsWhateverTheOptions) {
  Player().ShowPlayerEffect = false;
  SkillConfig row = RowOf(SkillType::Shield, SkillIds::kStealth);
  row.Duration = 3;
  SkillState& stealth = hero.Equip(Panel(row));
  const Heard<ShowHideEvent> shown(hero.EventCenter);

  stealth.Do();
  Advance(2);
  // The first stealth would end at 3 s, this one ends at 5 s: still hidden at 4.5 s, visible at
  // 5.5 s. The first one's end raises no event.
  stealth.Do();
  Advance(2.5);
  EXPECT_TRUE(hero.IsHide);
  Advance(1);
  EXPECT_FALSE(hero.IsHide);
  const auto hidden = [](bool is) { return Field(&ShowHideEvent::IsHide, is); };
  EXPECT_THAT(shown, ElementsAre(hidden(true), hidden(true), hidden(false)));
}

TEST_F(SupportSkills, StealthGivesItsValetEffectsToTheValetsAlone) {
  UseRows<EffectConfigCategory>({{.Id = 1, .Type = 3, .TargetType = 4}});
  EquipSummon(1).Do();
  SkillConfig row = RowOf(SkillType::Shield, SkillIds::kStealth);
  row.EffectList = {"1,5,1,0"};
  hero.Equip(Panel(row)).Do();
  EXPECT_TRUE(Units().GetValets(hero).at(0)->GetIsPause());
  EXPECT_FALSE(hero.GetIsPause());
}

TEST_F(SupportSkills, OneSummonFillsEveryMissingPlace) {
  // One place from the attribute and two from EnemyMax make three, and after two losses a single
  // Do fills both gaps.
  hero.Set(AttributeEnum::SkillValetCount, 1);
  SkillState& summon = EquipSummon(2);
  summon.Do();
  ASSERT_THAT(Units().GetValets(hero), SizeIs(3));
  EXPECT_FALSE(summon.IsCanUse());

  for (int lost = 0; lost < 2; ++lost) Units().GetValets(hero).front()->SetHP(0);
  ASSERT_TRUE(summon.IsCanUse());
  summon.Do();
  EXPECT_THAT(Units().GetValets(hero), SizeIs(3));
}

TEST_F(SupportSkills, TheShieldRingCountsBaseHitPointsOnly) {
  SkillConfig row = RowOf(SkillType::Shield, SkillIds::kRingShield);
  row.Percent = 20;
  hero.Set(AttributeEnum::MulHp, 100);
  const Heard<ShowMsgEvent> texts(hero.EventCenter);
  hero.Equip(Panel(row)).Do();
  EXPECT_EQ(hero.SP, 0.2 * Fighter::kHp);
  EXPECT_THAT(texts, ElementsAre(Field(&ShowMsgEvent::Content, row.Name)));
}

}  // namespace
}  // namespace idle
