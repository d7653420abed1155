/*
 * Checks the equipment copy, the boss family and the rewards of a kill on one invented map. The
 * fixture replaces the quality, monster and boss tables with rows whose products can be worked out
 * by hand. A test then either loads a single monster and slays it to see what it pays, or enters a
 * mode and fights until the rule ends. Listeners on the global bus and on the player collect the
 * log, the exits and the items, and the expectations are read from these.
 */
#include <climits>
#include <stdexcept>

#include "battle/ABattleRule.h"
#include "battle/Arena.h"
#include "battle/BattleParams.h"
#include "battle/BattleRewards.h"
#include "battle/monsters/Monster.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/goods/DropTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

using enum AttributeEnum;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// One map, whose monsters each drop three wing stones.
class MapModes : public Arena {
 protected:
  static constexpr int kMap = 1020;
  static constexpr int kStone = ItemHelper::SpecialId_Wing_Stone;
  static constexpr std::int64_t kStartTime = 77;

  MapModes() {
    std::vector<QualityConfig> qualities;
    for (int id = 1; id <= 5; ++id) {
      // Health, gold and experience grow with the quality's id while the other rates stay at 1, so
      // a factor in a result points to its cause. Writing 1.0 * id avoids a narrowing from int,
      // which a braced initialiser refuses.
      qualities.push_back({.Id = id,
                           .AttrRate = 1,
                           .DefRate = 1,
                           .HpRate = 1.0 * id,
                           .GoldRate = id,
                           .ExpRate = id,
                           .DropRate = 1,
                           .QualityRate = 1,
                           .CountRate = 1});
    }
    UseRows<QualityConfigCategory>(qualities);
    // Of the limited drops only the festive ones must exist; they pay an empty group.
    auto festive = DropLimitConfigCategory::Instance().Get(1);
    festive.DropId = 8;
    auto everyday = festive;
    everyday.Id = 2;
    UseRows<DropLimitConfigCategory>({festive, everyday});
    AddRows<DropConfigCategory>({{.Id = 8}});
    AddRows<DropConfigCategory>({{.Id = 9,
                                  .Quantity = 3,
                                  .ItemType = static_cast<int>(ItemType::Material),
                                  .ItemIdList = {kStone}}});
    AddRows<MapConfigCategory>(
        {{.Id = kMap, .Level = 40, .DropIdList = {9}, .DropRateList = {1}, .BoosId = 1}});
    UseRows<MonsterBaseCategory>(
        {{.Id = 1, .MapId = kMap, .Layer = 1, .Name = "狼", .HP = "1万", .Exp = 10, .Gold = 100}});
    // Three bosses share layer 3, which makes the family of that layer 3 * 5 = 15 strong; layer 1
    // holds one boss alone.
    UseRows<BossConfigCategory>(
        {{.Id = 1, .MapId = kMap, .Layer = 1, .Name = "狼王", .HP = "500", .Gold = 1000},
         {.Id = 2, .MapId = kMap, .Layer = 3, .Name = "熊王", .HP = "500"},
         {.Id = 3, .MapId = kMap, .Layer = 3, .Name = "虎王", .HP = "500"},
         {.Id = 4, .MapId = kMap, .Layer = 3, .Name = "蛇王", .HP = "500"}});
    UseRows<MonsterSpecialConfigCategory>({{.Id = 1,
                                            .MapLevel = 40,
                                            .Name = "宝箱",
                                            .HP = 3,
                                            .DropIdList = {9},
                                            .DropRateList = {1}}});
    // Without templates the bosses keep their plain names and skills; the template test brings its
    // own rows.
    UseRows<PlayerModelCategory>({});
    // The hero can stand long fights, yet a single blow of 1e9 is exactly enough to fell it.
    SetPlayerStats({{HP, 1e9}});
    // Treasure monsters stay out unless a test turns them on, for one of them would upset the
    // counts by quality.
    Game().EquipCopySetting_Spe = false;
  }

  // The parameters are matched by type as well as by name: MapTime has to be a 64-bit integer, the
  // others are plain ints.
  void EnterCopy(int faster = 0, int rate = 1) {
    Game().LoadMap(
        RuleType::EquipCopy, field,
        {{"MapId", kMap}, {"MapTime", kStartTime}, {"MapRate", rate}, {"MonsterFaster", faster}});
  }

  void EnterFamily(int layer) {
    Game().LoadMap(RuleType::BossFamily, field,
                   {{"MapTime", kStartTime}, {"MapLevel", layer}, {"MapRate", 1}});
  }

  // Kills whatever enters, and returns the qualities in the order they came.
  std::vector<int> FightToTheEnd() {
    std::vector<int> qualities;
    // The limit of 200 rounds lets a rule that never ends fail its test instead of hanging it.
    for (int round = 0; round < 200 && !Game().BattleRule->HasEnded(); ++round) {
      for (const APlayer* enemy : Units().GetPlayersByCamp(PlayerType::Enemy, true)) {
        // Qualities are noted before the kill, since the dead no longer show among the living in
        // the next round.
        qualities.push_back(enemy->Quality);
      }
      KillEnemies();
      Step(0.2);
    }
    return qualities;
  }

  // The units take ownership of the monster, and one blow must suffice; a treasure monster would
  // survive it.
  static void Slay(std::unique_ptr<APlayer> monster) {
    Hit(*Units().LoadMonster(std::move(monster)), 1e9);
  }

  // Sums what the bag events announced and not what the bag holds, so stones the player already
  // had do not count.
  std::int64_t Received(int itemId) const {
    std::int64_t count = 0;
    for (const HeroBagUpdateEvent& gain : gains) {
      for (const ItemPtr& item : gain.ItemList) count += item->ConfigId == itemId ? item->Count : 0;
    }
    return count;
  }

  static int Alive() { return Units().CountAlive(PlayerType::Enemy); }

  // These listeners are built after the Arena base and before the constructor's body runs, so
  // anything raised by the setup would be heard too.
  Heard<BattleMsgEvent> log{GlobalBus()};
  Heard<BattleLoseEvent> exits{GlobalBus()};
  Heard<HeroBagUpdateEvent> gains{Player().EventCenter};
};

TEST_F(MapModes, AMonsterIsScaledByItsQualityAndModel) {
  UseRows<MonsterModelConfigCategory>({{.Id = 1, .HpRate = 0.5}});
  const Monster monster(kMap, 1, 3, 1, 1, RuleType::AnDian);
  // The text 1万 is 10000; quality 3 triples it and the model's rate halves it, which gives 15000.
  EXPECT_EQ(monster.HP, 15000);
  EXPECT_EQ(monster.Level, 2100);
}

// The monster has quality 2 and rate 2. A burst of 200 percent adds two payments to the first, so
// the factor is 3.
TEST_F(MapModes, AKillPaysItsRateTimesItsBurstAndDoubleExperienceToANewcomer) {
  SetPlayerStats({{BurstMul, 200}, {GoldIncrea, 50}});
  // The experience needed for the next level is set far above the gain, so that the whole gain can
  // be read from MagicExp.
  Player().MagicUpExp.Data = 1e9;
  const double gold = Player().MagicGold.Data;
  Slay(std::make_unique<Monster>(kMap, 1, 2, 2, 0, RuleType::AnDian));

  // One payment of gold is 100 * 2 for quality * 1.5 for the bonus, hence 300; rate and burst make
  // it 1800. Experience is 10 * 2 = 20, doubled for a newcomer, times 6, hence 240.
  EXPECT_EQ(Player().MagicGold.Data - gold, 2 * 3 * 300);
  EXPECT_EQ(Player().MagicExp.Data, 2 * 3 * 2 * 20);
  EXPECT_EQ(Received(kStone), 2 * 3 * 3);
  EXPECT_EQ(Received(ItemHelper::SpecialId_SoulRingShard), 0);
  ASSERT_THAT(log, SizeIs(2));
  EXPECT_EQ(log[0].Type, RuleType::AnDian);
  // A line shows one of the two payments: 3 * 20 = 60 experience before doubling, and 3 * 3 = 9
  // stones. The rate appears as the number of lines.
  EXPECT_THAT(log[0].Message,
              AllOf(HasSubstr("连爆+2"), HasSubstr("60*2(新手福利)"), HasSubstr("*9")));
}

// The log must name what the player really received; here the recycling happens, but its yield
// finds the bag full.
TEST_F(MapModes, RecycledDropsThatFindNoCellAreLeftOutOfTheLog) {
  constexpr int kRedStone = 50'000'001;  // recycled into five tempering stones
  constexpr int kTemperingStone = 4011;
  constexpr int kJunk = 9'999'901;
  // This group takes the place of the fixture's group 9, so the map's monsters now drop something
  // that is recycled.
  AddRows<DropConfigCategory>({{.Id = 9,
                                .Quantity = 3,
                                .ItemType = static_cast<int>(ItemType::Material),
                                .ItemIdList = {kRedStone}}});
  AddRows<ItemConfigCategory>(
      {{.Id = kJunk, .Name = "渣", .Type = static_cast<int>(ItemType::Material), .MaxNum = 1}});
  User& player = Player();
  player.RecoveryNew.RedStoneLevel = 2;
  player.InfoColor = 0;
  ItemList junk;
  // The idle cells are counted once, before anything is received, and the junk is handed over in
  // one go to fill exactly that many.
  for (int cell = player.GetBagIdleCount(BoxItem::kMaterialTab); cell > 0; --cell) {
    junk.push_back(ItemHelper::BuildMaterial(kJunk, 1));
  }
  player.Bag().Receive(junk);

  Slay(std::make_unique<Monster>(kMap, 1, 1, 1, 0, RuleType::AnDian));
  EXPECT_EQ(player.GetMaterialCount(kTemperingStone), 0);
  ASSERT_THAT(log, SizeIs(2));
  EXPECT_EQ(log[1].Message, "回收1件装备，获得") << "the tempering stones were lost";
}

TEST_F(MapModes, ABossLeavesShardsAndAQuietLogCostsNothing) {
  SetPlayerStats({{SoulPercent, 50}});
  Player().SoulRingNumber = 10;
  Player().InfoColor = 9;
  Slay(BossHelper::BuildBoss(1, kMap, RuleType::AnDian, 1, 0));
  // The sum comes to 2 * 13 + 5 = 31 shards; an ordinary monster on the same map left none.
  EXPECT_EQ(Received(ItemHelper::SpecialId_SoulRingShard), 2 * (10 + 2 + 1) + 5);
  EXPECT_EQ(Received(kStone), 3);
  // Muting the log through InfoColor must not touch the drops, which the three stones above
  // confirm.
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(MapModes, BossesTakeATemplateButTheFamilyDoesWithoutItsClones) {
  UseRows<PlayerModelCategory>({{.Id = 1, .Name = "狂刀", .SkillList = {1001}},
                                {.Id = 2,
                                 .Name = "幻术",
                                 .StartMapId = kMap,
                                 .EndMapId = kMap,
                                 .Quality = 5,
                                 .SkillList = {2010, 2001}}});
  EXPECT_EQ(Boss(1, kMap, RuleType::EquipCopy, 1, 0).Name, "狂刀·狼王");
  // The template brings two skills to the one the boss has anyway. One map further the template no
  // longer applies, and that one is left.
  EXPECT_THAT(Boss(2, kMap, RuleType::EquipCopy, 1, 0).SelectSkillList, SizeIs(3));
  EXPECT_THAT(Boss(2, kMap + 1, RuleType::EquipCopy, 1, 0).SelectSkillList, SizeIs(1));

  const Boss inFamily(2, kMap, RuleType::BossFamily, 1, 0);
  EXPECT_EQ(inFamily.Title, "幻术");
  // The template lists 2010 first. In the family it is left out, so 2001 moves to the front and
  // has to take position 1.
  EXPECT_EQ(inFamily.SelectSkillList.front()->SkillPanel->SkillId, 2001);
  EXPECT_EQ(inFamily.SelectSkillList.front()->Position, 1);
}

TEST_F(MapModes, TheCopyFillsUpToTwentyAtThePlayersPace) {
  Heard<ShowCopyInfoEvent> progress(GlobalBus());
  EnterCopy(2);
  Step(0.2);
  // One monster comes per round plus two for the faster setting, so three stand after the first
  // round.
  EXPECT_EQ(Alive(), 3);
  Advance(3);
  EXPECT_EQ(Alive(), 20);
  const ShowCopyInfoEvent& shown = progress.back();
  // None has been slain, so the numbers still show the full 100 + 20 + 10 + 5 + 1 = 136 although
  // twenty are already on the field.
  EXPECT_THAT((std::array{shown.Mc1, shown.Mc2, shown.Mc3, shown.Mc4, shown.Mc5}),
              ElementsAre(100, 20, 10, 5, 1));
}

TEST_F(MapModes, ClearingTheNewestCopyOpensTheNextAndALateDeathDoesNotEndItAgain) {
  Player().MapId = kMap;
  EnterCopy();
  const auto fought = FightToTheEnd();
  EXPECT_THAT(fought, SizeIs(136));
  // The weaker qualities come first and the boss last, so the order of arrival is sorted.
  EXPECT_TRUE(std::ranges::is_sorted(fought));
  EXPECT_EQ(fought.back(), Boss::kQuality);
  // The next map opens because the player's newest map is the one just cleared.
  EXPECT_EQ(Player().MapId, kMap + 1);
  EXPECT_THAT(log, Contains(Field(&BattleMsgEvent::Message, HasSubstr("已自动解锁"))));

  // The hero dies during the wait for the exit. There must still be one exit, with the key of the
  // run, and no game over.
  Hit(TheHero(), 1e9);
  Advance(2.1);
  EXPECT_FALSE(Game().IsGameOver());
  EXPECT_THAT(exits, ElementsAre(Field(&BattleLoseEvent::Time, kStartTime)));
}

TEST_F(MapModes, AnOlderCopyOpensNothing) {
  Player().MapId = kMap + 5;
  // A faster setting of 19 sends twenty a round, the most the field holds; the total remains 136.
  EnterCopy(19);
  EXPECT_THAT(FightToTheEnd(), SizeIs(136));
  EXPECT_EQ(Player().MapId, kMap + 5);
}

TEST_F(MapModes, AFallenHeroLeavesTheCopy) {
  Player().MapId = kMap;
  EnterCopy();
  Hit(TheHero(), 1e9);
  Advance(5);
  EXPECT_THAT(exits, ElementsAre(Field(&BattleLoseEvent::Type, RuleType::EquipCopy)));
  EXPECT_EQ(Player().MapId, kMap);
}

TEST_F(MapModes, ATreasureMonsterTakesOneDamageAHitAndPaysTheRunsRate) {
  Game().EquipCopySetting_Spe = true;
  EnterCopy(0, 4);
  APlayer& chest = *Units().GetPlayersByCamp(PlayerType::Enemy, true).at(0);
  Hit(chest, 1e9);
  Hit(chest, 1e9);
  EXPECT_TRUE(chest.IsSurvice());
  // The chest has 3 health and loses 1 a blow however hard it is hit, so the third blow kills it
  // and pays the three stones at the run's rate of 4.
  Hit(chest, 1e9);
  EXPECT_EQ(Received(kStone), 4 * 3);
}

TEST_F(MapModes, TheFamilySendsEachBossFiveTimesTenAtOnceAndEachPaysDouble) {
  Heard<ShowBossFamilyInfoEvent> progress(GlobalBus());
  EnterFamily(3);
  Advance(4);
  EXPECT_EQ(Alive(), 10);
  // The count covers the whole family still to be beaten, not just the ten on the field.
  EXPECT_EQ(progress.back().Count, 15);

  EXPECT_THAT(FightToTheEnd(), SizeIs(15));
  // Fifteen bosses pay 2 * 3 stones each at a map rate of 1, 90 in all.
  EXPECT_EQ(Received(kStone), 15 * 2 * 3);
  Advance(2.1);
  EXPECT_THAT(exits, ElementsAre(Field(&BattleLoseEvent::Time, kStartTime)));
}

TEST_F(MapModes, ARuleRefusesAMissingOrMistypedParameter) {
  EXPECT_THROW(Game().LoadMap(RuleType::BossFamily, field), std::invalid_argument);
  // The literal 1 is an int where MapTime wants 64 bits; the rule throws instead of converting it.
  EXPECT_THROW(Game().LoadMap(RuleType::BossFamily, field,
                              {{"MapTime", 1}, {"MapLevel", 1}, {"MapRate", 1}}),
               std::invalid_argument);
}

TEST_F(MapModes, TheDailySeedIsPositiveWhereverItsSumWraps) {
  // Adding this wave brings the seed's sum to exactly zero. The next two cases bring it to -1 and
  // to one past the largest int, the places where a narrowed value would turn negative.
  const std::int64_t toZero = -BattleRewards::DailySeed(0);
  for (const std::int64_t wave : {toZero, toZero - 1, toZero + INT_MAX + 1}) {
    EXPECT_GT(BattleRewards::DailySeed(wave), 0);
  }
  EXPECT_NE(BattleRewards::DailySeed(1), BattleRewards::DailySeed(2));
}

}  // namespace
}  // namespace idle
