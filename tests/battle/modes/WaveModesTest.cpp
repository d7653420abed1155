/*
 * Tests the modes fought in waves or floors: the city's defence, the endless waves, the tower and
 * the myth layers. Each fixture installs one band of easy numbers, and its helpers set the stored
 * progress before entering, because the rule picks up the fight from the profile. A wave is won by
 * clearing the field and giving the rule a round to notice. The checks then follow progress, best
 * record, rewards and remaining attempts through wins, deaths and time limits.
 */
#include <algorithm>
#include <cmath>

#include "battle/modes/ModesTest.h"
#include "battle/modes/waves/BattleRule_Infinite.h"
#include "battle/modes/waves/Monster_Babel.h"
#include "battle/modes/waves/Monster_DefendNew.h"
#include "battle/modes/waves/Monster_Infinite.h"
#include "battle/units/HeroMyth.h"
#include "config/tables/modes/DefendTables.h"
#include "config/tables/modes/InfiniteTables.h"
#include "config/tables/modes/MythTables.h"
#include "config/tables/modes/TowerTables.h"
#include "core/AppHelper.h"

namespace idle {
namespace {

using enum AttributeEnum;
using testing::IsEmpty;
using testing::SizeIs;

class DefendMode : public Modes {
 protected:
  DefendMode() {
    UseRows<DefendConfigCategory>({{.Id = 1,
                                    .Name = "贼",
                                    .Layer = 2,
                                    .StartLevel = 1,
                                    .EndLevel = 100,
                                    .Attr = "10",
                                    .RiseAttr = 1,
                                    .Def = "5",
                                    .RiseDef = 2,
                                    .HP = "100",
                                    .RiseHp = 1,
                                    .Accuracy = 7,
                                    .RiseAccuracy = 2,
                                    .Gold = 50.9}});
    UseRows<DefendDropConfigCategory>({{.Id = 1, .Layer = 2, .DropId = 9, .Number = 2}});
    AppHelper::DefendLevel = 2;
    // An entry of -1 means that the wave drops nothing; only wave 100 pays, from group 9.
    std::vector<int> drops(100, -1);
    drops.back() = 9;
    Player().DefendData.DropDict[2] = {drops};
    Player().DefendData.CurrentDict[2].Count.Data = 9;
  }

  // Progress, health and count are passed as 64-bit values, as MapTime is in the other modes.
  void Resume(std::int64_t wave) {
    Enter(RuleType::Defend,
          {{"progress", wave}, {"hp", std::int64_t{1500}}, {"count", std::int64_t{9}}});
  }
  static DefendRecord* Record() { return Player().DefendData.GetCurrentRecord(2); }
};

TEST_F(DefendMode, ResumesOffersABuffAndRecordsEachWaveEvenOneWithoutADrop) {
  Heard<DefendBuffSelectEvent> offers(GlobalBus());
  const double gold = Player().MagicGold.Data;
  Resume(37);
  Rounds();
  ASSERT_THAT(Enemies(), SizeIs(17));
  EXPECT_EQ(offers.at(0).Index, 4);

  Hit(*Units().GetDefend(), 1e9);
  // The offered buff is chosen before the wave ends; after the clear no second offer has been
  // raised.
  Record()->BuffDict[4] = DefendBuffConfigCategory::Instance().GetAll().at(0).Id;
  ClearField();
  Rounds(2);
  EXPECT_EQ(Record()->Progress.Data, 38);
  // However heavy, a blow costs the city one point: 1e9 takes 1500 down to 1499.
  EXPECT_EQ(Record()->Hp.Data, 1499);
  // The second level counts from 100 upward, so its wave 37 is stored as 137.
  EXPECT_EQ(Best(AchievementSourceType::Defend), 137);
  // The wave's gold of 50.9 is paid as 50, without the fraction.
  EXPECT_EQ(Player().MagicGold.Data, gold + 50);
  EXPECT_THAT(offers, SizeIs(1));

  const Monster_DefendNew raider(2, 4, 1);
  EXPECT_EQ(Total(raider, Def), (8 + 1) * 5);
  // Level 4 is three rises above the first: 7 + 3 * 2 = 13.
  EXPECT_EQ(Total(raider, Accuracy), 13);
}

TEST_F(DefendMode, TheLastWavePaysAndWinsForGood) {
  Resume(100);
  Rounds();
  ClearField();
  Rounds(2);
  // The city falls after the victory, while the exit is still pending; the win must stand and no
  // failure be announced.
  Units().GetDefend()->SetHP(0);
  ExpectOneExit(0);
  // Group 9 gives three stones and is paid twice.
  EXPECT_EQ(Player().GetMaterialCount(kStone), 6);
  EXPECT_EQ(Said("守卫成功"), 1);
  EXPECT_EQ(Said("守卫失败"), 0);
  EXPECT_EQ(Record(), nullptr);
}

TEST_F(DefendMode, TheHeroIsRevivedButTheCityIsNot) {
  Resume(1);
  Slay(TheHero());
  // Twelve seconds are enough for the hero to be back, and no exit may have come in the meantime.
  Rounds(60);
  EXPECT_TRUE(TheHero().IsSurvice());
  EXPECT_THAT(exits, IsEmpty());

  Slay(*Units().GetDefend());
  ExpectOneExit(0);
  EXPECT_EQ(Said("守卫失败"), 1);
  // A lost city ends the run as a victory does: no current record is left to resume.
  EXPECT_EQ(Record(), nullptr);
}

class InfiniteMode : public Modes {
 protected:
  InfiniteMode() {
    UseRows<InfiniteConfigCategory>({{.Id = 1,
                                      .StartLevel = 1,
                                      .EndLevel = 5000,
                                      .Attr = "10",
                                      .Def = "10",
                                      .HP = "100",
                                      .HpRise = 0.5}});
    UseRows<InfiniteDropConfigCategory>({});
  }

  static InfiniteRecord* Record() { return Player().InfiniteData.GetCurrentRecord(); }
  // Below a best of 3000, so that a quick clear skips ahead; a second into the wave.
  void BeginTheWaveAfter100() {
    Best(AchievementSourceType::Infinite) = 3000;
    Record()->Progress.Data = 100;
    Player().InfiniteData.DropList = {std::vector(5000, 9)};
    Enter(RuleType::Infinite);
    Rounds(5);
  }
  // The rounds run before the field is cleared are the time the wave takes; the last round lets
  // the rule record the win.
  void Clear(int wave, int rounds) {
    Record()->Progress.Data = wave;
    Enter(RuleType::Infinite);
    Rounds(rounds);
    ClearField();
    Rounds();
  }
};

TEST_F(InfiniteMode, AQuickWaveBelowTheBestSkipsAheadAndPaysEveryWave) {
  Best(AchievementSourceType::Infinite) = 3000;
  // The first call for the record comes before the drop list is set, so whatever it may fill in
  // gives way to the list of this test.
  Record();
  Player().InfiniteData.DropList = {std::vector(5000, 9)};
  Clear(100, 50);
  // Fifty rounds are 10 seconds, within the fifteen allowed, so 25 waves are passed and each pays
  // its three stones. The next clear takes 17 seconds and moves on by a single wave.
  EXPECT_EQ(Record()->Progress.Data, 125);
  EXPECT_EQ(Player().GetMaterialCount(kStone), 25 * 3);
  Clear(100, 85);
  EXPECT_EQ(Record()->Progress.Data, 101);
  Clear(2997, 1);
  // The skip stops at the best of 3000 and does not run on to 3022.
  EXPECT_EQ(Record()->Progress.Data, 3000);

  Clear(5000, 1);
  ExpectOneExit(0);
  EXPECT_EQ(Best(AchievementSourceType::Infinite), 5000);
  EXPECT_EQ(Said("您就是神"), 1);

  const Monster_Infinite elite(3, 3);
  // Two rises of 0.5 above level 1 double the 100 health, and quality 3 multiplies that by 5.
  EXPECT_EQ(elite.HP, 200 * 5);
  EXPECT_EQ(Total(elite, Def), 10 * 3);
  EXPECT_THAT(elite.SelectSkillList, SizeIs(4));
}

// Time taken from the wall clock would shrink when it is set back by a day, and a wave of 17
// seconds would pass for a quick one.
TEST_F(InfiniteMode, AClockSetBackDuringAWaveMakesNoSlowClearFast) {
  const Heard<ShowInfiniteInfoEvent> shown(GlobalBus());
  BeginTheWaveAfter100();
  Clock().Move(-86'400);
  Rounds(80);
  ClearField();
  Rounds();
  EXPECT_EQ(Record()->Progress.Data, 101);
  EXPECT_THAT(shown, testing::Each(testing::Field(&ShowInfiniteInfoEvent::Time,
                                                  testing::Le(BattleRule_Infinite::SkipTime))));
}

TEST_F(InfiniteMode, AClockMovedAnHourAheadDuringAWaveKeepsItsSecondsToSkip) {
  const Heard<ShowInfiniteInfoEvent> shown(GlobalBus());
  BeginTheWaveAfter100();
  Clock().Move(3600);
  Rounds(20);
  ASSERT_THAT(shown, testing::Not(IsEmpty()));
  // Five seconds into the wave, ten or more are left of the fifteen.
  EXPECT_GE(shown.back().Time, BattleRule_Infinite::SkipTime - 5);
  ClearField();
  Rounds();
  // The wave has lasted five seconds of play, so it still skips ahead although the clock has moved
  // by an hour.
  EXPECT_EQ(Record()->Progress.Data, 125);
}

TEST_F(InfiniteMode, OnlyTheRarestDropsUploadTheCloudCopy) {
  GoOnline();
  Record();
  // The first wave drops 220105 and uploads nothing; the second drops 220106 and sends the one
  // request.
  Player().InfiniteData.DropList = {{220105, 220106}};
  Clear(1, 1);
  EXPECT_THAT(Http().Requests, IsEmpty());
  Clear(2, 1);
  EXPECT_THAT(Http().Requests, SizeIs(1));
}

TEST_F(InfiniteMode, EachDeathSpendsAReviveAndTheLastEndsTheDay) {
  // Two revives are left: the first death uses one and the fight goes on, the second closes the
  // day's record.
  Record()->Count.Data = 2;
  Enter(RuleType::Infinite);
  Slay(TheHero());
  Rounds(60);
  EXPECT_EQ(Record()->Count.Data, 1);
  Slay(TheHero());
  ExpectOneExit(0);
  EXPECT_EQ(Said("请明天再来"), 1);
  EXPECT_EQ(Record(), nullptr);
}

class BabelMode : public Modes {
 protected:
  BabelMode() {
    UseRows<BabelConfigCategory>(
        {{1, 1, 50000, kMaterial, kStone, 1, kMaterial, kStone, 10, kMaterial, kStone, 100}});
    UseRows<MonsterBabelConfigCategory>({{1, 1, "甲", 1, 50000, {}, 1},
                                         {2, 2, "乙", 1, 50000, {}, 2},
                                         {3, 3, "丙", 1, 50000, {}, 3}});
  }

  void Climb(std::int64_t best, std::int64_t counts) {
    Player().BabelData.Data = best;
    Player().BabelCount.Data = counts;
    Enter(RuleType::Babel);
    Rounds();
  }
  void WinFloor() {
    ClearField();
    // Two rounds suffice to record the win and to bring the next floor's monsters onto the field.
    Rounds(2);
  }
};

TEST_F(BabelMode, AFailureOnAnEmptyFieldPaysNoFloor) {
  Climb(98, 5);
  WinFloor();
  // The projection is applied through the pointers, so this counts the monsters of quality 5 on
  // floor 100.
  EXPECT_EQ(std::ranges::count(Enemies(), 5, &APlayer::Quality), 4);
  WinFloor();
  // The field is cleared and the hero slain with no round in between, so floor 101 counts as
  // failed although no monster is left.
  ClearField();
  Slay(TheHero());
  ExpectOneExit(0);
  EXPECT_EQ(Player().BabelData.Data, 100);
  EXPECT_EQ(Player().BabelCount.Data, 1);
  // Floor 99 pays 1 stone and floor 100 pays 100; floor 101 adds nothing.
  EXPECT_EQ(Player().GetMaterialCount(kStone), 101);
  EXPECT_EQ(Said("挑战失败"), 1);
}

TEST_F(BabelMode, TheLastCountStillBuysAFloorAndNoneIsOwed) {
  struct Case {
    std::int64_t counts;
    bool win;
    std::int64_t best;
  };
  // The attempts end at zero in all three cases and never below; running out after a win is no
  // failure.
  for (const auto& [counts, win, best] : {Case{2, true, 2}, Case{1, true, 2}, Case{1, false, 1}}) {
    SCOPED_TRACE(testing::Message() << counts << (win ? " win" : " loss"));
    lines.clear();
    exits.clear();
    Climb(1, counts);
    Rounds();
    EXPECT_THAT(Enemies(), SizeIs(10));
    EXPECT_EQ(Said("挑战失败"), 0);
    if (win) {
      WinFloor();
    } else {
      Slay(TheHero());
    }
    ExpectOneExit(0);
    EXPECT_EQ(Player().BabelData.Data, best);
    EXPECT_EQ(Player().BabelCount.Data, 0);
    EXPECT_EQ(Said("挑战失败"), win ? 0 : 1);
  }

  Climb(50000, 3);
  // At 50000 there is no higher floor to fight, so entering costs no attempt.
  EXPECT_EQ(Player().BabelCount.Data, 3);
}

TEST_F(BabelMode, AFloorHasThreeMinutes) {
  Climb(0, 9);
  // With the round in Climb this makes 896 rounds, 179.2 seconds; the limit of 180 falls inside
  // ExpectOneExit.
  Rounds(895);
  EXPECT_EQ(Said("挑战失败"), 0);
  ExpectOneExit(0);
}

TEST_F(BabelMode, TheRankingEasesLowFloorsAndIsClaimedTenFloorsAhead) {
  // Dividing by the expected growth leaves a value near 1, so the tolerance is relative to numbers
  // around 1e27.
  EXPECT_NEAR(Monster_Babel(2500, 1).HP / 9.99e23 / std::pow(1.003, 2500), 1, 1e-9);
  AppHelper::BabelRecord = 4000;
  // With a ranking record of 4000 the same floor shrinks by 0.997 to the power of 500, to about
  // 0.22 of its health.
  EXPECT_NEAR(Monster_Babel(2500, 1).HP / 9.99e23 / std::pow(1.003, 2500), std::pow(0.997, 500),
              1e-9);
  EXPECT_EQ(Monster_Babel(7000, 1).AttckSpeed, 0.2F);
  EXPECT_NEAR(Total(Monster_Babel(45001, 1), Strong) / std::pow(1.01, 10002), 10000, 1e-3);

  GoOnline();
  Climb(4008, 9);
  WinFloor();
  // Floor 4009 is only nine ahead of the record 4000 and sends nothing; floor 4010 claims it with
  // one request.
  EXPECT_THAT(Http().Requests, IsEmpty());
  WinFloor();
  EXPECT_THAT(Http().Requests, SizeIs(1));
  EXPECT_EQ(AppHelper::BabelRecord, 4010);
}

// Layers of 10, 8, 6, 4 and 2 monsters follow one another, and a layer does not wait for the one
// before it to fall.
TEST_F(Modes, MythLayersPileUpAndTheClearPaysOnce) {
  AddRows<MythConfigCategory>({{1, "山", {kMaterial}, {kStone}, {7}}});
  Enter(RuleType::Myth, {{"MapId", 1}});
  Rounds(4);
  EXPECT_THAT(Enemies(), IsEmpty());
  Rounds(2);
  EXPECT_THAT(Enemies(), SizeIs(10));
  Rounds(101);
  // After some twenty more seconds the second layer has joined the ten still standing, which makes
  // 18.
  EXPECT_THAT(Enemies(), SizeIs(18));
  for (const int count : {6, 4, 2}) {
    ClearField();
    Rounds(6);
    EXPECT_THAT(Enemies(), SizeIs(count));
  }
  // The last two are still alive, so the map does not count as cleared yet.
  EXPECT_FALSE(Player().MythData.GetOver(1));

  ClearField();
  Rounds();
  Slay(TheHero());
  // The parameters held only MapId, so the key 13 is supplied by the rule itself.
  ExpectOneExit(13);
  EXPECT_TRUE(Player().MythData.GetOver(1));
  EXPECT_EQ(Player().GetMaterialCount(kStone), 7);
  EXPECT_EQ(Said("挑战失败"), 0);
}

TEST_F(Modes, TheMythHeroHasOnlyTheMagnitudeOfThePlayersPower) {
  SetPlayerStats({{HP, 1e30}, {PhyAtt, 1e30}, {CritRate, 50}, {MythAttr, 50}, {MythDef, 25}});
  // Only the whole power of ten counts. A power of 5e30 gives 30.7 - 9, cut to 21, and so a base
  // of (1 + 21 / 20) * 10000 = 20500.
  const double scale = std::trunc(std::log10(Player().AttributeBonus.GetPower()) - 9);
  const double base = (1 + scale / 20) * 10000;
  const HeroMyth hero;
  EXPECT_NEAR(hero.HP, base * 150, 1e-3);
  // The 50 percent of MythAttr raises the base by half, and the 25 percent of MythDef turns a
  // tenfold defence into 12.5; the player's critical rate is not carried over.
  EXPECT_NEAR(Total(hero, PhyAtt), base * 1.5, 1e-3);
  EXPECT_NEAR(Total(hero, MagicAtt), base, 1e-3);
  EXPECT_NEAR(Total(hero, Def), base * 12.5, 1e-3);
  EXPECT_EQ(Total(hero, CritRate), 0);
}

}  // namespace
}  // namespace idle
