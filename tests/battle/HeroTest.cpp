/*
 * Checks how a hero is built from the player's stats, rings, equipped skills and exclusive items,
 * and how his clones and valets derive from him. The tests first fill the config tables and the
 * player's plan, then load the hero, because loading reads both. Later changes to the player reach
 * units already on the field through events: HeroAttrChangeEvent for the stats and
 * HeroUpdateSkillEvent for the skill plan. The summon tests call Units() directly with a skill
 * panel instead of waiting for the hero to cast.
 */
#include "battle/Arena.h"
#include "battle/display/PlayerUI.h"
#include "battle/units/summons/PlayerDuplication.h"
#include "battle/units/summons/Valet.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "core/events/PlayerEvents.h"
#include "items/ExclusiveItem.h"
#include "profile/SkillData.h"
#include "skills/EffectData.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

using enum AttributeEnum;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Heroes : public Arena {
 protected:
  // The four stats differ widely so that a result shows which of them it came from.
  Heroes() { SetPlayerStats({{HP, 1000}, {PhyAtt, 10}, {MagicAtt, 800}, {SpiritAtt, 200}}); }

  // The loaded hero is dereferenced at once, so a free cell must be left for him.
  static Hero& EnterHero(RuleType mode = RuleType::Normal) { return *Units().LoadHeroPvp(mode); }
  static void ChangePlan() { Player().EventCenter.Raise(HeroUpdateSkillEvent{}); }
  static std::int64_t Total(const APlayer& unit, AttributeEnum type) {
    return unit.AttributeBonus.GetTotalAttr(type);
  }

  // Each skill's id with its position.
  static std::vector<std::pair<int, int>> Skills(const APlayer& unit) {
    std::vector<std::pair<int, int>> skills;
    for (const auto& state : unit.SelectSkillList) {
      skills.emplace_back(state->SkillPanel->SkillId, state->Position);
    }
    return skills;
  }

  // Starts from a plain strike, so a test has to set only the fields that its skill type reads.
  // The table holds the type as an int, hence the cast.
  static SkillConfig OfType(int id, SkillType type, int percent) {
    SkillConfig row = Strike(id);
    row.Type = static_cast<int>(type);
    row.Percent = percent;
    return row;
  }

  static void WearDoubleHit(int part, int doubleHitId) {
    // The tests look only at the double hit, so the first row of the table will do for the item
    // itself; the table must not be empty.
    const int configId = ExclusiveConfigCategory::Instance().GetAll().front().Id;
    Player().CurrentExclusivePlan()[part] =
        std::make_shared<ExclusiveItem>(configId, 0, 0, 1, doubleHitId);
  }
};

TEST_F(Heroes, TakeRingSkillsFirstAndLeaveOutASkillWhoseSourceIsNotLearned) {
  SkillConfig drawn = Strike(802);
  // Skill 802 now depends on 804, which is in the table but is never learned by the player.
  drawn.FromId = 804;
  AddRows<SkillConfigCategory>({Strike(801), drawn, Strike(803), Strike(804), Strike(805)});
  UseRows<RingConfigCategory>({{.Id = 1, .SkillId = 803}, {.Id = 2, .SkillId = 805}});
  Player().AddRingLevel(1);
  Player().AddRingLevel(2);
  // Both rings have a level, but only ring 1 is selected, so its skill 803 appears and ring 2's
  // 805 does not.
  Player().RingSelect[2] = 1;
  LearnAndEquip(802);
  LearnAndEquip(801);
  // The ring skill takes position 0 and the equipped ones follow in the order of equipping. Skill
  // 802 is left out but still uses up position 1, so 801 stands at 2 and the basic attack at 3.
  EXPECT_THAT(Skills(EnterHero()), ElementsAre(Pair(803, 0), Pair(801, 2), Pair(9001, 3)));
}

TEST_F(Heroes, KeepPassivesAndEffectsThroughAnUpgradeAndLoseAPassiveThatIsTakenOff) {
  AddRows<SkillConfigCategory>(
      {OfType(801, SkillType::Expert, 40), OfType(1011, SkillType::Passive, 100)});
  AddRows<EffectConfigCategory>(
      {{.Id = 904, .Type = 1, .CalType = 1, .SourceAttr = -2, .TargetAttr = 5}});
  LearnAndEquip(801);
  LearnAndEquip(1011);
  Hero& hero = EnterHero();
  // This effect comes from outside the skill plan, so a rebuild of the hero's attributes has to
  // carry it over separately from the passives.
  hero.AddEffect(hero, EffectData(904, 7000, 25, 0, 60, 1), 0, 0);
  EXPECT_EQ(hero.HP, 2000);

  SetPlayerStats({{HP, 1500}});
  hero.EventCenter.Raise(HeroAttrChangeEvent{});
  // The new 1500 is doubled by the 100 percent of passive 1011. A rebuild that lost the passive
  // would give 1500.
  EXPECT_EQ(hero.MaxHP(), 3000);
  EXPECT_EQ(Total(hero, WarriorSkillPercent), 40);
  EXPECT_EQ(Total(hero, Def), 25);

  Player().GetCurrentSkillList().clear();
  ChangePlan();
  // With the plan empty the doubling is gone and the bare 1500 remains.
  EXPECT_EQ(hero.MaxHP(), 1500);
  EXPECT_EQ(Total(hero, WarriorSkillPercent), 0);
}

TEST_F(Heroes, GrowWithEveryCastOnlyWhileTheGrowingSkillIsEquipped) {
  SkillConfig growing = OfType(2012, SkillType::Passive, 50);
  // Bounds the growth: with 2 here, the five casts below come to two steps of 50 percent, so 800
  // becomes 1600 and not the 2800 of five steps.
  growing.Duration = 2;
  AddRows<SkillConfigCategory>({growing});
  LearnAndEquip(2012);
  Hero& hero = EnterHero();
  for (int cast = 0; cast < 5; ++cast) hero.SkillAfter();
  // Rebuilds the attributes, which must keep the growth gained so far.
  hero.EventCenter.Raise(HeroAttrChangeEvent{});
  EXPECT_EQ(Total(hero, MagicAtt), 1600);

  Player().GetCurrentSkillList().clear();
  ChangePlan();
  // A cast after the skill is taken off must add nothing, and the earlier growth must be gone as
  // well, which brings MagicAtt back to 800.
  hero.SkillAfter();
  EXPECT_EQ(Total(hero, MagicAtt), 800);
}

TEST_F(Heroes, CannotEscapeACooldownByChangingThePlan) {
  AddRows<SkillConfigCategory>({Strike(801)});
  LearnAndEquip(801);
  Hero& hero = EnterHero();
  hero.SelectSkillList.front()->CD = 5;
  Player().GetCurrentSkillList().clear();
  // Raised once with the skill off and once with it back on. With a single event at the end the
  // hero would never see the skill missing, and the test would prove nothing.
  ChangePlan();
  Player().GetCurrentSkillList().push_back(801);
  ChangePlan();
  EXPECT_EQ(hero.SelectSkillList.front()->CD, 5);
}

TEST_F(Heroes, DoubleHitsAddUpAndFollowOnlyTheFirstStrikeAtANewTarget) {
  AddRows<SkillConfigCategory>({Strike(801), Strike(802), Strike(803)});
  UseRows<SkillDoubleHitConfigCategory>({{.Id = 1, .SkillId = 801, .Rate = 50},
                                         {.Id = 2, .SkillId = 802, .Rate = 50},
                                         {.Id = 3, .SkillId = 803, .Rate = 50}});
  LearnAndEquip(801);
  LearnAndEquip(803);
  // Parts 1 and 2 carry the same double hit, whose rates add up to 50 + 50 = 100, which makes the
  // extra strike certain. Part 3 belongs to 802, which is not learned and ends the search, so part
  // 4 is not reached although 803 is learned.
  for (int part = 1; const int doubleHitId : {1, 1, 2, 3}) WearDoubleHit(part++, doubleHitId);
  Hero& hero = EnterHero();
  ASSERT_EQ(hero.DoubleHitSkillList.size(), 1) << "the unlearned skill ends the search";
  EXPECT_EQ(hero.DoubleHitSkillList.front()->Rate, 100);

  const Dummy& target = Enemy({0, 1});
  hero.AttackLogic();
  // Two strikes of 10 on the first attack at this target, then a single one on the second.
  EXPECT_EQ(target.HP, 80);
  hero.AttackLogic();
  EXPECT_EQ(target.HP, 70);
}

TEST_F(Heroes, PursueTheEnemyThatThePlayerTaps) {
  Hero& hero = EnterHero();
  const Dummy& near = Enemy({1, 0});
  const Dummy& far = Enemy({0, 5});
  // Meanwhile the hero goes for the near one by himself.
  Advance(Node::kSettleSeconds);
  // The hero may already have struck the near enemy, so its hit points are noted before the taps
  // and not taken to be full.
  const double nearHp = near.HP;
  near.Transform->Btn_Target.Tap();
  far.Transform->Btn_Target.Tap();
  // A tap on the hero himself must not take the mark away from the far enemy.
  hero.Transform->Btn_Target.Tap();
  EXPECT_EQ(near.Transform->tran_Attack.GetPlacement().scale, 0);
  EXPECT_EQ(far.Transform->tran_Attack.GetPlacement().scale, 1);

  ASSERT_TRUE(AdvanceUntil([&] { return far.HP < 100; }, 6));
  EXPECT_EQ(near.HP, nearHp);
}

class Summons : public Heroes {
 protected:
  Summons() {
    SkillConfig clone = OfType(2010, SkillType::Shield, 150);
    clone.Duration = 10;
    clone.CD = 999;
    SkillConfig great = OfType(3012, SkillType::Valet, 100);
    SkillConfig lesser = OfType(806, SkillType::Valet, 50);
    // The role picks the hero's stat that the valet of 806 builds on; the valet test below shows
    // it to be SpiritAtt.
    great.Role = lesser.Role = 3;
    AddRows<SkillConfigCategory>({Strike(801), clone, lesser, great});
    ValetModelConfig model{.Id = 1,
                           .FromSkillId = 806,
                           .Name = "骷髅",
                           .ModelType = 1,
                           .HpRate = 300,
                           .AttrRate = 40,
                           .SkillList = {801, 9001}};
    ValetModelConfig giant = model;
    giant.Id = 2;
    giant.FromSkillId = 3012;
    UseRows<ValetModelConfigCategory>({model, giant});
  }

  // The panel has level 4, which a valet hands on to its own skills as long as the player has not
  // learned them.
  static SkillPanelPtr Panel(int skillId) { return GearedPanel(NewSkill(skillId, 0, 4)); }
};

TEST_F(Summons, ACloneIsWeakerCannotSummonAndVanishesWhenItsTimeIsUp) {
  for (const int skillId : {2010, 806, 801}) LearnAndEquip(skillId);
  Hero& hero = EnterHero();
  // Keeps the hero from casting 2010 and 806 himself while time runs, which would put more summons
  // on the field.
  hero.SelectSkillList[0]->CD = hero.SelectSkillList[1]->CD = 999;
  const Ref<APlayer> clone = Units().LoadDuplication(hero, Panel(2010));
  Heard<DeadRewarddEvent> deaths(clone->EventCenter);
  EXPECT_EQ(clone->Camp, PlayerType::Duplication);
  // Half of the hero's 10, while MagicAtt rises to 150 percent of his 800.
  EXPECT_EQ(Total(*clone, PhyAtt), 5);
  EXPECT_EQ(Total(*clone, MagicAtt), 1200);
  // Both summoning skills are left out, and the others keep the positions they have in the hero's
  // list.
  EXPECT_THAT(Skills(*clone), ElementsAre(Pair(801, 2), Pair(9001, 3)));

  Advance(9);
  EXPECT_TRUE(clone);
  // Eleven seconds have now passed against a Duration of 10. The Ref turns false once the clone is
  // destroyed, and running out of time raises no death event.
  Advance(2);
  EXPECT_FALSE(clone);
  EXPECT_THAT(deaths, IsEmpty());
}

// A clone counts the fight's own seconds: moving the phone's clock, either way, neither ends it at
// once nor keeps it longer.
TEST_F(Summons, ACloneLivesItsSecondsWhereverThePlayerMovesTheClock) {
  Hero& hero = EnterHero();
  for (const double move : {3600.0, -86'400.0}) {
    SCOPED_TRACE(move);
    const Ref<APlayer> clone = Units().LoadDuplication(hero, Panel(2010));
    Advance(1);
    // Moved after one second of the clone's life, so that a start time already noted would no
    // longer match the clock.
    Clock().Move(move);
    Advance(8);
    EXPECT_TRUE(clone);
    Advance(2);
    EXPECT_FALSE(clone);
  }
}

TEST_F(Summons, AValetTakesItsStrengthFromTheSkillOrMirrorsItsMaster) {
  Hero& hero = EnterHero();
  const Valet& lesser = *Units().LoadValet(hero, Panel(806));
  EXPECT_EQ(lesser.Cell, (Cell{0, 1}));
  // Half of the hero's 200 SpiritAtt, by the skill's 50 percent, is 100. HpRate 300 makes 300 hit
  // points of it and AttrRate 40 makes an attack of 40.
  EXPECT_EQ(lesser.HP, 300);
  EXPECT_EQ(Total(lesser, PhyAtt), 40);

  const Valet& great = *Units().LoadValet(hero, Panel(3012));
  EXPECT_EQ(great.Cell, (Cell{1, 0}));
  // The same rates as for the lesser valet, yet 3012 draws on the hero's own stats: this is six
  // times his 1000 HP.
  EXPECT_EQ(great.HP, 6000);
  EXPECT_EQ(Total(great, PhyAtt), 160);

  // In HeroPhantom mode the valet has 200 times the hit points of the same valet in normal mode.
  EXPECT_EQ(Units().LoadValet(EnterHero(RuleType::HeroPhantom), Panel(806))->HP, 300 * 200);
}

TEST_F(Summons, AValetFollowsThePlayersSkillsEvenAfterItsMasterIsGone) {
  Hero& hero = EnterHero();
  const Valet& valet = *Units().LoadValet(hero, Panel(806));
  EXPECT_EQ(valet.SelectSkillList.front()->SkillPanel->Level, 4);

  Units().RemoveDeadPlayers(hero);
  // Lets the removal of the master take effect before the plan changes.
  Step();
  LearnAndEquip(801).MagicLevel.Data = 9;
  ChangePlan();
  // The second event shows that the list is rebuilt and not added to: it still holds just 801 and
  // the basic attack. The level now comes from the player's 9 instead of the panel's 4.
  ChangePlan();
  ASSERT_EQ(valet.SelectSkillList.size(), 2);
  EXPECT_EQ(valet.SelectSkillList.front()->SkillPanel->Level, 9);
}

TEST_F(Summons, AreCountedByMasterAndSkillWhileTheyLive) {
  Hero& hero = EnterHero();
  Valet* great = Units().LoadValet(hero, Panel(3012));
  Valet* fallen = Units().LoadValet(hero, Panel(806));
  Valet* lesser = Units().LoadValet(hero, Panel(806));
  // A valet of the same skill but of another master, which must not be counted for the hero.
  Units().LoadValet(Ally({6, 7}, 100, 100), Panel(806));
  Hit(*fallen, 1e9);
  EXPECT_THAT(Units().GetValets(hero), ElementsAre(great, lesser));

  Units().UnloadValet(hero, *Panel(806));
  EXPECT_FALSE(lesser->IsSurvice());
  EXPECT_THAT(Units().GetValets(hero, *Panel(3012)), ElementsAre(great));
}

TEST_F(Summons, NeedAModelAndAFreeCell) {
  Hero& hero = EnterHero();
  // No model row names 801 in FromSkillId, so there is nothing to summon even though cells are
  // free.
  EXPECT_EQ(Units().LoadValet(hero, Panel(801)), nullptr);
  FillGridBut({});
  EXPECT_EQ(Units().LoadValet(hero, Panel(806)), nullptr);
  EXPECT_EQ(Units().LoadDuplication(hero, Panel(2010)), nullptr);
}

}  // namespace
}  // namespace idle
