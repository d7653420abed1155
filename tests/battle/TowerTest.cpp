/*
 * Checks the tower mode from entering a floor to winning or losing it, and the round clock on
 * which every battle rule runs. The tower tests set the player's floor, load the map and then let
 * simulated time pass, reading the result from the player's data and from events. The last test
 * puts a small rule of its own into the game to see how long each round is, when results are
 * checked and what ending a mode does.
 */
#include "battle/ABattleRule.h"
#include "battle/Arena.h"
#include "battle/monsters/Monster_Tower.h"
#include "config/tables/modes/TowerTables.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

using enum AttributeEnum;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class TowerRule : public Arena {
 protected:
  TowerRule() {
    UseRows<TowerConfigCategory>({{.Id = 1,
                                   .StartLevel = 1,
                                   .EndLevel = 20'000'000,
                                   .StartAttr = 10,
                                   .RiseAttr = 1.5,
                                   .StartHp = 50,
                                   .RiseHp = 2,
                                   .Gold = 7}});
    // Enough hit points to outlast any keeper met here, so the hero falls only when a test strikes
    // him down.
    SetPlayerStats({{HP, 1e9}, {PhyAtt, 30}});
  }

  // The floor must be set before LoadMap, and the old battle cleared first, since one test enters
  // twice. The closing step of 0.2 seconds plays one round, after which the keeper is there to be
  // killed.
  void EnterAt(std::int64_t floor) {
    Player().MagicTowerFloor.Data = floor;
    Game().ClearBattle();
    Game().LoadMap(RuleType::Normal, field);
    Step(0.2);
  }

  static std::int64_t Floor() { return Player().MagicTowerFloor.Data; }
  static int Keepers() { return Units().CountAlive(PlayerType::Enemy); }
};

TEST_F(TowerRule, TheHeroClearsAFloorIsPaidAndHealedAndMeetsTheNextKeeper) {
  Heard<BattleMsgEvent> log(GlobalBus());
  Heard<ChangeFloorEvent> floorChanges(GlobalBus());
  const double gold = Player().MagicGold.Data;
  EnterAt(1);
  ASSERT_TRUE(AdvanceUntil([] { return Floor() == 2; }, 20));
  EXPECT_EQ(Player().MagicGold.Data, gold + 7);
  // Back at full hit points, whatever the keeper did to him.
  EXPECT_EQ(TheHero().HP, 1e9);
  EXPECT_EQ(floorChanges.size(), 1);
  EXPECT_THAT(log, Contains(Field(&BattleMsgEvent::Message, HasSubstr("闯关成功"))));
  EXPECT_TRUE(AdvanceUntil([] { return Keepers() == 1; }, 1));
}

TEST_F(TowerRule, AboveTheHundredthFloorEachWinClimbsTwoAndPaysTheDropsOfBoth) {
  Heard<HeroBagUpdateEvent> drops(Player().EventCenter);
  // Floor 100 still counts singly, while 149 climbs two.
  for (const auto& [from, to] : {std::pair{100, 101}, {149, 151}}) {
    EnterAt(from);
    KillEnemies();
    Step(0.2);
    EXPECT_EQ(Floor(), to);
  }
  // The win at 149 also pays for floor 150, a multiple of 30; neither 100 nor 149 is one.
  EXPECT_EQ(drops.size(), 1) << "every thirtieth floor pays a piece";
}

TEST_F(TowerRule, StandsStillAtTheTop) {
  EnterAt(20'000'000);
  Advance(3);
  EXPECT_EQ(Keepers(), 0);
  EXPECT_EQ(Floor(), 20'000'000);
}

TEST_F(TowerRule, AMapEmptiedForAnotherModeIsNoFloorWon) {
  EnterAt(5);
  // No enemy is left after this, just as after a win, but the floor must stay where it is.
  Game().ClearBattle();
  Advance(2);
  EXPECT_EQ(Floor(), 5);
}

TEST_F(TowerRule, AFallenHeroIsRevivedAfterTenSecondsOnTheSameFloor) {
  EnterAt(5);
  Hit(TheHero(), 1e9);
  ASSERT_TRUE(AdvanceUntil([] { return Game().IsGameOver(); }, 1.5));
  // Counted from the moment the game is over: after 9.5 seconds he is still down, and after 10.5
  // he stands again.
  Advance(9.5);
  EXPECT_FALSE(TheHero().IsSurvice());
  Advance(1);
  EXPECT_TRUE(TheHero().IsSurvice());
  EXPECT_EQ(Floor(), 5);
  EXPECT_TRUE(AdvanceUntil([] { return Floor() == 6; }, 20));
}

TEST_F(TowerRule, KeepersGrowWithTheFloorAndSomeHaveARankAndASkill) {
  const Monster_Tower soldier(4, 0);
  EXPECT_EQ(soldier.Name, "守关小兵");
  // Floor 4 is three above the first: 50 + 3 * 2 = 56 hit points. The attack of 10 + 3 * 1.5 =
  // 14.5 is cut to 14.
  EXPECT_EQ(soldier.HP, 56);
  EXPECT_EQ(soldier.AttributeBonus.GetTotalAttrDouble(SpiritAtt), 14);

  const Monster_Tower guard(30, 0);
  EXPECT_EQ(guard.Name, "守关亲卫");
  EXPECT_EQ(guard.SelectSkillList.back()->SkillPanel->SkillId, 12002);
  const Monster_Tower general(3000, 0);
  EXPECT_EQ(general.Name, "守关将军");
  EXPECT_EQ(general.SelectSkillList.back()->SkillPanel->SkillId, 11002);
}

// Notes its rounds, and ends when it is told to.
class NotingRule : public ABattleRule {
 public:
  NotingRule() : ABattleRule(RuleType::Myth, 13) {}
  using ABattleRule::End;

  std::vector<double> lengths;
  std::vector<int> checkedRounds;

 private:
  void DoMapLogic(int /*roundNum*/, double seconds) override { lengths.push_back(seconds); }
  // Notes the index of the latest round, so that the order of rounds and checks can be compared.
  void CheckGameResult() override { checkedRounds.push_back(static_cast<int>(lengths.size()) - 1); }
};

using RoundClock = Arena;

TEST_F(RoundClock, MakesUpNoLostTimeAndStopsWhenTheModeEnds) {
  Units().LoadHero(RuleType::Survivors);
  const auto rule = std::make_shared<NotingRule>();
  Game().BattleRule = rule;
  for (const double frame : {0.1, 0.1, 1.5}) Step(frame);
  // Two frames of 0.1 fill one round of 0.2. The frame of 1.5 gives a single round of 0.3, and the
  // rest of its time is dropped.
  EXPECT_THAT(rule->lengths, ElementsAre(0.2F, 0.3F));
  for (int round = 0; round < 10; ++round) Step(0.2);
  // Twelve rounds have been played, numbered from 0, and the result is checked in every fifth,
  // beginning with round 1.
  EXPECT_THAT(rule->checkedRounds, ElementsAre(1, 6, 11));

  Heard<BattleLoseEvent> exits(GlobalBus());
  rule->End();
  Advance(1.5);
  // Ending a second time must not raise a second exit event, and no round is played after the
  // first end, so the count stays at 12.
  rule->End();
  Advance(1);
  EXPECT_THAT(exits, ElementsAre(Field(&BattleLoseEvent::Time, 13)));
  EXPECT_EQ(rule->lengths.size(), 12);
}

}  // namespace
}  // namespace idle
