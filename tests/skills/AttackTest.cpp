/*
 * Casts skills on a small grid and checks whom they hit, how hard, and what follows from a hit.
 * Each test adjusts a config row, wraps it in a panel, equips it on a fighter and calls Do, which
 * casts without asking whether the skill is ready. Fighters note the damage of the blows that land
 * in Hits, so its size and order tell the course of a cast. Lasting effects are read from the
 * target's EffectMap, and ground skills act only when the ground is ticked.
 */
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/modes/duels/Monster_Phantom.h"
#include "battle/modes/waves/Defend.h"
#include "config/tables/modes/PhantomTables.h"
#include "skills/Effect.h"
#include "skills/SkillArena.h"

namespace idle {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The hero and the enemy are placed by the member initializers, so both stand on the grid before
// the constructor joins them. They share a line, two cells apart.
class Attacks : public SkillArena {
 protected:
  static constexpr int kCasts = 40;

  Attacks() { hero.SetEnemy(&enemy); }

  static SkillConfig AreaRow(int id = kSkill) {
    SkillConfig row = AttackRow(id);
    // Makes the attack strike the whole area instead of picking single targets.
    row.CastType = 2;
    return row;
  }

  Fighter& hero = Ally({3, 3});
  Fighter& enemy = Foe({3, 5});
};

TEST_F(Attacks, NeedAnEnemyInReachAndInLineForALineOrACross) {
  // The enemy at {4, 4} is near but off the hero's lines, which stops the cross and not the
  // square. On the line itself 3 cells are within reach and 4 are not.
  const struct {
    const char* area;
    Cell enemy;
    bool usable;
  } cases[] = {{"Cross", {4, 4}, false},
               {"Square", {4, 4}, true},
               {"FrontRow", {0, 3}, true},
               {"FrontRow", {3, 7}, false},
               {"Circle", {5, 5}, false}};
  for (const auto& one : cases) {
    SkillConfig row = AttackRow();
    row.Area = one.area;
    enemy.SetPosition(one.enemy, true);
    EXPECT_EQ(hero.Equip(Panel(row)).IsCanUse(), one.usable) << one.area;
  }
  hero.ClearEnemy();
  EXPECT_FALSE(hero.Equip(Panel(AttackRow())).IsCanUse());
}

TEST_F(Attacks, AreReadyAgainWhenTheCooldownHasRunOut) {
  SkillConfig row = AttackRow();
  row.CD = 2;
  SkillState& skill = hero.Equip(Panel(row));
  skill.Do();
  Advance(1.7);
  EXPECT_FALSE(skill.IsCanUse());
  // Together 2.3 seconds, just past the cooldown of 2.
  Advance(0.6);
  EXPECT_TRUE(skill.IsCanUse());
}

TEST_F(Attacks, ASingleAttackTakesTheEnemyAndThenTheNearestUpToItsCap) {
  // Two cells away, as the enemy is. The other foe and the ally stand only one cell away, yet the
  // chosen enemy comes first and the ally takes up none of the cap.
  const Fighter& far = Foe({1, 3});
  const Fighter& near = Foe({4, 3});
  const Fighter& ally = Ally({2, 3});
  SkillConfig row = AttackRow();
  row.EnemyMax = 2;
  hero.Equip(Panel(row)).Do();
  EXPECT_THAT(enemy.Hits, ElementsAre(1000));
  EXPECT_THAT(near.Hits, ElementsAre(1000));
  EXPECT_THAT(far.Hits, IsEmpty());
  EXPECT_THAT(ally.Hits, IsEmpty());
}

TEST_F(Attacks, ACorpseDoesNotShieldTheUnitOnItsCellFromAnArea) {
  DamageResult blow = DamageResult::From(0, Fighter::kHp, MsgType::Damage, RoleType::All);
  Foe({4, 4}).OnHit(blow);
  // The corpse was placed on this cell first, so a search that stopped at the first unit there
  // would miss the living one.
  const Fighter& living = Foe({4, 4});
  hero.Equip(Panel(AreaRow())).Do();
  EXPECT_THAT(living.Hits, SizeIs(1));
  EXPECT_THAT(hero.Hits, IsEmpty());
}

TEST_F(Attacks, EarlyEffectsWeakenTheTargetForTheHitAndLateOnesFeedOnIt) {
  UseRows<EffectConfigCategory>(
      {{.Id = 1, .Type = 2, .CalType = 1, .SourceAttr = -1, .TargetType = 1},
       {.Id = 2,
        .Type = 1,
        .CalType = 1,
        .SourceAttr = -2,
        .Priority = -1,
        .TargetAttr = static_cast<int>(AttributeEnum::ExtraDamage)}});
  SkillConfig row = AttackRow();
  // The last number is a percentage. Effect 2 runs first despite its place in the list, because of
  // its priority of -1, and raises the hit from 1000 to 1500. Effect 1 then heals 10 percent of
  // that, taking the hero from 1 to 151.
  row.EffectList = {"1,0,1,10", "2,5,1,50"};
  // Nearly all health is missing, so the heal cannot be cut short at the maximum.
  hero.SetHP(1);
  hero.Equip(Panel(row)).Do();
  EXPECT_THAT(enemy.Hits, ElementsAre(1500));
  EXPECT_EQ(hero.HP, 151);
}

TEST_F(Attacks, ARiderLendsItsEffectsAndIsCastOnceEvenWithoutACooldown) {
  UseRows<EffectConfigCategory>({{.Id = 1, .Type = 3}});
  SkillConfig rider = AttackRow(kSkill + 1);
  rider.Priority = -100;
  rider.Percent = 10;
  rider.EffectList = {"1,3,1,0"};
  const Fighter& bystander = Foe({2, 2});
  hero.Equip(Panel(rider));
  hero.Equip(Panel(AreaRow())).Do();
  // The second hit is the rider's own, at 10 percent. Having no cooldown it is ready again at
  // once, and a third hit would mean that it was cast twice.
  EXPECT_THAT(enemy.Hits, ElementsAre(1000, 100));
  // Only the rider's row lists the pause, so it must have reached the bystander through the area
  // attack.
  EXPECT_TRUE(bystander.GetIsPause());
}

TEST_F(Attacks, RepeatedStrikesCountTowardTheCapAcrossRounds) {
  const Fighter& second = Foe({3, 2});
  SkillConfig row = AttackRow();
  row.EnemyMax = 3;
  hero.Equip(DivinePanel(row, 1, 1, 3)).Do();
  EXPECT_THAT(enemy.Hits, SizeIs(3));
  // Were the cap of 3 counted afresh each round, the second foe would be struck in all three
  // rounds as well.
  EXPECT_THAT(second.Hits, SizeIs(1));
}

TEST_F(Attacks, DistanceStrikesGrowWithEveryCellAndCannotBeDodgedTwice) {
  const Fighter& far = Foe({5, 4});
  enemy.Set(AttributeEnum::Miss2, 95);
  hero.Equip(DivinePanel(AreaRow(), 2, 2, 10)).Do();
  // Each cell adds 20 percent: the enemy is 2 cells away, and the other foe is 3, counted along
  // rows and columns.
  EXPECT_THAT(enemy.Hits, ElementsAre(1400));
  EXPECT_THAT(far.Hits, ElementsAre(1600));

  SkillState& plain = hero.Equip(Panel(AreaRow()));
  for (int cast = 0; cast < kCasts; ++cast) plain.Do();
  // At a 95 percent chance to dodge about 2 of the 40 casts land, so the limit of 20 leaves ample
  // room for luck.
  EXPECT_LT(enemy.Hits.size(), kCasts / 2);
  EXPECT_THAT(far.Hits, SizeIs(kCasts + 1));
}

TEST_F(Attacks, AChainLeapsBeyondTheCastersReachButNoMoreOftenThanItMay) {
  enemy.SetPosition({3, 4}, true);
  // The links lead diagonally away from the hero, whose own reach of 1 ends at the enemy. The
  // first strike and two leaps use up the chain before the last link.
  const Fighter* links[] = {&Foe({4, 4}), &Foe({5, 5}), &Foe({6, 6})};
  SkillConfig row = AttackRow();
  row.Dis = 1;
  hero.Equip(DivinePanel(row, 2, 3, 1)).Do();
  EXPECT_THAT(enemy.Hits, SizeIs(1));
  EXPECT_THAT(links[0]->Hits, SizeIs(1));
  EXPECT_THAT(links[1]->Hits, SizeIs(1));
  EXPECT_THAT(links[2]->Hits, IsEmpty());
}

TEST_F(Attacks, ADivineAttackWithoutAKindOfItsOwnIsCastPlain) {
  const SkillPanelPtr panel = DivinePanel(AttackRow(), 1, 0, 5);
  hero.Equip(panel).Do();
  // Equipping must cope both with a kind of 0 and with no divine row at all.
  panel->DivineAttrConfig = nullptr;
  hero.Equip(panel).Do();
  EXPECT_THAT(enemy.Hits, ElementsAre(1000, 1000));
}

TEST_F(Attacks, DrawnAttacksRaiseTheHitOfTheSkillTheyDrawFrom) {
  // The skill drawn from gains 20 percent per cell of reach, 60 for a reach of 3. The drawn strike
  // passes on 30 of that, the sword chain all 60, or 20 under the Myth rule. The drawing skill's
  // own 50 percent then multiplies the result, so the first case gives 1950.
  const struct {
    int id;
    RuleType rule;
    int fromReach;
    double damage;
  } cases[] = {{SkillIds::kDrawnStrike, RuleType::Normal, 3, 1000 * 1.3 * 1.5},
               {SkillIds::kSwordChain, RuleType::Normal, 3, 1000 * 1.6 * 1.5},
               {SkillIds::kSwordChain, RuleType::Myth, 3, 1000 * 1.2 * 1.5},
               // A third of 40 is a rise of 13 percent, not 13.33.
               {SkillIds::kSwordChain, RuleType::Myth, 2, 1000 * 1.13 * 1.5}};
  for (const auto& one : cases) {
    SkillConfig row = AttackRow(one.id);
    row.Percent = 50;
    row.IgnoreDef = 10;
    SkillConfig fromRow = AttackRow();
    fromRow.Dis = one.fromReach;
    const SkillPanelPtr from = DivinePanel(fromRow, 1, 2, 20);
    const SkillPanelPtr own = Panel(row);
    hero.RuleType = one.rule;
    hero.Equip(own, from).Do();
    EXPECT_THAT(enemy.Hits.back(), DoubleEq(one.damage));

    // Equipping writes into the panel drawn from, so a second time with the same two must leave 10
    // and not make it 20.
    hero.Equip(own, from);
    EXPECT_EQ(from->IgnoreDef, 10) << "a clone's copy of the skill adds nothing more";
  }
}

TEST_F(Attacks, TheSwordChainEndsAtItsFirstMiss) {
  const Fighter& second = Foe({3, 2});
  enemy.Set(AttributeEnum::Miss, 50);
  SkillConfig row = AttackRow(SkillIds::kSwordChain);
  row.EnemyMax = 2;
  SkillState& chain = hero.Equip(Panel(row));
  for (int cast = 0; cast < kCasts; ++cast) chain.Do();
  EXPECT_LT(enemy.Hits.size(), kCasts);
  // The enemy is struck first and dodges about half the blows. Equal counts mean that the second
  // foe was spared whenever the enemy dodged.
  EXPECT_THAT(second.Hits, SizeIs(enemy.Hits.size()));
}

TEST_F(Attacks, TheCounterStrikeFollowsOnlyAWarriorsOrdinaryHit) {
  SkillConfig row = AttackRow(SkillIds::kCounterStrike);
  row.Rate = 100;
  row.Percent = 3;
  row.Dis = 1;
  const Fighter& behind = Foe({3, 6});
  // It answers other hits and cannot be chosen as a cast of its own.
  EXPECT_FALSE(hero.Equip(Panel(row)).IsCanUse());

  SkillConfig spell = AttackRow(kSkill + 1);
  // The spell lands, but its role is not the warrior's, so no counter strike follows.
  spell.Role = 2;
  hero.Equip(Panel(spell)).Do();
  SkillState& blow = hero.Equip(Panel(AttackRow()));
  blow.Do(SkillRunType::Double);
  EXPECT_THAT(behind.Hits, IsEmpty());
  blow.Do();
  // A fifth of the blow times the 3 of Percent: 1000 x 0.2 x 3. The blow itself takes a single
  // target, so this is the counter strike alone.
  EXPECT_THAT(behind.Hits, ElementsAre(600));
}

TEST_F(Attacks, WhatFollowsAHitFeedsOnWhatTheTargetTookOfIt) {
  enum Id { kBleed = 4, kLifeSteal = 9 };
  UseRows<EffectConfigCategory>(
      {{.Id = kBleed, .Type = 2, .CalType = -1, .SourceAttr = -1, .TargetType = 2, .RunType = 1},
       {.Id = kLifeSteal, .Type = 2, .CalType = 1, .SourceAttr = -1, .TargetType = 1}});
  SkillConfig counter = AttackRow(SkillIds::kCounterStrike);
  counter.Rate = 100;
  counter.Percent = 3;
  counter.Dis = 1;
  SkillConfig row = AttackRow();
  // Bleeding takes 20 percent and life stealing 50 percent, both of the harm done and not of the
  // blow's strength.
  row.EffectList = {"4,3,1,20", "9,0,1,50"};
  // The city takes a single point from every blow, here a blow of 1000.
  APlayer& city =
      Units().AddPlayer(std::make_unique<Defend>(static_cast<std::int64_t>(Defend::kFullHp)));
  city.SetPosition({3, 4}, true);
  enemy.SetEnemy(&city);
  // At full health the half point healed would not show.
  enemy.SetHP(1);
  enemy.Equip(Panel(counter));

  enemy.Equip(Panel(row)).Do();
  // Half of that point heals the striker, a fifth of it bleeds each second, and the counter
  // strike on the hero beside the city passes on 0.2 x 3 of it.
  EXPECT_EQ(city.HP, Defend::kFullHp - 2) << "a point to the blow, a point to the counter strike";
  EXPECT_EQ(enemy.HP, 1.5);
  EXPECT_EQ(city.EffectMap.at(SkillPanel::GetFromId(kBleed)).at(0)->Damage, 0.2);
  EXPECT_THAT(hero.Hits, ElementsAre(DoubleEq(1 * 0.2 * 3)));
}

TEST_F(Attacks, ABlowThatDoesNoHarmFeedsNothingThatFollowsIt) {
  enum Id { kBleed = 4, kLifeSteal = 9, kDeathBlow = 30 };
  UseRows<EffectConfigCategory>(
      {{.Id = kBleed, .Type = 2, .CalType = -1, .SourceAttr = -1, .TargetType = 2, .RunType = 1},
       {.Id = kLifeSteal, .Type = 2, .CalType = 1, .SourceAttr = -1, .TargetType = 1},
       {.Id = kDeathBlow,
        .Type = 2,
        .CalType = -1,
        .SourceAttr = -2,
        .Priority = -1,
        .TargetType = 2}});
  UseRows<PhantomConfigCategory>({{.Id = 1, .Name = "影"}});
  // The first case expects the phantom to keep Fighter::kHp, so the health given here has to match
  // that constant.
  UseRows<PhantomAttrConfigCategory>({{.Id = 1,
                                       .PhId = 1,
                                       .StartLevel = 1,
                                       .EndLevel = 9,
                                       .Attr = "1",
                                       .Def = "0",
                                       .Hp = "1e6",
                                       .AttrRise = 1,
                                       .ResistType = static_cast<int>(RoleType::Mage)}});
  SkillConfig counter = AttackRow(SkillIds::kCounterStrike);
  counter.Rate = 100;
  counter.Percent = 3;
  counter.Dis = 1;
  hero.Equip(Panel(counter));
  SkillConfig row = AttackRow();
  row.EffectList = {"4,3,1,20", "9,0,1,50"};
  SkillState& blow = hero.Equip(Panel(row));
  // It opens with a strike that fells the target before the blow lands.
  row = AttackRow(kSkill + 1);
  // The deadly effect has priority -1 and lands before the blow. Bleeding and life stealing come
  // after it and find a dead target.
  row.EffectList = {"30,0,1,2000000", "4,3,1,20", "9,0,1,50"};
  SkillState& lateBlow = hero.Equip(Panel(row));

  // The return type is spelled out because plain auto would drop the reference, and the test has
  // to watch the unit that was placed.
  const auto phantom = [](Cell cell) -> APlayer& {
    auto unit = std::make_unique<Monster_Phantom>(1, 1, false, Monster_Phantom::kWhole);
    unit->SetPosition(cell, true);
    return Units().AddPlayer(std::move(unit));
  };
  const auto shielded = [](Cell cell) -> APlayer& {
    Fighter& foe = Foe(cell);
    // A single point of shield swallows the whole blow of 1000, so health is untouched.
    foe.AddSP(1);
    return foe;
  };
  const auto plain = [](Cell cell) -> APlayer& { return Foe(cell); };
  // Each stands beside the enemy, whom a counter strike would reach.
  const struct {
    const char* target;
    std::function<APlayer&(Cell)> place;
    Cell cell;
    SkillState& blow;
    double hpAfter;
  } cases[] = {{"a phantom that only mages harm", phantom, {3, 4}, blow, Fighter::kHp},
               {"a foe behind the last point of a shield", shielded, {2, 5}, blow, Fighter::kHp},
               {"a foe already dead when the blow lands", plain, {4, 5}, lateBlow, 0}};
  for (const auto& [what, place, cell, strike, hpAfter] : cases) {
    SCOPED_TRACE(what);
    APlayer& target = place(cell);
    // Half health leaves room for stolen life to show, and setting it anew keeps the cases apart.
    hero.SetHP(Fighter::kHp / 2);
    hero.SetEnemy(&target);

    strike.Do();
    EXPECT_EQ(target.HP, hpAfter);
    // The target may have no entry for the effect, in which case at() would throw.
    EXPECT_THAT(ValueOr(target.EffectMap, SkillPanel::GetFromId(kBleed)), IsEmpty())
        << "no bleeding";
    EXPECT_EQ(hero.HP, Fighter::kHp / 2) << "no life stolen";
    EXPECT_THAT(enemy.Hits, IsEmpty()) << "no counter strike";
  }
}

TEST_F(Attacks, TheGroundStrikesEnemiesForItsDurationEvenAfterItsCasterIsGone) {
  SkillConfig row = RowOf(SkillType::Map);
  row.Duration = 3;
  const Fighter& ally = Ally({2, 2});
  hero.Equip(Panel(row)).Do();
  // Casting only lays the skill on the ground, and the damage comes with the ticks.
  EXPECT_THAT(enemy.Hits, IsEmpty());

  TickGround();
  Units().RemoveDeadPlayers(hero);
  Step();
  for (int tick = 0; tick < 5; ++tick) TickGround();
  // One tick came before the caster left and five after, but the duration of 3 ends the strikes
  // with the third.
  EXPECT_THAT(enemy.Hits, ElementsAre(1000, 1000, 1000));
  EXPECT_THAT(ally.Hits, IsEmpty());
}

TEST_F(Attacks, TheChargeMayLandOnTheCornerCellButNeedsAnEmptyOne) {
  SkillConfig row = RowOf(SkillType::Yeman);
  row.Area = "Chase";
  row.Dis = 9;
  SkillState& charge = hero.Equip(Panel(row));
  enemy.SetPosition({0, 1}, true);
  // With the grid's edge on one side, these two leave {0, 0} as the only empty cell beside the
  // enemy.
  Foe({1, 1});
  Foe({0, 2});

  ASSERT_TRUE(charge.IsCanUse());
  charge.Do();
  EXPECT_EQ(hero.Cell, (Cell{0, 0}));
  EXPECT_THAT(enemy.Hits, SizeIs(1));
  EXPECT_TRUE(charge.IsCanUse()) << "beside its enemy it charges in place";

  // The hero has to leave the corner before the next foe can take it and close the last gap.
  hero.SetPosition({3, 3}, true);
  Foe({0, 0});
  EXPECT_FALSE(charge.IsCanUse());
}

}  // namespace
}  // namespace idle
