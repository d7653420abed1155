/*
 * Checks what all fighting units share: moving, choosing skills, cooldowns, effects, shields,
 * death, healing, stealth and the texts above their heads. Most tests set up one or two dummies,
 * change them directly or through Afflict and Hit, and then let simulated time pass, since
 * movement, poison and regeneration happen only in the units' own updates. Results are read from
 * the unit and often from its model as well, because both must agree. The Displays tests at the
 * end need just the engine and no battle.
 */
#include "battle/Arena.h"
#include "battle/display/EffectMiner.h"
#include "battle/display/PlayerUI.h"
#include "battle/units/Auras.h"
#include "battle/units/HalfLife.h"
#include "config/tables/growth/SoulTables.h"
#include "skills/Effect.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Fighters : public Arena {
 protected:
  static constexpr int kHold = 901;
  static constexpr int kFreedom = 902;
  static constexpr int kPoison = 903;
  static constexpr int kArmour = 904;
  static constexpr int kReviveRing = 4003;

  Fighters() {
    AddRows<EffectConfigCategory>({
        {.Id = kHold, .Name = "定身", .Type = 3},
        {.Id = kFreedom, .Type = 4},
        {.Id = kPoison, .Type = 2, .CalType = -1, .SourceAttr = -2, .RunType = 1},
        {.Id = kArmour, .Type = 1, .CalType = 1, .SourceAttr = -2, .TargetAttr = 5},
    });
  }

  // The unit serves as its own caster. The source is the key under which EffectMap groups the
  // layers, and layers is the most that may stand at once.
  static void Afflict(APlayer& unit, int effectId, int source, double size = 0, int layers = 1) {
    unit.AddEffect(unit, EffectData(effectId, source, size, 0, 60, layers), 0, 0);
  }
};

TEST_F(Fighters, WalkUpToTheNearestEnemyAndStrikeAtTheirOwnPace) {
  Dummy& fighter = Ally({0, 0}, 100, 10);
  fighter.AddBasicAttack();
  fighter.SetSpeed(100);
  const Dummy& far = Enemy({6, 7});
  Dummy& near = Enemy({0, 4});
  // Pins the near enemy to its cell, so that the fighter's path and arrival time are fixed.
  Afflict(near, kHold, 1);

  Advance(1.25);
  // Speed 100 means an action every half second: three steps lead to the cell beside the enemy,
  // and the next second brings two strikes of 10.
  EXPECT_EQ(fighter.Cell, (Cell{0, 3}));
  EXPECT_EQ(near.HP, 100);
  Advance(1);
  EXPECT_EQ(near.HP, 80);
  EXPECT_EQ(far.HP, 100);
  EXPECT_EQ(near.Transform->hp_Progress.tmp_Progress.GetText(), "80/100");
  EXPECT_THAT(FloatingTexts(near), Contains("-10"));
}

TEST_F(Fighters, SpeedHasAFloorAndNeverStopsAUnit) {
  Dummy& unit = Enemy({0, 0});
  // The delay is 1 / (1 + percent / 100) and not below 0.2 seconds: 900 would give 0.1. At -100
  // the divisor is zero and at -150 it is negative, and both come out as 0.2 as well.
  for (const auto& [percent, delay] :
       {std::pair{0, 1.0F}, {100, 0.5F}, {900, 0.2F}, {-50, 2.0F}, {-100, 0.2F}, {-150, 0.2F}}) {
    unit.SetSpeed(percent);
    EXPECT_EQ(unit.AttckSpeed, delay) << percent;
  }
}

TEST_F(Fighters, SkillsTakeTurnsAndTheBasicAttackFillsTheGaps) {
  AddRows<SkillConfigCategory>({Strike(801), Strike(802)});
  Dummy& unit = Ally({0, 0});
  unit.AddSkill(801, 0);
  unit.AddSkill(802, 1);
  unit.AddBasicAttack();
  unit.SetEnemy(&Enemy({0, 1}));
  // GetSkill itself moves the turn on; nothing is cast between these calls.
  const auto next = [&unit] { return unit.GetSkill(0)->SkillPanel->SkillId; };

  EXPECT_THAT((std::vector{next(), next(), next()}), ElementsAre(801, 802, 801));
  unit.SelectSkillList[0]->UserCount = 3'000'000;
  EXPECT_EQ(next(), 802);
  unit.SelectSkillList[0]->CD = unit.SelectSkillList[1]->CD = 5;
  EXPECT_EQ(next(), kBasicAttackId);
  // With 801 and 802 cooling down, asking with 0 finds the basic attack, but asking with 1 finds
  // nothing.
  EXPECT_EQ(unit.GetSkill(1), nullptr);
}

TEST_F(Fighters, ALongFrameCountsAsOneShortStepOfTheCooldowns) {
  Dummy& unit = Ally({0, 0});
  unit.AddBasicAttack();
  unit.SelectSkillList[0]->CD = 1;
  Step(2);
  // Only 0.3 of the two seconds are taken off.
  EXPECT_FLOAT_EQ(unit.SelectSkillList[0]->CD, 0.7F);
}

TEST_F(Fighters, AHeldUnitCastsOnlyWhatBreaksThrough) {
  SkillConfig breaker = Strike(801);
  // High enough to be cast under a hold, which the basic attack is not. The cooldown of 60 limits
  // it to one strike in this test.
  breaker.Priority = 200;
  breaker.CD = 60;
  AddRows<SkillConfigCategory>({breaker});
  Dummy& held = Ally({0, 0}, 100, 10);
  held.AddSkill(801, 0);
  held.AddBasicAttack();
  Dummy& target = Enemy({0, 1});
  held.SetEnemy(&target);
  Afflict(held, kHold, 1, 0, 2);

  Advance(3);
  // The one strike is the breaker's. Once freed, the unit adds a basic attack in the following
  // second, although the hold is still there.
  EXPECT_EQ(target.HP, 90);
  Afflict(held, kFreedom, 1, 0, 2);
  Advance(1);
  EXPECT_EQ(target.HP, 80);
}

TEST_F(Fighters, AFullStackOfEffectsLosesItsOldestLayer) {
  Dummy& unit = Enemy({0, 0});
  // Each size has its own decimal digit, so the sum tells which layers remain: 1110 lacks exactly
  // the first.
  for (const double armour : {1, 10, 100, 1000}) Afflict(unit, kArmour, 7000, armour, 3);
  EXPECT_EQ(unit.AttributeBonus.GetTotalAttr(AttributeEnum::Def), 1110);
  EXPECT_EQ(unit.EffectMap.at(7000).back()->Layer, 0);
}

TEST_F(Fighters, AShieldTakesTheWholeHitAndAFirmOneLosesLess) {
  Dummy& unit = Enemy({0, 0}, 1000);
  const PlayerUI& model = *unit.Transform;
  unit.SetStats({{AttributeEnum::SpRate, 40}});
  unit.AddSP(1000);
  Hit(unit, 900);
  // The hit of 900 costs the firm shield only 600 of its 1000.
  EXPECT_EQ(model.sp_Progress.tmp_Progress.GetText(), "400");
  EXPECT_TRUE(model.sp_Progress.IsShown());
  EXPECT_FALSE(model.hp_Progress.tmp_Progress.IsShown());

  Hit(unit, 500);
  // The hit of 500 is more than the 400 left. It breaks the shield, but the excess does not reach
  // the hit points.
  EXPECT_EQ(unit.HP, 1000);
  EXPECT_FALSE(model.sp_Progress.IsShown());
  EXPECT_TRUE(model.hp_Progress.tmp_Progress.IsShown());
}

TEST_F(Fighters, TheDeadAreAnnouncedOnceAndLeaveAfterAMoment) {
  // The unit is destroyed during the test, so it is held by a Ref, which turns false then; a plain
  // reference would dangle.
  const Ref<APlayer> unit = &Enemy({0, 0});
  Step(0.2);
  Heard<DeadRewarddEvent> deaths(unit->EventCenter);
  Hit(*unit, 150);
  Hit(*unit, 150);
  // Healing must not bring back a unit that is already dead.
  unit->OnRestore(0, 50);
  EXPECT_EQ(deaths.size(), 1);
  EXPECT_EQ(unit->HP, 0);

  Advance(0.7);
  EXPECT_TRUE(unit);
  Advance(0.1);
  EXPECT_FALSE(unit);
  EXPECT_THAT(field.PlayerRoot.Children(), IsEmpty());
}

TEST_F(Fighters, ALethalPoisonSetsOffTheLifeSavingSkillOnlyWhileItIsReady) {
  SkillConfig revive = Strike(kReviveRing);
  revive.Priority = -1;
  revive.CD = 60;
  revive.Percent = 50;
  revive.EffectList = {"904,30,1,5", "902,30,1,0"};
  AddRows<SkillConfigCategory>({revive});
  Dummy& unit = Enemy({0, 0});
  unit.AddSkill(kReviveRing, 0);
  Afflict(unit, kPoison, 1, 500);

  Advance(1.5);
  // The first tick of 500 would kill the unit, but the skill brings it back with 50 percent of its
  // 100 HP. The second tick finds the skill on its cooldown of 60 seconds.
  EXPECT_EQ(unit.HP, 50);
  Advance(1);
  EXPECT_FALSE(unit.IsSurvice());
}

TEST_F(Fighters, RegenerateEachSecondExceptAsEnemiesOfTheInfiniteMode) {
  Dummy& ordinary = Enemy({0, 0}, 200);
  Dummy& infinite = Enemy({1, 0}, 200);
  infinite.RuleType = RuleType::Infinite;
  for (Dummy* unit : {&ordinary, &infinite}) {
    unit->SetStats({{AttributeEnum::RestoreHp, 5.9}, {AttributeEnum::RestoreHpPercent, 10}});
    unit->SetHP(160);
  }
  Advance(1);
  // Ten percent of 200 is 20, and 5.9 counts as 5, so 160 becomes 185. The next 25 would pass the
  // maximum and stop at 200.
  EXPECT_EQ(ordinary.HP, 185);
  Advance(1);
  EXPECT_EQ(ordinary.HP, 200);
  EXPECT_EQ(infinite.HP, 160);
}

TEST_F(Fighters, KeepTheirShareOfHitPointsWhenTheMaximumChanges) {
  Dummy& unit = Enemy({0, 0});
  unit.SetHP(50);
  unit.ChangeMaxHp(7, 100);
  // Half of 100 stays half of 200.
  EXPECT_EQ(unit.Transform->hp_Progress.tmp_Progress.GetText(), "100/200");
}

TEST_F(Fighters, AreNoTargetUntilTheirLatestStealthEnds) {
  Dummy& hidden = Ally({0, 0});
  const Dummy& seeker = Enemy({6, 7});
  hidden.HideFor(2);
  Advance(1);
  hidden.HideFor(3);
  // Now at 3.5 seconds. The first stealth ran out at 2, but the second, begun at 1, holds until 4,
  // so the end of the first must not reveal the unit.
  Advance(2.5);
  EXPECT_EQ(seeker.FindNearestEnemy(), nullptr);
  EXPECT_LT(hidden.Transform->image_Background.GetPlacement().alpha, 1);
  Advance(0.75);
  EXPECT_EQ(seeker.FindNearestEnemy(), &hidden);
  EXPECT_EQ(hidden.Transform->image_Background.GetPlacement().alpha, 1);
}

TEST_F(Fighters, ShowTheirTextsOneByOneAndDropTheOldestOfAFlood) {
  Dummy& unit = Enemy({0, 0});
  for (int text = 1; text <= 1000; ++text) unit.ShowMsg(MsgType::Normal, std::to_string(text));
  Advance(0.25);
  // Only the last 30 of the 1000 texts are kept, and they appear in order, two of them within this
  // quarter of a second.
  EXPECT_THAT(FloatingTexts(unit), ElementsAre("971", "972"));
  Advance(6);
  EXPECT_THAT(FloatingTexts(unit), IsEmpty());
}

TEST_F(Fighters, ShowOnlyTheTextsThatThePlayerWants) {
  Player().ShowMonsterDamage = false;
  Dummy& monster = Enemy({0, 0});
  Hero& hero = *Units().LoadHeroPvp(RuleType::Normal);
  // Moves the hero to the far corner, so that he and the monster do not strike each other and add
  // texts of their own.
  hero.SetPosition({6, 7}, true);
  Hit(monster, 1);
  monster.OnRestore(0, 1);
  Hit(hero, 1);
  hero.ShowMiss();
  Advance(0.5);
  EXPECT_THAT(FloatingTexts(monster), IsEmpty());
  // The hit on the hero shows no number either; the miss is shown.
  EXPECT_THAT(FloatingTexts(hero), ElementsAre("MISS"));
}

TEST_F(Fighters, AurasHurtEveryEnemyOrHealEveryAlly) {
  UseRows<AurasAttrConfigCategory>(
      {{.Id = 1, .Type = 3, .AttrValue = 20}, {.Id = 2, .Type = 4, .AttrValue = 10}});
  Dummy& owner = Ally({0, 0}, 100, 50);
  const Dummy& enemy = Enemy({6, 7});
  owner.SetHP(10);
  AurasFactory::BuildAuras(owner, 1, 1)->Do();
  AurasFactory::BuildAuras(owner, 2, 1)->Do();
  // The enemy stands in the opposite corner, so distance does not matter. The damage of 30 and the
  // healing of 15 stand in the same proportion as the AttrValues 20 and 10.
  EXPECT_EQ(enemy.HP, 70);
  EXPECT_EQ(owner.HP, 25);
}

TEST_F(Fighters, EachDeathLengthensTheWaitForARevival) {
  Dummy& unit = Enemy({0, 0});
  auto& counter = unit.Transform->Add<HalfLife>("HalfLife");
  // The counter learns of deaths through the unit's events, so it needs its parent before they are
  // raised.
  counter.SetParent(unit);
  unit.EventCenter.Raise(PlayerDeadEvent{.RoundNum = 2});
  unit.EventCenter.Raise(PlayerDeadEvent{.RoundNum = 5});
  unit.RoundCounter = 7;
  EXPECT_FALSE(counter.IsCanRevive());
  // The second death came in round 5 and now asks for a wait of three rounds, so round 7 is too
  // early and round 8 is enough.
  unit.RoundCounter = 8;
  EXPECT_TRUE(counter.IsCanRevive());
}

using Displays = EngineTest;

TEST_F(Displays, ABarIsNeverOverfullAndIsEmptyWithoutATotal) {
  auto& bar = Root().Add<HP_Progress>("Bar");
  bar.SetProgress(150, 100);
  EXPECT_EQ(bar.img_Progress.GetValue(), 1);
  // The fill stops at 1, but the text shows the true figures.
  EXPECT_EQ(bar.tmp_Progress.GetText(), "150/100");
  // A total of zero must give an empty bar and not the result of a division by zero.
  bar.SetProgress(0, 0);
  EXPECT_EQ(bar.img_Progress.GetValue(), 0);
}

TEST_F(Displays, TheMinerLoopsOverItsFrames) {
  const auto& miner = Root().Add<EffectMiner>("Miner", "Dig", 2);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 6; ++frame) {
    Step(0.25);
    shown.push_back(miner.img_Effect.GetSprite());
  }
  // Each frame stays for two steps, that is half a second, and after Dig/2 the count starts again
  // at 1.
  EXPECT_THAT(shown, ElementsAre("", "Dig/1", "Dig/1", "Dig/2", "Dig/2", "Dig/1"));
}

}  // namespace
}  // namespace idle
