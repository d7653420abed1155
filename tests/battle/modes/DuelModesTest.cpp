/*
 * Plays the one-on-one modes against rows small enough to check by hand: the phantom, the hero's
 * mirror, the legacy keeper and the world lord. Each test enters a mode with typed parameters,
 * lets rounds pass so that the rule can react, deals the blows itself, and then reads the profile,
 * the battle lines and the single exit. Rounds matter between blows, because two deaths in the
 * same round are judged together.
 */
#include <cmath>

#include "battle/modes/ModesTest.h"
#include "battle/units/HeroPhantom.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "config/tables/modes/WorldTables.h"

namespace idle {
namespace {

using enum AttributeEnum;
using testing::IsEmpty;
using testing::SizeIs;

// The profile stands at record 2 and the constructor has already entered the fight and run one
// round, so each test starts with the boss on the field and a win must show as 3.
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
    Enter(RuleType::Phantom, {{"PhantomId", 1}, {"MapTime", std::int64_t{77}}});
    Rounds();
  }
};

// The boss may take no more than a tenth of its 1000 health from the huge mage blow and nothing
// from the warrior's. Its copy need not be slain for the win, and the hero's death a round later
// takes nothing back.
TEST_F(PhantomMode, ResistsSplitsAndIsBeatenWhateverCopiesRemain) {
  APlayer& boss = *Enemies().at(0);
  Hit(boss, 1e9, RoleType::Warrior);
  EXPECT_EQ(boss.HP, 1000);
  // The blow is built by hand because the test must read it again afterwards: OnHit writes the
  // damage really taken, 100 of the 1e9 dealt, back into the result.
  DamageResult blow = DamageResult::From(0, 1e9, MsgType::Damage, RoleType::Mage);
  boss.OnHit(blow);
  EXPECT_EQ(boss.HP, 900);
  EXPECT_EQ(blow.Damage, 100) << "the striker reads what the boss took";
  EXPECT_THAT(Enemies(), SizeIs(1));
  Hit(boss, 50);
  // The copy enters with 800 health, less than the 1000 the boss still had after the resisted
  // blow.
  EXPECT_EQ(Enemies().at(1)->HP, 800);

  Slay(boss);
  Rounds();
  Slay(TheHero());
  ExpectOneExit(77);
  EXPECT_EQ(Player().PhantomRecord[1], 3);
  EXPECT_EQ(Said("没有通过"), 0);
}

// No round runs between the two deaths, so the rule sees both at once. The failure line is spoken
// and the record still rises from 2 to 3.
TEST_F(PhantomMode, AHeroWhoFallsWithTheBossIsToldSoAndStillWins) {
  Slay(*Enemies().at(0));
  Slay(TheHero());
  ExpectOneExit(77);
  EXPECT_EQ(Player().PhantomRecord[1], 3);
  EXPECT_EQ(Said("影：你没有通过挑战！"), 1);
  EXPECT_EQ(Said("已经通过了考验"), 1);
}

TEST_F(PhantomMode, IsLostWhenTheTimeRunsOut) {
  // With the round from the constructor this makes 899 rounds of 0.2 seconds, 179.8 in all, just
  // short of three minutes; the rounds inside ExpectOneExit carry the fight past the limit.
  Rounds(898);
  EXPECT_EQ(Said("没有通过"), 0);
  ExpectOneExit(77);
  EXPECT_EQ(Said("影：你没有通过挑战..."), 1);
  EXPECT_EQ(Player().PhantomRecord[1], 2);
}

// Clearing the battle also takes the boss away, and the later rounds must not read its absence as
// a victory.
TEST_F(PhantomMode, LeavingIsNotWinning) {
  Game().ClearBattle();
  Rounds(3);
  EXPECT_EQ(Player().PhantomRecord[1], 2);
}

TEST_F(Modes, TheMirrorScalesWithItsStageAndADoubleFallStillAdvancesOnce) {
  Player().HeroPhatomData.Current = HeroPhatomRecord{.Progress = {1}};
  // The defence of 1e30 lies far beyond a 64-bit integer, so the scaling has to stay in floating
  // point all the way.
  SetPlayerStats({{HP, 1000}, {PhyAtt, 10}, {MagicAtt, 50}, {Def, 1e30}, {Speed, 200}});
  const HeroPhantom first(1);
  EXPECT_DOUBLE_EQ(first.HP, 120'000);
  EXPECT_DOUBLE_EQ(Total(first, PhyAtt), 30);
  EXPECT_DOUBLE_EQ(Total(HeroPhantom(10), Def), 1.5e30);
  EXPECT_EQ(first.AttckSpeed, 1);
  EXPECT_EQ(first.Name, "镜像-" + Player().Name);

  Enter(RuleType::HeroPhantom, {{"MapTime", std::int64_t{77}}});
  // Both duellists fall before the rule gets another round; the stage must go from 1 to 2 just
  // once, with one reward line.
  for (APlayer* duellist : Units().GetAllPlayers(false)) Slay(*duellist);
  ExpectOneExit(77);
  EXPECT_EQ(Player().HeroPhatomData.Current->Progress.Data, 2);
  EXPECT_EQ(Said("挑战成功奖励"), 1);
}

// A drop is worn only if its layer beats the one held; whichever of the two loses is turned into
// essence at two per layer.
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
  const auto beatKeeper = [&](int tier) {
    // Setting both lists before the round fixes what the next keeper leaves. Against layer 9, tier
    // 6 is stored as offset 0, tier 7 as 1 and tier 8 as 2.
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
  // Layer 6 gives the base value 4 plus a rise of 1 for each of the five layers above the first,
  // hence 9.
  EXPECT_EQ(user.AttributeBonus.GetTotalAttr(Lucky), luck + 9);
  EXPECT_EQ(essence(), 0);
  beatKeeper(8);
  // The held layer 6 gives way to layer 8 and pays 6 * 2 = 12. Next, the dropped layer 7 loses to
  // the held 8 and pays 7 * 2 = 14 itself.
  EXPECT_EQ(essence(), 12);
  beatKeeper(7);
  EXPECT_EQ(essence(), 12 + 14);
  EXPECT_EQ(user.GetLegacyLayer(1), 8);
  EXPECT_EQ(user.LegacyPoint.Data, 3);
  ExpectOneExit(0);

  user.LegacyTikerCount.Data = 3;
  // Layer 8 is already held, so no keeper comes although three tickets are there. The exits were
  // not cleared, and their count of one means that this visit added none.
  Enter(RuleType::Legacy, {{"MapId", 1}, {"Layer", 8}});
  Rounds(20);
  EXPECT_EQ(Said("自动停止挑战"), 1);
  EXPECT_THAT(Enemies(), IsEmpty());
  EXPECT_THAT(exits, SizeIs(1));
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
  // The lists end at entry 505, so of the layers 500 to 514 credited below only 500 to 505 pay a
  // stone, six in all.
  world.DictItemListNew[1] = world.DictItemList[1] = std::vector(505, kStone);
  world.Record[1] = 499;
  Player().SaveRecordData(101, 800);
  Enter(RuleType::World, {{"MapId", 1}, {"Layer", 500}});

  APlayer& lord = *Enemies().at(0);
  Hit(lord, 1e9);
  // A blow of 1e9 takes just 500 of the 1000 health, and a first helper joins the lord.
  EXPECT_EQ(lord.HP, 500);
  EXPECT_THAT(Enemies(), SizeIs(2));
  for (int blow = 0; blow < 3; ++blow) Hit(lord, 1);
  EXPECT_THAT(Enemies(), SizeIs(3));

  ClearField();
  ExpectOneExit(14);
  // The 15 layers from 500 to 514 are credited at once, which leaves 515 as the next one. The
  // stored best of 800 is higher and stays as it was.
  EXPECT_EQ(world.GetLayer(1), 515);
  EXPECT_EQ(Said("轮奖励"), 15);
  EXPECT_EQ(Player().GetMaterialCount(kStone), 6);
  EXPECT_EQ(Player().GetRecordData(101), 800);
}

}  // namespace
}  // namespace idle
