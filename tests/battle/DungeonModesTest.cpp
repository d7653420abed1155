/*
 * Plays the rules of the dungeon modes from entry to exit and checks what they spawn, pay, record
 * and announce. A test writes its own config rows and player records, enters a mode, steps the
 * clock in rounds and kills units by hand. The rule notices a death when it next runs, so the
 * rounds between blows matter, and several tests let both sides fall in between. Messages and
 * exits are gathered from the global bus. The last tests build monsters from the shipped tables
 * and run the mine.
 */
#include <algorithm>
#include <cmath>

#include "battle/ABattleRule.h"
#include "battle/Arena.h"
#include "battle/BattleParams.h"
#include "battle/modes/monsters/Monster_Babel.h"
#include "battle/modes/monsters/Monster_DefendNew.h"
#include "battle/modes/monsters/Monster_Infinite.h"
#include "battle/modes/monsters/Monster_Legacy.h"
#include "battle/modes/monsters/Monster_Myth.h"
#include "battle/modes/monsters/Monster_Phantom.h"
#include "battle/modes/monsters/Monster_Pill.h"
#include "battle/modes/monsters/Monster_World.h"
#include "battle/monsters/Monster.h"
#include "battle/units/HeroMyth.h"
#include "battle/units/HeroPhantom.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/goods/DropTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/growth/PillTables.h"
#include "config/tables/modes/DefendTables.h"
#include "config/tables/modes/InfiniteTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/MythTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "config/tables/modes/TowerTables.h"
#include "config/tables/modes/WorldTables.h"
#include "core/AppHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "items/ItemHelper.h"

namespace idle {
namespace {

using enum AttributeEnum;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kStone = ItemHelper::SpecialId_Wing_Stone;
constexpr int kMaterial = static_cast<int>(ItemType::Material);

// Only the rule runs: no unit acts, and the test deals every blow.
class Modes : public Arena {
 protected:
  Modes() {
    // Drop 9 pays three stones, so the stones in the bag tell how many drops were paid.
    AddRows<DropConfigCategory>(
        {{.Id = 9, .Quantity = 3, .ItemType = kMaterial, .ItemIdList = {kStone}}});
  }

  // The old battle is cleared first, so a test can enter again and again. Switching off the root
  // of the units is what keeps them from acting while the rule goes on.
  void Enter(RuleType type, const BattleParams& params = {}) {
    Game().ClearBattle();
    Game().LoadMap(type, field, params);
    field.PlayerRoot.SetActive(false);
  }
  void Rounds(int count = 1) {
    // A round is 0.2 seconds: five to a second, 900 to three minutes.
    for (int round = 0; round < count; ++round) Step(0.2);
  }
  // Blow after blow, for those that limit what one can take or call for help.
  static void Slay(APlayer& unit) {
    while (unit.IsSurvice()) Hit(unit, unit.MaxHP());
  }
  // Asks for the enemies anew after each kill, since a blow can bring helpers or copies that a
  // list taken earlier would lack.
  static void ClearField() {
    while (!Enemies().empty()) Slay(*Enemies().front());
  }
  static std::vector<APlayer*> Enemies() {
    return Units().GetPlayersByCamp(PlayerType::Enemy, true);
  }
  static double Total(const APlayer& unit, AttributeEnum type) {
    return unit.AttributeBonus.GetTotalAttrDouble(type);
  }
  // Sets both the account and the server, for tests that count the requests sent.
  static void GoOnline() {
    Player().Account = "climber";
    Game().ServerUrl = "http://localhost";
  }
  static std::int64_t& Best(AchievementSourceType mode) { return Player().MagicRecord[mode].Data; }

  // Counts lines since the start of the test, not since the last Enter, and looks for the words
  // anywhere in a line.
  std::ptrdiff_t Said(std::string_view words) const {
    return std::ranges::count_if(lines, [words](const BattleMsgEvent& line) {
      return line.Message.find(words) != std::string::npos;
    });
  }
  // Thirty rounds give the rule six seconds to leave and would also reveal a second exit. The
  // count covers the whole test, so whoever expects another exit must clear exits first.
  void ExpectOneExit(std::int64_t key) {
    Rounds(30);
    ASSERT_THAT(exits, SizeIs(1));
    EXPECT_EQ(exits[0].Time, key);
  }

  // Members are set up before the constructor's body runs, so both listen before a mode is
  // entered.
  Heard<BattleMsgEvent> lines{GlobalBus()};
  Heard<BattleLoseEvent> exits{GlobalBus()};
};

TEST_F(Modes, DarkHallRaisesQualityByTheCountWhichAChangeOfMapKeeps) {
  UseRows<MonsterSpecialConfigCategory>({});
  Heard<ShowAnDianInfoEvent> counts(GlobalBus());
  Enter(RuleType::AnDian, {{"MapId", 1000}});
  Rounds(60);
  EXPECT_THAT(Enemies(), SizeIs(20));
  EXPECT_EQ(counts.back().Count, 20);

  GlobalBus().Raise(AnDianChangeLevel{.MapId = 1001});
  std::map<int, int> qualities;
  while (counts.size() < 500) {
    // Takes living enemies off the field without a blow, which makes room for the next ones and
    // lets the count climb to 500 quickly.
    for (APlayer* enemy : Enemies()) Units().RemoveDeadPlayers(*enemy);
    Rounds(2);
    qualities[counts.back().Count] = Enemies().at(0)->Quality;
  }
  for (const auto& [count, quality] : {std::pair{21, 1}, {40, 2}, {60, 3}, {300, 4}, {500, 5}}) {
    // A count that was not seen reads as quality 0 here and fails, as the expected qualities start
    // at 1.
    EXPECT_EQ(qualities[count], quality) << count;
  }
  // The enemy comes from the new map although the count went on from 20. The cast throws if it is
  // no Boss.
  EXPECT_EQ(dynamic_cast<Boss&>(*Enemies().at(0)).MapId, 1001);
}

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
    // Of the hundred waves just the last has a drop; -1 marks a wave without one, which must be
    // recorded all the same.
    std::vector<int> drops(100, -1);
    drops.back() = 9;
    Player().DefendData.DropDict[2] = {drops};
    Player().DefendData.CurrentDict[2].Count.Data = 9;
  }

  void Resume(std::int64_t wave) {
    Enter(RuleType::Defend,
          {{"progress", wave}, {"hp", std::int64_t{1500}}, {"count", std::int64_t{9}}});
  }
  // Null once the run is won or lost, which the tests use as the sign of its end.
  static DefendRecord* Record() { return Player().DefendData.GetCurrentRecord(2); }
};

TEST_F(DefendMode, ResumesOffersABuffAndRecordsEachWaveEvenOneWithoutADrop) {
  Heard<DefendBuffSelectEvent> offers(GlobalBus());
  const double gold = Player().MagicGold.Data;
  Resume(37);
  Rounds();
  ASSERT_THAT(Enemies(), SizeIs(17));
  EXPECT_EQ(offers.at(0).Index, 4);

  // The huge blow costs the city a single point: 1500 becomes 1499 below.
  Hit(*Units().GetDefend(), 1e9);
  // With the buff of offer 4 chosen, the next wave must not offer it again, so one offer is heard
  // in all.
  Record()->BuffDict[4] = DefendBuffConfigCategory::Instance().GetAll().at(0).Id;
  ClearField();
  Rounds(2);
  EXPECT_EQ(Record()->Progress.Data, 38);
  EXPECT_EQ(Record()->Hp.Data, 1499);
  // The best counts across layers, a hundred waves to each: the full first layer plus wave 37 of
  // the second.
  EXPECT_EQ(Best(AchievementSourceType::Defend), 137);
  // The row's 50.9 gold loses its fraction and is paid once for the wave, not for each of the 17
  // enemies.
  EXPECT_EQ(Player().MagicGold.Data, gold + 50);
  EXPECT_THAT(offers, SizeIs(1));

  const Monster_DefendNew raider(2, 4, 1);
  EXPECT_EQ(Total(raider, Def), (8 + 1) * 5);
  // 7 at the band's first wave and 2 more for each of the three waves after it: 7 + 3 * 2 = 13.
  EXPECT_EQ(Total(raider, Accuracy), 13);
}

TEST_F(DefendMode, TheLastWavePaysAndWinsForGood) {
  Resume(100);
  Rounds();
  ClearField();
  Rounds(2);
  // The city falls after the win. That must bring neither a second exit nor the message of defeat.
  Units().GetDefend()->SetHP(0);
  ExpectOneExit(0);
  EXPECT_EQ(Player().GetMaterialCount(kStone), 6);
  EXPECT_EQ(Said("守卫成功"), 1);
  EXPECT_EQ(Said("守卫失败"), 0);
  EXPECT_EQ(Record(), nullptr);
}

TEST_F(DefendMode, TheHeroIsRevivedButTheCityIsNot) {
  Resume(1);
  Slay(TheHero());
  // Twelve seconds are enough for the hero to come back, and his death does not end the run.
  Rounds(60);
  EXPECT_TRUE(TheHero().IsSurvice());
  EXPECT_THAT(exits, IsEmpty());

  Slay(*Units().GetDefend());
  ExpectOneExit(0);
  EXPECT_EQ(Said("守卫失败"), 1);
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
  // The rounds before the clearing are how long the wave lasted, which decides how far the run
  // skips ahead. The last round lets the rule see the empty field.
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
  Record();
  Player().InfiniteData.DropList = {std::vector(5000, 9)};
  // Ten seconds count as quick: the run jumps 25 waves to 125 and pays 25 drops of three stones.
  // The next call takes 17 seconds and moves on by one.
  Clear(100, 50);
  EXPECT_EQ(Record()->Progress.Data, 125);
  EXPECT_EQ(Player().GetMaterialCount(kStone), 25 * 3);
  Clear(100, 85);
  EXPECT_EQ(Record()->Progress.Data, 101);
  // The jump stops at the best of 3000, three waves on instead of 25.
  Clear(2997, 1);
  EXPECT_EQ(Record()->Progress.Data, 3000);

  Clear(5000, 1);
  ExpectOneExit(0);
  EXPECT_EQ(Best(AchievementSourceType::Infinite), 5000);
  EXPECT_EQ(Said("您就是神"), 1);

  const Monster_Infinite elite(3, 3);
  // 100 grows by half for each of the two waves after the first, which makes 200. The second
  // argument of 3 brings five times the hit points and three times the defence.
  EXPECT_EQ(elite.HP, 200 * 5);
  EXPECT_EQ(Total(elite, Def), 10 * 3);
  EXPECT_THAT(elite.SelectSkillList, SizeIs(4));
}

TEST_F(InfiniteMode, OnlyTheRarestDropsUploadTheCloudCopy) {
  GoOnline();
  Record();
  // The drops of waves 1 and 2. The first sends nothing, the second exactly one request.
  Player().InfiniteData.DropList = {{220105, 220106}};
  Clear(1, 1);
  EXPECT_THAT(Http().Requests, IsEmpty());
  Clear(2, 1);
  EXPECT_THAT(Http().Requests, SizeIs(1));
}

TEST_F(InfiniteMode, EachDeathSpendsAReviveAndTheLastEndsTheDay) {
  Record()->Count.Data = 2;
  Enter(RuleType::Infinite);
  Slay(TheHero());
  // The hero is up again after twelve seconds, at the price of one revive. TheHero looks him up
  // anew for the second death.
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
    // One stone, ten and a hundred are three separate rewards, so the sum in the bag shows which
    // floors paid what.
    UseRows<BabelConfigCategory>(
        {{1, 1, 50000, kMaterial, kStone, 1, kMaterial, kStone, 10, kMaterial, kStone, 100}});
    UseRows<MonsterBabelConfigCategory>({{1, 1, "甲", 1, 50000, {}, 1},
                                         {2, 2, "乙", 1, 50000, {}, 2},
                                         {3, 3, "丙", 1, 50000, {}, 3}});
  }

  // Takes the highest floor already won, so the fight is for the one above it.
  void Climb(std::int64_t best, std::int64_t counts) {
    Player().BabelData.Data = best;
    Player().BabelCount.Data = counts;
    Enter(RuleType::Babel);
    Rounds();
  }
  void WinFloor() {
    ClearField();
    Rounds(2);
  }
};

TEST_F(BabelMode, AFailureOnAnEmptyFieldPaysNoFloor) {
  Climb(98, 5);
  WinFloor();
  EXPECT_EQ(std::ranges::count(Enemies(), 5, &APlayer::Quality), 4);
  WinFloor();
  ClearField();
  // Floor 101 is empty and the hero dead before the rule runs again. The death decides: the floor
  // is neither recorded nor paid.
  Slay(TheHero());
  ExpectOneExit(0);
  EXPECT_EQ(Player().BabelData.Data, 100);
  EXPECT_EQ(Player().BabelCount.Data, 1);
  // One stone for floor 99 and a hundred for floor 100, which does not pay the smaller rewards as
  // well.
  EXPECT_EQ(Player().GetMaterialCount(kStone), 101);
  EXPECT_EQ(Said("挑战失败"), 1);
}

TEST_F(BabelMode, TheLastCountClosesTheRunAndNoneIsOwed) {
  Climb(0, 2);
  WinFloor();
  ExpectOneExit(0);
  EXPECT_EQ(Player().BabelData.Data, 1);
  EXPECT_EQ(Said("挑战失败"), 0);

  // A run on the last count fails at once here, and the count ends at 0, not below.
  Climb(1, 1);
  Rounds();
  EXPECT_EQ(Said("挑战失败"), 1);
  EXPECT_EQ(Player().BabelCount.Data, 0);

  // The highest floor is already won, so nothing is left to fight and no count is taken.
  Climb(50000, 3);
  EXPECT_EQ(Player().BabelCount.Data, 3);
}

TEST_F(BabelMode, AFloorHasThreeMinutes) {
  Climb(0, 9);
  // With the round in Climb this makes 896, just short of the 900 in three minutes. The rounds in
  // ExpectOneExit cross the limit.
  Rounds(895);
  EXPECT_EQ(Said("挑战失败"), 0);
  ExpectOneExit(0);
}

TEST_F(BabelMode, TheRankingEasesLowFloorsAndIsClaimedTenFloorsAhead) {
  // Dividing by the expected value turns numbers near 1e27 into a ratio of 1, so the tolerance is
  // relative.
  EXPECT_NEAR(Monster_Babel(2500, 1).HP / 9.99e23 / std::pow(1.003, 2500), 1, 1e-9);
  AppHelper::BabelRecord = 4000;
  // With the record at 4000 the same floor is eased by 0.997 to the power of 500, to about 22
  // percent of its hit points.
  EXPECT_NEAR(Monster_Babel(2500, 1).HP / 9.99e23 / std::pow(1.003, 2500), std::pow(0.997, 500),
              1e-9);
  EXPECT_EQ(Monster_Babel(7000, 1).AttckSpeed, 0.2F);
  EXPECT_NEAR(Total(Monster_Babel(45001, 1), Strong) / std::pow(1.01, 10002), 10000, 1e-3);

  GoOnline();
  // The first win reaches 4009, nine above the record, and sends nothing. The second reaches 4010,
  // ten above it, and is claimed.
  Climb(4008, 9);
  WinFloor();
  EXPECT_THAT(Http().Requests, IsEmpty());
  WinFloor();
  EXPECT_THAT(Http().Requests, SizeIs(1));
  EXPECT_EQ(AppHelper::BabelRecord, 4010);
}

class PhantomMode : public Modes {
 protected:
  PhantomMode() {
    UseRows<PhantomConfigCategory>({{.Id = 1, .Name = "影"}});
    UseRows<PhantomAttrConfigCategory>({{.Id = 1,
                                         .PhId = 1,
                                         .StartLevel = 1,
                                         .EndLevel = 9,
                                         .Attr = "1",
                                         .Def = "0",
                                         .Hp = "500",
                                         .AttrRise = 2,
                                         .ResistType = 2,
                                         .RewardId = 1}});
    Player().PhantomRecord[1] = 2;
    // The MapTime passed in comes back as the key of the exit, so 77 shows that the exit belongs
    // to this run.
    Enter(RuleType::Phantom, {{"PhantomId", 1}, {"MapTime", std::int64_t{77}}});
    Rounds();
  }
};

TEST_F(PhantomMode, ResistsSplitsAndIsBeatenWhateverCopiesRemain) {
  APlayer& boss = *Enemies().at(0);
  // The warrior's blow does nothing at all, while the mage's equally huge one takes a tenth of the
  // 1000 hit points.
  boss.OnHit(DamageResult(0, 1e9, MsgType::Damage, RoleType::Warrior));
  EXPECT_EQ(boss.HP, 1000);
  boss.OnHit(DamageResult(0, 1e9, MsgType::Damage, RoleType::Mage));
  EXPECT_EQ(boss.HP, 900);
  EXPECT_THAT(Enemies(), SizeIs(1));
  Hit(boss, 50);
  EXPECT_EQ(Enemies().at(1)->HP, 800);

  // A copy is still standing when the boss falls. The win counts after one round, and the hero's
  // later death cannot take it back.
  Slay(boss);
  Rounds();
  Slay(TheHero());
  ExpectOneExit(77);
  EXPECT_EQ(Player().PhantomRecord[1], 3);
  EXPECT_EQ(Said("没有通过"), 0);
}

TEST_F(PhantomMode, IsLostWhenTheTimeRunsOut) {
  // One round has passed in the constructor, so this is round 899, the last before three minutes
  // are up.
  Rounds(898);
  EXPECT_EQ(Said("没有通过"), 0);
  ExpectOneExit(77);
  EXPECT_EQ(Said("影：你没有通过挑战..."), 1);
  EXPECT_EQ(Player().PhantomRecord[1], 2);
}

TEST_F(PhantomMode, LeavingIsNotWinning) {
  // The boss is gone here without having been beaten, and the rule must not take his absence for a
  // win.
  Game().ClearBattle();
  Rounds(3);
  EXPECT_EQ(Player().PhantomRecord[1], 2);
}

TEST_F(Modes, TheMirrorScalesWithItsStageAndADoubleFallStillAdvancesOnce) {
  Player().HeroPhatomData.Current = HeroPhatomRecord{.Progress = {1}};
  SetPlayerStats({{HP, 1000}, {PhyAtt, 10}, {MagicAtt, 50}, {Def, 1e30}, {Speed, 200}});
  const HeroPhantom first(1);
  // The values fit a share of 0.6 at stage 1 that grows by 0.1 a stage to 1.5 at stage 10. The
  // higher attack counts: 50 * 0.6 = 30. Hit points are also multiplied by 200: 1000 * 0.6 * 200 =
  // 120,000.
  EXPECT_DOUBLE_EQ(first.HP, 120'000);
  EXPECT_DOUBLE_EQ(Total(first, PhyAtt), 30);
  EXPECT_DOUBLE_EQ(Total(HeroPhantom(10), Def), 1.5e30);
  EXPECT_EQ(first.AttckSpeed, 1);
  EXPECT_EQ(first.Name, "镜像-" + Player().Name);

  Enter(RuleType::HeroPhantom, {{"MapTime", std::int64_t{77}}});
  // Both sides fall before the rule runs again. It counts as a win and moves the progress on by
  // one stage, not two.
  for (APlayer* duellist : Units().GetAllPlayers(false)) Slay(*duellist);
  ExpectOneExit(77);
  EXPECT_EQ(Player().HeroPhatomData.Current->Progress.Data, 2);
  EXPECT_EQ(Said("挑战成功奖励"), 1);
}

TEST_F(Modes, LegacyKeepsTheBetterDropUntilTicketsOrLayersRunOut) {
  UseRows<LegacyConfigCategory>({{.Id = 1,
                                  .Role = 1,
                                  .Name = "刀",
                                  .LayerIdList = {static_cast<int>(Lucky)},
                                  .LayerValueList = {4},
                                  .LayerRiseList = {1},
                                  .PowerList = {1, 0, 0},
                                  .DropRate = 1,
                                  .RecoveryNubmer = 2}});
  UseRows<LegacyMapConfigCategory>({{.Id = 1, .PowerList = {400, 0, 0}}});
  User& user = Player();
  user.LegacyLayer.clear();
  user.LegacyLevel.clear();
  user.LegacyTikerCount.Data = 3;
  // Fixes the layer of the coming drop, since the rule would otherwise use what the lists hold. In
  // layer 9, tier 6 is written as 6 - 9 + 3 = 0 and tier 8 as 2.
  const auto beatKeeper = [&](int tier) {
    user.LegacyData.DropIdList[1] = {1, 1};
    // An offset of 3 stands for the layer fought.
    user.LegacyData.DropLayerList[1] = std::vector(2, tier - 9 + 3);
    Rounds();
    ASSERT_THAT(Enemies(), SizeIs(1));
    ClearField();
  };
  const auto essence = [&] { return user.GetMaterialCount(ItemHelper::SpecialId_Legacy_Stone); };
  const auto luck = user.AttributeBonus.GetTotalAttr(Lucky);

  Enter(RuleType::Legacy, {{"MapId", 1}, {"Layer", 9}});
  beatKeeper(6);
  // The piece gives 4 luck at layer 1 and 1 more for each layer above it: 4 + 5 = 9 at layer 6.
  EXPECT_EQ(user.AttributeBonus.GetTotalAttr(Lucky), luck + 9);
  EXPECT_EQ(essence(), 0);
  beatKeeper(8);
  // Tier 8 replaces tier 6, and the old piece is melted for 2 essence a layer. Tier 7 below is the
  // weaker one and is melted itself, for 14.
  EXPECT_EQ(essence(), 12);
  beatKeeper(7);
  EXPECT_EQ(essence(), 12 + 14);
  EXPECT_EQ(user.GetLegacyLayer(1), 8);
  EXPECT_EQ(user.LegacyPoint.Data, 3);
  ExpectOneExit(0);

  user.LegacyTikerCount.Data = 3;
  Enter(RuleType::Legacy, {{"MapId", 1}, {"Layer", 8}});
  // This run stops by itself although it began with three tickets. The one exit counted below is
  // still that of the first run.
  Rounds(20);
  EXPECT_EQ(Said("自动停止挑战"), 1);
  EXPECT_THAT(Enemies(), IsEmpty());
  EXPECT_THAT(exits, SizeIs(1));
}

TEST_F(Modes, MythLayersPileUpAndTheClearPaysOnce) {
  AddRows<MythConfigCategory>({{1, "山", {kMaterial}, {kStone}, {7}}});
  Enter(RuleType::Myth, {{"MapId", 1}});
  Rounds(4);
  EXPECT_THAT(Enemies(), IsEmpty());
  Rounds(2);
  EXPECT_THAT(Enemies(), SizeIs(10));
  // The second layer joins after a while even though the first still stands: 10 + 8 = 18. The
  // remaining layers of 6, 4 and 2 then come as the field is cleared.
  Rounds(101);
  EXPECT_THAT(Enemies(), SizeIs(18));
  for (const int count : {6, 4, 2}) {
    ClearField();
    Rounds(6);
    EXPECT_THAT(Enemies(), SizeIs(count));
  }
  EXPECT_FALSE(Player().MythData.GetOver(1));

  ClearField();
  Rounds();
  // The clear was paid in the round before, so this death must not turn it into a defeat.
  Slay(TheHero());
  ExpectOneExit(13);
  EXPECT_TRUE(Player().MythData.GetOver(1));
  EXPECT_EQ(Player().GetMaterialCount(kStone), 7);
  EXPECT_EQ(Said("挑战失败"), 0);
}

TEST_F(Modes, TheMythHeroHasOnlyTheMagnitudeOfThePlayersPower) {
  SetPlayerStats({{HP, 1e30}, {PhyAtt, 1e30}, {CritRate, 50}, {MythAttr, 50}, {MythDef, 25}});
  // Only the size of the power counts, in whole powers of ten. A power of 1e30 would give 30 - 9 =
  // 21 and a base of (1 + 21 / 20) * 10000 = 20,500.
  const double scale = std::trunc(std::log10(Player().AttributeBonus.GetPower()) - 9);
  const double base = (1 + scale / 20) * 10000;
  const HeroMyth hero;
  EXPECT_NEAR(hero.HP, base * 150, 1e-3);
  EXPECT_NEAR(Total(hero, PhyAtt), base * 1.5, 1e-3);
  EXPECT_NEAR(Total(hero, MagicAtt), base, 1e-3);
  EXPECT_NEAR(Total(hero, Def), base * 12.5, 1e-3);
  EXPECT_EQ(Total(hero, CritRate), 0);
}

TEST_F(Modes, TheWorldLordCallsHelpersAndAWinBelowTheBestCreditsMoreLayers) {
  std::vector<MonsterWorldConfig> rows;
  for (int step = 1; step <= 5; ++step) {
    rows.push_back(
        {.Id = step, .MapId = 1, .Step = step, .LoseRate = 500, .Hp = "1000", .RiseHp = 1});
  }
  UseRows<MonsterWorldConfigCategory>(rows);
  WorldData& world = Player().WorldData;
  world.Check();
  // The items end at layer 505, while the win credits layers 500 to 514. Just the six from 500 to
  // 505 hold a stone, though fifteen lines announce a reward.
  world.DictItemListNew[1] = world.DictItemList[1] = std::vector(505, kStone);
  world.Record[1] = 499;
  // The best of 800 lies above the layer fought, which is why a single win credits fifteen. It
  // must stay at 800 afterwards.
  Player().SaveRecordData(101, 800);
  Enter(RuleType::World, {{"MapId", 1}, {"Layer", 500}});

  APlayer& lord = *Enemies().at(0);
  // The blow stops at half the hit points and calls a helper. Three small blows after it call one
  // more, not three.
  Hit(lord, 1e9);
  EXPECT_EQ(lord.HP, 500);
  EXPECT_THAT(Enemies(), SizeIs(2));
  for (int blow = 0; blow < 3; ++blow) Hit(lord, 1);
  EXPECT_THAT(Enemies(), SizeIs(3));

  ClearField();
  ExpectOneExit(14);
  EXPECT_EQ(world.GetLayer(1), 515);
  EXPECT_EQ(Said("轮奖励"), 15);
  EXPECT_EQ(Player().GetMaterialCount(kStone), 6);
  EXPECT_EQ(Player().GetRecordData(101), 800);
}

class PillMode : public Modes {
 protected:
  PillMode() {
    UseRows<MonsterPillConfigCategory>({{.Id = 1, .Type = 1, .Layer = 4, .HP = "9"},
                                        {.Id = 2, .Type = 3, .Layer = 10, .HP = "9"}});
    Player().PillTime.Time.Data = 5;
  }
};

TEST_F(PillMode, TheFirstTrackRefillsUntilTheTimeIsUpAndLogsWhatItPays) {
  // A copy of the row, so the shipped table stays as it is until the changed copy takes its place.
  auto drop =
      *DropLimitConfigCategory::Instance().Find([](const auto& row) { return row.Type == 101; });
  drop.DropId = 9;
  drop.Rate = 1;
  UseRows<DropLimitConfigCategory>({drop});
  SetPlayerStats({{HP, 100}, {BurstMul, 300}});
  Enter(RuleType::Pill, {{"Layer", 4}});
  Rounds();
  Slay(*Enemies().at(0));
  // Three stones raised by 300 percent are twelve, and the log must name the twelve, not the
  // three.
  EXPECT_EQ(Player().GetMaterialCount(kStone), 12);
  EXPECT_THAT(lines.back().Message, HasSubstr("12"));

  // Nine rounds in, the field is full again despite the kill. The five seconds of PillTime end at
  // about round 25, within the rounds of ExpectOneExit.
  Rounds(8);
  EXPECT_THAT(Enemies(), SizeIs(30));
  EXPECT_EQ(Said("没有了挑战时间"), 0);
  ExpectOneExit(0);
  EXPECT_EQ(Said("没有了挑战时间"), 1);
}

TEST_F(PillMode, ALaterTrackChargesAndPaysOnlyForAWin) {
  const auto meetGroup = [&] {
    Enter(RuleType::Pill3, {{"Layer", 10}});
    Rounds(9);
    EXPECT_THAT(Enemies(), IsEmpty());
    Rounds(2);
    EXPECT_THAT(Enemies(), SizeIs(10));
  };
  meetGroup();
  Slay(TheHero());
  ExpectOneExit(0);
  // The lost run has cost no time.
  EXPECT_EQ(Player().PillTime.Time.Data, 5);

  // The exit of the lost run has to go first, because ExpectOneExit counts both runs.
  exits.clear();
  meetGroup();
  ClearField();
  ExpectOneExit(0);
  // The win is charged in full even when less time is left, so the balance falls to -594.
  EXPECT_EQ(Player().PillTime.Time.Data, 5 - 599);
  EXPECT_EQ(Player().GetMaterialCount(ItemHelper::SpecialId_Pill3), 420);
}

// The monsters' numbers are texts, and their rows are found by band: a gap shows only here.
TEST_F(Modes, TheShippedTablesBuildEveryMonster) {
  const auto expectSound = [](const APlayer& monster) {
    // Catches a number that was read as zero as well as one that grew past what a double can hold.
    EXPECT_TRUE(monster.HP > 0 && std::isfinite(monster.HP)) << monster.Name << monster.Level;
  };
  for (const auto& row : DefendConfigCategory::Instance().GetAll()) {
    // The end of a band is where its growth is greatest, so an overflow would show here first.
    expectSound(Monster_DefendNew(row.Layer, row.EndLevel, 5));
  }
  for (const auto& row : InfiniteConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Infinite(row.EndLevel, 5));
  }
  for (const auto& row : MonsterBabelConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Babel(row.EndLevel, row.Type));
  }
  for (const auto& row : PhantomAttrConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Phantom(row.PhId, row.EndLevel, true, 10));
    expectSound(Monster_Phantom(row.PhId, 0, false, 1));
  }
  for (const auto& row : LegacyMapConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Legacy(row.Id, 1));
  }
  for (const auto& row : MonsterMythConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Myth(row.MapId, row.Quality));
  }
  for (const auto& row : MonsterWorldConfigCategory::Instance().GetAll()) {
    expectSound(Monster_World(row.MapId, 1, row.Step));
  }
  for (const auto& row : MonsterPillConfigCategory::Instance().GetAll()) {
    expectSound(Monster_Pill2(row.Type, row.Layer));
  }
}

TEST_F(Modes, MiningDigsOncePerIntervalAndMakesUpForNothing) {
  // A single mine and a single metal leave the dig no choice, so every find counts for metal 1.
  UseRows<MineConfigCategory>({{.Id = 1, .Rate = 1}});
  UseRows<MetalConfigCategory>({{.Id = 1, .Name = "铁", .Quality = 1}});
  SetLevel(30'000);
  const int perDig = Player().GetLimitMineCount();
  // With nothing to dig, the sums below would agree at zero and prove nothing.
  ASSERT_GT(perDig, 0);
  SetPlayerStats({{HP, 100}, {MetailFinal, 100}});
  Heard<MineMsgEvent> digs(GlobalBus());
  Game().LoadMin();

  // Ten minutes in one step bring one dig, not one for each interval missed. The next is still due
  // after 28 more seconds and has come after 31.
  Step(600);
  Advance(28);
  EXPECT_THAT(digs, SizeIs(1));
  Advance(3);
  ASSERT_THAT(digs, SizeIs(2));
  EXPECT_EQ(Player().GetMetalLevel(1), 2 * perDig);
  EXPECT_THAT(WithoutColorTags(digs[1].Message),
              HasSubstr("挖到矿石：[铁]" + std::to_string(perDig) + "个"));
}

}  // namespace
}  // namespace idle
