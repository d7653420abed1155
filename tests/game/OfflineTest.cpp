/*
 * Checks what a player gains for time away: pay per step, the tower climb, hunts on a map, the
 * mine and the attempts a new date gives back. The Offline tests lay tiny tables under a hero of
 * known strength, move the last settled second and run the settlement, or one hunt, on the bare
 * user. FirstDays restarts a running game under a movable clock, where a payment must be neither
 * lost nor repeated. The last test compares whole saves by seed.
 */
#include <fmt/format.h>

#include <limits>

#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/DropTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/modes/TowerTables.h"
#include "core/TimeHelper.h"
#include "game/offline/DailyReset.h"
#include "game/offline/OfflineGains.h"
#include "game/save/UserData.h"
#include "items/Item.h"
#include "support/ProfileTest.h"

namespace idle {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr int kMap = 1000;

// Every keeper has 1 hit point and 1 attack, and a floor pays 3 experience and 7 gold. The hero
// needs one hit, and so six seconds a floor. A map monster pays 4 experience and 10 gold.
class Offline : public ProfileTest {
 protected:
  // The attributes are emptied before two are set, so no other bonus enters a sum. Gold starts at
  // 0 and the floor at 1, which lets the totals checked later be read as the gains themselves.
  Offline() {
    AddRows<SkillConfigCategory>(
        {{.Id = 9001, .SkillId = 9001, .Type = 1, .Role = 1, .Area = "Circle", .Percent = 100}});
    UseRows<TowerConfigCategory>({Band(1, 19'999'999, 1)});
    UseRows<MonsterModelConfigCategory>(
        {{.Id = 1, .DropRate = 1, .RewardRate = 1, .CountRate = 1}});
    UseRows<MonsterBaseCategory>({{.Id = 1, .MapId = kMap, .Exp = 4, .Gold = 10}});
    UseRows<DropLimitConfigCategory>({});
    MapDrops({}, 1);
    UseRows<MineConfigCategory>({{.Id = 1, .Rate = 1}});
    UseRows<MetalConfigCategory>({{.Id = 1, .Name = "铁", .Quality = 1}});
    user.AttributeBonus = {};
    Set(AttributeEnum::HP, 1000);
    Set(AttributeEnum::PhyAtt, 1000);
    user.MagicGold.Data = 0;
    user.MagicTowerFloor.Data = 1;
  }

  // The first floor is also the id, so bands of one table need different starts. A strength of 1
  // falls to one hit of the hero's 1,000; one of 1,000,000 is beyond the hero.
  static TowerConfig Band(std::int64_t first, std::int64_t last, std::int64_t strength) {
    return {.Id = static_cast<int>(first),
            .StartLevel = first,
            .EndLevel = last,
            .StartAttr = strength,
            .StartHp = strength,
            .Exp = 3,
            .Gold = 7};
  }
  static DropConfig Group(int id, ItemType type, int itemId, int level = 0) {
    return {.Id = id,
            .Level = level,
            .Name = "组",
            .Quantity = 1,
            .ItemType = static_cast<int>(type),
            .ItemIdList = {itemId}};
  }
  // Ids and rates are parallel lists, one entry in both for a group. The drop table is laid anew
  // here, so a test that wants further groups must add them afterwards.
  static void MapDrops(const std::vector<DropConfig>& groups, int oneIn) {
    MapConfig map{.Id = kMap, .Name = "荒原", .DropLevel = 20};
    for (const DropConfig& group : groups) {
      map.DropIdList.push_back(group.Id);
      map.DropRateList.push_back(oneIn);
    }
    UseRows<MapConfigCategory>({map});
    UseRows<DropConfigCategory>(groups);
  }
  void Set(AttributeEnum attribute, double value) {
    user.AttributeBonus.SetAttr(attribute, AttributeFrom::Test, value);
  }
  // Moves the last settled second, not the clock; a negative count puts it in the future, as after
  // a clock set back. Settle changes the user, so map, attributes and tables must be set before
  // the call.
  std::string ComeBackAfter(std::int64_t seconds) {
    user.SecondExpTick = TimeHelper::ClientNowSeconds() - seconds;
    return WithoutColorTags(OfflineGains::Settle(user));
  }
};

TEST_F(Offline, PaysForAtMostADayInWholeStepsOfFiveSeconds) {
  // A keeper too strong to beat leaves SecondGold as the one source of gold. Four seconds are no
  // whole step and pay 0. Of 100,000 seconds 86,400 count: 17,280 steps at 2 gold, 34,560 in all.
  UseRows<TowerConfigCategory>({Band(1, 19'999'999, 1'000'000)});
  Set(AttributeEnum::SecondGold, 2);
  EXPECT_THAT(ComeBackAfter(4), StartsWith("离线时间4S\n"));
  EXPECT_EQ(user.MagicGold.Data, 0);

  const std::string summary = ComeBackAfter(100'000);
  EXPECT_THAT(summary, StartsWith("离线时间100000S(实际计算86400S)\n\n离线闯关了0层"));
  EXPECT_EQ(user.MagicGold.Data, 2 * 17'280);
  EXPECT_EQ(user.SecondExpTick, TimeHelper::ClientNowSeconds());
}

TEST_F(Offline, TheClimbPaysOncePerWinAndEndsWithTheTimeAStrongerKeeperOrTheTop) {
  // In 65 seconds there is time for ten wins. They pay 10 * 7 gold and 10 * 3 experience but climb
  // 20 floors, two for a win.
  EXPECT_THAT(ComeBackAfter(65), HasSubstr("离线闯关了20层，获得装备0件，金币70，经验30"));
  EXPECT_EQ(user.MagicTowerFloor.Data, 21);

  // From floor 21 the climb makes 200 wins and ends on 421, past floor 300 where the weak band
  // ends. It stops because of the stronger keepers, but not on the very floor where they begin.
  UseRows<TowerConfigCategory>({Band(1, 300, 1), Band(301, 19'999'999, 1'000'000)});
  ComeBackAfter(86'400);
  EXPECT_EQ(user.MagicTowerFloor.Data, 21 + 2 * 200);

  UseRows<TowerConfigCategory>({Band(1, 19'999'999, 1)});
  AddRows<EquipConfigCategory>({{.Id = 102}, {.Id = 202}, {.Id = 302}, {.Id = 402}});
  // The day's 14,400 wins would climb 28,800 floors, but just 50 are left below the top.
  user.MagicTowerFloor.Data = 19'999'950;
  ComeBackAfter(86'400);
  EXPECT_EQ(user.MagicTowerFloor.Data, 20'000'000);
}

TEST_F(Offline, TheDarkHallCountsBurstsAndOnlyWholeHundredsOfTheGoldBonus) {
  // The map's id plus 50 selects the dark hall of that map.
  user.OffLineMapId = kMap + 50;
  Set(AttributeEnum::BurstMul, 50);
  Set(AttributeEnum::GoldIncrea, 150);
  // The 250 kills count as 375 with a burst bonus of 50 percent, and give 375 * 4 = 1,500
  // experience. Of the gold bonus of 150 one whole hundred counts, doubling 3,750 to 7,500; the
  // full 150 would give 9,375.
  EXPECT_THAT(
      ComeBackAfter(100),
      HasSubstr("离线未知暗殿(荒原)，击杀了250(连爆计算为375)个怪物，获得，金币7500，经验1500"));
  EXPECT_EQ(user.MagicGold.Data, 7500);
  EXPECT_EQ(user.MagicTowerFloor.Data, 1);
}

TEST_F(Offline, GearBooksAndExclusivesComeAsWhatTheyRecycleInto) {
  using namespace ItemHelper;
  AddRows<ItemConfigCategory>({{.Id = SpecialId_Shuye1, .Type = 5, .MaxNum = 999}});
  MapDrops({Group(102, ItemType::Equip, kHat), Group(111, ItemType::Equip, kSword),
            Group(201, ItemType::SkillBox, kSkill, 75), Group(301, ItemType::Exclusive, kSeal)},
           100);
  user.OffLineMapId = kMap;
  user.StoneNumber = 0;
  Set(AttributeEnum::QualityIncrea, 1200);
  EXPECT_THAT(ComeBackAfter(100),
              HasSubstr("，[四格碎片]8个，[精炼石]12个，[专属碎片]2个，[书页]3个\n"));
  // The bag is read by material id, as the drops themselves have been turned into these materials
  // by now.
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Equip_Speical_Stone), 8);
  EXPECT_EQ(user.GetMaterialCount(SpecialId_EquipRefineStone), 12);
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Exclusive_Stone), 4);
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Shuye1), 3);
}

TEST_F(Offline, CardsArtifactsAndBuffsTakeNoCellAndAFullBagLosesNothing) {
  MapDrops({Group(1, ItemType::Card, kCard), Group(2, ItemType::Artifact, kCharm),
            Group(3, ItemType::Buff, kBuff), Group(4, ItemType::Material, kHerb)},
           100);
  user.OffLineMapId = kMap;
  LeaveFreeCells(BoxItem::kMaterialTab, 0);
  const auto entries = user.Bags.size();
  ComeBackAfter(100);
  EXPECT_EQ(user.GetItemMeterialCount(kCard), 2);
  EXPECT_EQ(user.GetArtifactValue(ArtifactType::WingLimit), 20);
  EXPECT_EQ(user.GetMaterialCount(kHerb), 2);
  // The one new entry is the stack of two herbs, added although the material tab has no free cell.
  // The cards and the artifact went into counts of their own.
  EXPECT_EQ(user.Bags.size(), entries + 1);
}

TEST_F(Offline, APetFindsHalfAsMuchAndKillsCarryOverToTheNextHunt) {
  UseRows<DropConfigCategory>(
      {Group(1, ItemType::Card, kCard), Group(2, ItemType::Material, kHerb)});
  const auto limited = [](int id, const char* name) {
    return DropLimitConfig{.Id = id,
                           .Name = name,
                           .Type = 98,
                           .StartMapId = kMap,
                           .EndMapId = kMap,
                           .DropId = id,
                           .StartRate = 40,
                           .Rate = 60,
                           .StartDate = "2000-01-01",
                           .EndDate = "2100-01-01"};
  };
  UseRows<DropLimitConfigCategory>({limited(2, "灵草"), limited(1, "卡")});
  // The gains start empty at each call, so whatever one hunt passes to the next is held in the
  // user: the kill record, which is why it is cleared before the dark hall's turn.
  const auto hunt = [this](const IdleHunt& way, int seconds) {
    IdleGains gains;
    way.BuildReward(user, kMap, seconds, gains);
    return WithoutColorTags(gains.Message);
  };
  EXPECT_THAT(hunt(kPetTravel, 60), Not(HasSubstr("[")));
  EXPECT_THAT(hunt(kPetTravel, 60), HasSubstr("，[组]1个，[组]1个，[图鉴]1个，[灵草]1个\n"));
  user.KillRecord.clear();
  EXPECT_THAT(hunt(kOfflineDarkHall, 120), HasSubstr("经验1200，[图鉴]2个，[灵草]2个\n"));
}

TEST_F(Offline, BoundlessBonusesFillTheCountsToTheBrimAndNeverTurnThemNegative) {
  constexpr std::int64_t kRich = 4'000'000'000'000'000'000;
  UseRows<MonsterBaseCategory>({{.Id = 1, .MapId = kMap, .Exp = kRich, .Gold = kRich}});
  AddRows<ItemConfigCategory>({{.Id = ItemHelper::SpecialId_Shuye1, .Type = 5, .MaxNum = 999}});
  MapDrops({Group(111, ItemType::Equip, kSword), Group(201, ItemType::SkillBox, kSkill, 75)}, 1);
  Set(AttributeEnum::BurstMul, 1e18);
  Set(AttributeEnum::GoldIncrea, 1e18);
  IdleGains gains;
  kPetTravel.BuildReward(user, kMap, 86'400, gains);

  // A hundredth of the 64-bit maximum, about 9.2e16, can still be multiplied by 100 without
  // overflow.
  constexpr std::int64_t kMostBurstKills = std::numeric_limits<std::int64_t>::max() / 100;
  EXPECT_THAT(gains.Message, HasSubstr(fmt::format("(连爆计算为{})", kMostBurstKills)));
  // Some 9.2e16 kills at 4e18 each make about 3.7e35, and the gold bonus, a factor of 1e16, lifts
  // the gold to about 3.7e51. Both are far beyond 64-bit integers, so a total that wrapped or was
  // cut to one fails here.
  EXPECT_GT(gains.Gold, 1e50);
  EXPECT_GT(gains.Exp, 1e35);
  ASSERT_EQ(gains.Items.size(), 2);
  for (const ItemPtr& item : gains.Items) EXPECT_GT(item->Count, std::int64_t{1} << 31);
}

// Drop counts at the int maximum: the stacks get all of it, and each kind of piece 10,000 at most.
TEST_F(Offline, BoundlessDropsAreDrawnInBulkAndMakeBoundedPieces) {
  const DropConfig herbs{.Id = 1,
                         .Name = "草",
                         .Quantity = 1,
                         .ItemType = static_cast<int>(ItemType::Material),
                         .ItemIdList = {kOre, kHerb}};
  MapDrops({herbs}, 1);
  AddRows<DropConfigCategory>({Group(2, ItemType::Equip, kSword), Group(3, ItemType::Pet, 1)});
  std::vector<DropLimitConfig> limited;
  for (const int group : {2, 3}) {
    limited.push_back({.Id = group,
                       .Name = "限",
                       .Type = 98,
                       .StartMapId = kMap,
                       .EndMapId = kMap,
                       .DropId = group,
                       .StartDate = "2000-01-01",
                       .EndDate = "2100-01-01"});
  }
  UseRows<DropLimitConfigCategory>(limited);
  Set(AttributeEnum::BurstMul, 1e18);
  IdleGains gains;
  kPetTravel.BuildReward(user, kMap, 86'400, gains);

  // Wider than the counts' limit, so that stacks adding up to more than an int would show as a
  // wrong sum.
  std::int64_t stacked = 0;
  int swords = 0;
  int pets = 0;
  for (const ItemPtr& item : gains.Items) {
    if (item->Type == ItemType::Material) stacked += item->Count;
    swords += item->Type == ItemType::Equip ? 1 : 0;
    pets += item->Type == ItemType::Pet ? 1 : 0;
  }
  EXPECT_EQ(stacked, std::numeric_limits<int>::max());
  // Pieces do not stack: each is an item object of its own, and without a bound a day away would
  // build two billion of them.
  EXPECT_EQ(swords, 10'000);
  EXPECT_EQ(pets, 10'000);
  EXPECT_THAT(WithoutColorTags(gains.Message), HasSubstr("[组]10000个，[限]10000个"));
}

TEST_F(Offline, AClockSetBackMeansThatNoTimeHasPassed) {
  MapDrops({Group(4, ItemType::Material, kHerb)}, 100);
  user.OffLineMapId = kMap;
  EXPECT_THAT(ComeBackAfter(-5000), HasSubstr("击杀了0("));
  EXPECT_EQ(user.GetKillRecord(4), 0);
  // The settled second stays in the future, so time already paid is not paid again while the clock
  // catches up. The mine keeps its own time, which is set to now.
  EXPECT_EQ(user.SecondExpTick, TimeHelper::ClientNowSeconds() + 5000);
  EXPECT_EQ(user.MinerTime, TimeHelper::ClientNowSeconds());
}

TEST_F(Offline, TheMineDigsOnceAMinuteAndAtBestEverySixSeconds) {
  while (user.GetLimitMineCount() < 1) user.MagicLevel.Data += 1000;
  EXPECT_THAT(ComeBackAfter(59), Not(HasSubstr("挖矿")));
  // With one metal in the table each dig gives iron, and 180 seconds are three digs. The bonus of
  // 5,000 is held to one dig in six seconds, so the last minute adds ten: 3 + 10 = 13.
  EXPECT_THAT(ComeBackAfter(180), HasSubstr("离线挖矿收益[铁]3个"));
  Set(AttributeEnum::MetailFinal, 5000);
  ComeBackAfter(60);
  EXPECT_EQ(user.GetMetalLevel(1), 13);
}

// The dates are local, of the last reset and of now.
TEST_F(Offline, ANewDateGivesTheAttemptsBack) {
  // Attempts of 0 mean that no reset is due. Otherwise progress lowers them: 9,999 leaves 500,
  // 10,000 leaves 400 and 20,000 leaves 300. The dates mislead a comparison by day alone: 31
  // January to 1 February is a step forward though the day falls, and 29 December to 30 November a
  // step back though it rises.
  const struct {
    DateTime last, now;
    std::int64_t babelProgress, babelAttempts;
  } cases[] = {
      {{2025, 1, 31}, {2025, 2, 1}, 9'999, 500},      {{2024, 3, 15}, {2025, 3, 10}, 10'000, 400},
      {{2025, 3, 9, 23}, {2025, 3, 10}, 20'000, 300}, {{2025, 3, 10, 1}, {2025, 3, 10, 23}, 0, 0},
      {{2025, 3, 11}, {2025, 3, 10}, 0, 0},           {{2026, 1, 1}, {2025, 12, 31}, 0, 0},
      {{2025, 12, 29}, {2025, 11, 30}, 0, 0},         {{2026, 1, 1, 12}, {2025, 12, 30}, 0, 0}};
  for (const auto& [last, now, babelProgress, babelAttempts] : cases) {
    SCOPED_TRACE(last.DateText());
    Clock().SetLocalTime(now);
    user.LastResetTime = TimeHelper::SecondsOfLocalTicks(last.Ticks());
    user.BabelData.Data = babelProgress;
    user.BabelCount.Data = 0;
    user.RedRefreshCount.Data = 3;
    ResetDayIfDue(user);
    EXPECT_EQ(user.BabelCount.Data, babelAttempts);
    EXPECT_EQ(user.RedRefreshCount.Data, babelAttempts > 0 ? 0 : 3);
    // Where the clock stands before the last reset, that later time is kept, so a date already
    // used gives nothing twice.
    EXPECT_EQ(TimeHelper::LocalTimeOf(user.LastResetTime), babelAttempts > 0 ? now : last);
  }
}

// An earlier release kept only the local date and time of the last reset.
TEST_F(Offline, ASaveOfAnEarlierReleaseResetsOnTheDayItWouldHave) {
  const DateTime now{2025, 3, 10, 9};
  for (const auto& [last, resets] :
       {std::pair{DateTime{2025, 3, 10, 1}, false}, {DateTime{2025, 3, 9, 23}, true}}) {
    SCOPED_TRACE(last.TimeText());
    Clock().SetLocalTime(now);
    // With 0 here the local ticks in DataDate decide. Afterwards both fields hold the same moment,
    // even if no reset was due.
    user.LastResetTime = 0;
    user.DataDate = last.Ticks();
    user.RedRefreshCount.Data = 3;
    ResetDayIfDue(user);
    EXPECT_EQ(user.RedRefreshCount.Data, resets ? 0 : 3);
    EXPECT_EQ(TimeHelper::LocalTimeOf(user.LastResetTime), resets ? now : last);
    EXPECT_EQ(user.DataDate, (resets ? now : last).Ticks());
  }
}

using FirstDays = PlayTest;

TEST_F(FirstDays, TenMinutesOfPlayAndADayAwayArePaidOnceAndSaved) {
  EXPECT_FALSE(IsShown("Dialog_OfflineExp"));
  Advance(600);
  const auto floor = Player().MagicTowerFloor.Data;
  const double gold = Player().MagicGold.Data;
  EXPECT_GT(floor, 3);
  EXPECT_GT(Player().MagicLevel.Data, 1);
  EXPECT_EQ(TextOf("View_Map/txt_MapName"), std::to_string(floor) + "层");

  Restart(TimeHelper::kSecondsPerDay);
  const std::string report = TextOf("Dialog_OfflineExp/Txt_Msg");
  EXPECT_THAT(report, HasSubstr("实际计算86400S"));
  Tap("Dialog_OfflineExp/Btn_OK");
  EXPECT_FALSE(IsShown("Dialog_OfflineExp"));
  const double paid = Player().MagicGold.Data;
  const auto income = Player().AttributeBonus.GetTotalAttr(AttributeEnum::SecondGold);
  const auto climbed = Player().MagicTowerFloor.Data;
  EXPECT_GE(climbed, floor);
  EXPECT_THAT(report, HasSubstr("离线闯关了" + std::to_string(climbed - floor) + "层"));
  EXPECT_GT(paid, gold);
  // Without a climb the pay is exact, 17,280 steps at the income per step. Wins would add gold
  // that is not worked out here.
  if (climbed == floor) {
    EXPECT_EQ(paid, gold + 17'280.0 * income);
  }

  // Nothing was played since the payment, so it must already be in the save. The new absence is
  // shorter than a step and pays nothing.
  Kill();
  Start();
  EXPECT_THAT(TextOf("Dialog_OfflineExp/Txt_Msg"), testing::ContainsRegex("^离线时间[0-4]S"));
  EXPECT_EQ(Player().MagicGold.Data, paid);
  EXPECT_EQ(Player().MagicTowerFloor.Data, climbed);
}

// The clock is moved a day, the game played for 20 seconds, the clock moved back, and so on. The
// day ahead comes last, as the game then waits a day for its clock to catch up.
TEST_F(FirstDays, AClockMovedADayEitherWayAndBackPaysOnlyTheTimePlayed) {
  const auto secondsAway = [this] {
    // The character before the number takes several bytes, hence its size as the offset; stoll
    // stops at the S.
    const std::string report = TextOf("Dialog_OfflineExp/Txt_Msg");
    return std::stoll(report.substr(report.find("间") + std::string("间").size()));
  };
  Advance(60);
  for (const double jump : {-1.0 * TimeHelper::kSecondsPerDay, 1.0 * TimeHelper::kSecondsPerDay}) {
    SCOPED_TRACE(jump);
    Clock().Move(jump);
    Restart();
    Advance(20);
    for (int cycle = 0; cycle < 2; ++cycle) {
      Clock().Move(-jump);
      Restart();
      // Sixty seconds leave room for the 20 played and the restart, but not for the day by which
      // the clock was moved.
      EXPECT_LT(secondsAway(), 60);
      Advance(20);
      Clock().Move(jump);
      Restart();
      EXPECT_LT(secondsAway(), 60);
      Advance(20);
    }
    Clock().Move(-jump);
  }
}

TEST(SameSeed, GivesTheSameGameAndAnotherSeedAnother) {
  const auto play = [](std::uint64_t seed) {
    HeadlessGame game(seed);
    game.Start();
    game.Advance(120);
    game.Restart(3600);
    game.Advance(60);
    return UserData::ToJson(Player());
  };
  const std::string first = play(7);
  EXPECT_EQ(play(7), first);
  // Guards against a seed that is ignored, with which the comparison above would hold too.
  EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace idle
