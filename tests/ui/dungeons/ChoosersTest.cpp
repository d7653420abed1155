/*
 * Checks the choosers of the dungeon modes: which tiles and rows appear, what an entry costs, how
 * a start is refused, and how counts turn with the clock. A test writes its starting point
 * straight into Player(), sometimes swaps in its own config rows, and then goes on by taps and
 * raised events, reading labels, toasts and events back. Where a screen is to show a value, the
 * value is set before the tile is opened or time is advanced. Time comes from the test's clock, so
 * countdowns can be checked to the second.
 */
#include "config/ConfigHelper.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/modes/DefendTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/AppHelper.h"
#include "core/TimeHelper.h"
#include "core/events/BagEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "game/save/UserData.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/bag/Bag.h"
#include "support/Rows.h"
#include "ui/dungeons/DungeonTest.h"

namespace idle {
namespace {

using Choosers = DungeonTest;

TEST_F(Choosers, ATileAppearsAtItsThreshold) {
  struct Case {
    const char* tile;
    std::int64_t& measure;
    std::int64_t first;
  };
  // The cases write to the player through these references, and what one sets stays for those
  // after it: the level is still 50001 when the rebirth tiles are tried. Only the tile's own
  // measure moves, from first - 1, hidden, to first, shown: 3 and then 4 for Btn_World.
  std::int64_t& level = Player().MagicLevel.Data;
  std::int64_t& rebirths = Player().Cycle.Data;
  for (const Case& c : {Case{"MineItem", level, 20001},
                        {"InfiniteItem", level, 30001},
                        {"BabelItem", level, 50001},
                        {"PillItem", rebirths, 1},
                        {"MythItem", rebirths, 1},
                        {"Btn_World", rebirths, 4}}) {
    for (const auto value : {c.first - 1, c.first}) {
      c.measure = value;
      Tap("btn_Battle");
      Tap("btn_Tower");
      EXPECT_EQ(IsShown(std::string("View_More/") + c.tile), value == c.first) << c.tile;
    }
  }
}

TEST_F(Choosers, CopyTicketsAccrueUpToTheCapAndAnImplausibleGapPaysLittle) {
  struct Case {
    std::int64_t held, intervals, expected;
  };
  Tap("btn_BossInfo");
  // The cases are tickets held, intervals gone by and tickets then expected. 2999 intervals pay in
  // full, but 3000, which is 31.25 days, pay 300. 4990 + 20 stops at the cap of 5000, while 6000
  // held already are neither raised nor cut.
  for (const Case& c :
       {Case{0, 0, 0}, {0, 2999, 2999}, {0, 3000, 300}, {4990, 20, 5000}, {6000, 1, 6000}}) {
    Player().MagicCopyTikerCount.Data = c.held;
    // An interval is 900 s. The extra 60 s have been waited towards the next ticket, which leaves
    // 840 s, the 00:14:00 below in every case.
    Player().CopyTicketTime = TimeHelper::ClientNowSeconds() - c.intervals * 900 - 60;
    Step(0);
    EXPECT_EQ(TextOf("txt_boss_count"), std::to_string(c.expected));
    EXPECT_EQ(TextOf("txt_boss_time"), "00:14:00");
  }
}

// The last ticket was granted with the clock a day ahead of where it stands now.
TEST_F(Choosers, AWaitForTicketsOfADayOrMoreShowsItsDays) {
  Tap("btn_BossInfo");
  Player().MagicCopyTikerCount.Data = 0;
  // The next ticket is due 900 s after this time: 86400 - 60 + 900 = 87240 s from now, which is
  // one day and 840 s.
  Player().CopyTicketTime = TimeHelper::ClientNowSeconds() + TimeHelper::kSecondsPerDay - 60;
  Step(0);
  EXPECT_EQ(TextOf("txt_boss_count"), "0");
  EXPECT_EQ(TextOf("txt_boss_time"), "1天00:14:00");
}

TEST_F(Choosers, TheMapListShowsTheReachedMapsOfOneLayer) {
  Player().MapId = 1036;
  OpenTile("EquipCopy");
  // The layer at hand starts out with maps 1035 and 1036. The tab shows the ten from 1025 to 1034,
  // and the toggle adds the lower ones: 35 rows are 1000 to 1034.
  EXPECT_EQ(RowCount("Dialog_BossInfo/items"), 2);
  Tap("tgLevelList/0");
  EXPECT_EQ(RowCount("Dialog_BossInfo/items"), 10);
  EXPECT_THAT(TextOf("Dialog_BossInfo/items/0/Txt_Name"),
              testing::StartsWith(MapConfigCategory::Instance().Get(1025).Name));
  Tap("toggle_Hide");
  EXPECT_EQ(RowCount("Dialog_BossInfo/items"), 35);
}

TEST_F(Choosers, ThePlayerWhoClearsTheLastMapStaysOnItAndComesBackToIt) {
  const int last = MapConfigCategory::Instance().GetMaxMapId();
  Player().MapId = last;
  Player().AttributeBonus.SetAttr(AttributeEnum::HP, AttributeFrom::Test, 1e30);
  OpenTile("EquipCopy");
  const int rows = RowCount("Dialog_BossInfo/items");
  Tap("Dialog_BossInfo/items/" + std::to_string(rows - 1) + "/Btn_Start");
  Heard<BattleMsgEvent> lines(GlobalBus());
  ASSERT_TRUE(Win("Map_EquipCopy"));
  EXPECT_EQ(Player().MapId, last);
  EXPECT_THAT(lines, testing::Not(testing::Contains(testing::Field(
                         &BattleMsgEvent::Message, testing::HasSubstr("已自动解锁下一个副本")))));

  // The second pass looks at the game as loaded from the save, and the restart that ends it is
  // covered by the last check. The visit to the dark hall lets another mode run in between, which
  // must not move MapId either.
  for (int start = 0; start < 2; ++start) {
    Tap("btn_Battle");
    Tap("btn_Tower");
    EXPECT_EQ(TextOf("View_More/EquipCopy/Txt_Progress"),
              "当前 " + MapConfigCategory::Instance().Get(last).Name);
    OpenTile("EquipCopy");
    EXPECT_EQ(RowCount("Dialog_BossInfo/items"), rows);
    Tap("Dialog_BossInfo/Btn_Close");
    OpenTile("AnDianItem");
    Leave("Map_AnDian");
    Restart();
    Tap("Dialog_OfflineExp/Btn_OK");
  }
  EXPECT_EQ(Player().MapId, last);
}

TEST_F(Choosers, ABoostedCopyNeedsAndTakesFiveTickets) {
  Player().MagicCopyTikerCount.Data = 4;
  OpenTile("EquipCopy");
  Tap("Dialog_BossInfo/toggle_Rate");
  Tap("Dialog_BossInfo/items/0/Btn_Start");
  // Four are refused and the dialog stays open with its toggle on, so the same button serves for
  // the retry: 5 - 5 = 0, and the run counts as five.
  EXPECT_EQ(LastToast(), "挑战次数不够了");

  Player().MagicCopyTikerCount.Data = 5;
  Tap("Dialog_BossInfo/items/0/Btn_Start");
  EXPECT_EQ(Player().MagicCopyTikerCount.Data, 0);
  EXPECT_EQ(Player().GetAchievementProgeress(AchievementSourceType::EquipCopy), 5);
  EXPECT_EQ(AppHelper::CopyCount, 5);
}

TEST_F(Choosers, ARestartWithoutBossTicketsBringsTheListBack) {
  OpenTile("BossFamilyItem");
  Tap("Dialog_BossFamily/items/0/Btn_Start");
  EXPECT_EQ(LastToast(), "没有足够的BOSS挑战卷");
  GiveMaterial(ItemHelper::SpecialId_Boss_Ticket, 1);
  Tap("Dialog_BossFamily/items/0/Btn_Start");
  Leave("Map_BossFamily");

  Game().AutoRunMap(RuleType::BossFamily);
  Advance(1);
  EXPECT_EQ(RunningMode(), RuleType::Normal);
  EXPECT_TRUE(IsShown("View_More/scrollRect"));
}

TEST_F(Choosers, OnlyTheEndOfItsOwnRunClosesAScreenAndItsExitQuestion) {
  OpenTile("EquipCopy");
  Tap("Dialog_BossInfo/items/0/Btn_Start");
  // A loss stamped a second ago belongs to an earlier run of the same mode. It must not close the
  // screen: the exit tapped next is on it, and its question stays open until the win takes both
  // away.
  GlobalBus().Raise(
      BattleLoseEvent{.Type = RuleType::EquipCopy, .Time = TimeHelper::ClientNowSeconds() - 1});
  Tap("Map_EquipCopy/btn_Exit");
  ASSERT_TRUE(Win("Map_EquipCopy"));
  EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation"));
}

// The run is won and begins again by itself under the settings, which still lie on top.
TEST_F(Choosers, SettingsOpenedDuringAnAutomaticRunCloseOnTheirCrossAfterTheRunBeginsAgain) {
  Player().AttributeBonus.SetAttr(AttributeEnum::HP, AttributeFrom::Test, 1e30);
  OpenTile("EquipCopy");
  SetToggle("Dialog_BossInfo/toggle_Auto", true);
  Tap("Dialog_BossInfo/items/0/Btn_Start");
  Tap("Btn_Setting");
  const std::int64_t tickets = Player().MagicCopyTikerCount.Data;
  ASSERT_TRUE(Win("Map_EquipCopy"));
  ASSERT_TRUE(AdvanceUntil([&] { return Player().MagicCopyTikerCount.Data < tickets; }, 60));
  ASSERT_TRUE(IsShown("Map_EquipCopy"));

  Tap("Dialog_Settings/Btn_Close");
  EXPECT_FALSE(IsShown("Dialog_Settings"));
  Tap("Map_EquipCopy/btn_Stop");
  EXPECT_EQ(TextOf("Map_EquipCopy/btn_Stop"), "不自动");
}

TEST_F(Choosers, ThePhantomDialogAndItsRestartBothJudgeByTheBandOfTheLevel) {
  const int attack = static_cast<int>(AttributeEnum::PhyAtt);
  UseRows<PhantomConfigCategory>({{.Id = 1, .Name = "影"}});
  // Level 3 lies in the second band, where 3000 is RequireValue 1000 at level 3; level 5 is past
  // the last EndLevel, so nothing is left to fight.
  UseRows<PhantomAttrConfigCategory>(
      {{.Id = 1, .PhId = 1, .StartLevel = 1, .EndLevel = 2, .RewardId = attack},
       {.Id = 2,
        .PhId = 1,
        .StartLevel = 3,
        .EndLevel = 4,
        .RequireId = attack,
        .RequireValue = 1000,
        .RewardId = attack}});
  OpenTile("PhantomItem");
  EXPECT_EQ(TextOf("Dialog_Phantom/items/0/Txt_Attr_Current"), "未激活");

  for (const auto& [level, refusal] : {std::pair{3, "不足3000,无法挑战"}, {5, "已经通关了"}}) {
    Player().PhantomRecord[1] = level;
    ClearToasts();
    Tap("Dialog_Phantom/items/0/button");
    GlobalBus().Raise(PhantomStartEvent{.PhantomId = 1});
    EXPECT_THAT(Toasts(),
                testing::ElementsAre(testing::EndsWith(refusal), testing::EndsWith(refusal)));
    EXPECT_FALSE(IsShown("Map_Phantom"));
  }
}

TEST_F(Choosers, TheDarkHallMovesAmongTheTenFurthestMapsAndSetsTheOfflineMap) {
  Player().MapId = 1005;
  OpenTile("AnDianItem");
  Heard<AnDianChangeLevel> moves(GlobalBus());
  std::vector<int> maps;
  for (int taps = 0; taps < 10; ++taps) {
    Tap("Map_AnDian/btn_Level");
    maps.push_back(moves.back().MapId - 1000);
  }
  // The ten furthest maps run from 996 to 1005, and those below 1000 count as 1000. The hall opens
  // on the first, so the taps go 997, 998, 999 and 1000, four times 0, then 1 to 5, and the tenth
  // wraps round to 0.
  EXPECT_THAT(maps, testing::ElementsAre(0, 0, 0, 0, 1, 2, 3, 4, 5, 0));

  Tap("btn_Offline");
  EXPECT_EQ(Player().OffLineMapId, 1000);
  Tap("btn_Offline");
  EXPECT_EQ(Player().OffLineMapId, 0);
}

TEST_F(Choosers, ASweepPaysEveryWaveOnceAndWaitsForRoomInTheBag) {
  UseRows<DefendConfigCategory>(
      {{.Id = 1, .Layer = 1, .StartLevel = 1, .EndLevel = 100, .Gold = 7}});
  const int shard = ItemHelper::SpecialId_SoulRingShard;
  Player().DefendData.DropDict[1] = {{}, {shard, -1, shard}};
  Player().SetAchievementProgeress(AchievementSourceType::Defend, 100);
  const auto filler = ItemHelper::BuildMaterial(ItemHelper::SpecialId_Wing_Stone, 1);
  while (Player().GetBagIdleCount(4) > 0) {
    Player().Bags.push_back(std::make_shared<BoxItem>(filler, MagicData{1}, Bag::kNoCell));
  }
  const double gold = Player().MagicGold.Data;
  OpenTile("DefendItem");
  EXPECT_FALSE(IsShown("Dialog_Defend/ItemList/2/Btn_Start"));
  Tap("Dialog_Defend/ItemList/0/Btn_Start");
  EXPECT_EQ(Player().MagicGold.Data, gold);

  Player().Bags.clear();
  Tap("Dialog_Defend/ItemList/0/Btn_Start");
  // 100 waves at 7 gold are 700, paid only now: the refused sweep above left the gold alone and
  // the sweep still to be had.
  EXPECT_EQ(Player().MagicGold.Data, gold + 700);
  EXPECT_EQ(Player().GetMaterialCount(shard), 2);
  EXPECT_FALSE(IsShown("Dialog_Defend/ItemList/0/Btn_Start"));
}

TEST_F(Choosers, AnUnansweredBuffIsTakenAtTheNextOfferAndUsedUpBuffsAreLeftOut) {
  const int attack = static_cast<int>(AttributeEnum::PhyAtt);
  UseRows<DefendBuffConfigCategory>(
      {{.Id = 1, .StartCycle = 1, .EndCycle = 1, .MaxCount = 1, .AttrId = attack},
       {.Id = 2, .StartCycle = 1, .EndCycle = 1, .MaxCount = 1, .AttrId = attack},
       {.Id = 3, .StartCycle = 2, .EndCycle = 2, .MaxCount = 1, .AttrId = attack}});
  Player().DefendData.BuildCurrent();
  AppHelper::DefendLevel = 1;
  GlobalBus().Raise(DefendBuffSelectEvent{.Level = 1, .Index = 1});
  EXPECT_EQ(RowCount("Dialog_Buff/ItemList"), 2);
  // The offer still open is answered in the player's stead, which uses up one of buffs 1 and 2, as
  // MaxCount is 1. One row is left for this offer, and none for the third, as buff 3 belongs to
  // cycle 2.
  GlobalBus().Raise(DefendBuffSelectEvent{.Level = 1, .Index = 2});
  EXPECT_EQ(RowCount("Dialog_Buff/ItemList"), 1);
  Tap("Dialog_Buff/btn_Ok");
  EXPECT_THAT(Player().DefendData.GetExcludeList(), testing::UnorderedElementsAre(1, 2));

  GlobalBus().Raise(DefendBuffSelectEvent{.Level = 1, .Index = 3});
  EXPECT_FALSE(IsShown("Dialog_Buff"));
}

TEST_F(Choosers, OffersDrawnInPlaceTakeNoTapMeantForTheOffersBefore) {
  const int attack = static_cast<int>(AttributeEnum::PhyAtt);
  UseRows<DefendBuffConfigCategory>(
      {{.Id = 1, .StartCycle = 1, .EndCycle = 1, .MaxCount = 1, .AttrId = attack},
       {.Id = 2, .StartCycle = 1, .EndCycle = 1, .MaxCount = 1, .AttrId = attack},
       {.Id = 3, .StartCycle = 1, .EndCycle = 1, .MaxCount = 1, .AttrId = attack}});
  Player().DefendData.BuildCurrent();
  AppHelper::DefendLevel = 1;
  GlobalBus().Raise(DefendBuffSelectEvent{.Level = 1, .Index = 1});
  WaitUntilSettled("Dialog_Buff/btn_Ok");
  Tap("Dialog_Buff/ItemList/1/toggle");
  // The next slot's offers come as the finger goes on to 确定.
  GlobalBus().Raise(DefendBuffSelectEvent{.Level = 1, .Index = 2});
  // 0.06 s is too soon for the new offers: the tap is dropped, so only the buff of the first offer
  // is on record and slot 2 still waits for its answer.
  TapAfter(0.06, "Dialog_Buff/btn_Ok");
  EXPECT_TRUE(IsShown("Dialog_Buff"));
  EXPECT_EQ(TextOf("Dialog_Buff/Txt_Progress"), "命运2层");
  const DefendRecord* record = Player().DefendData.GetCurrentRecord(1);
  ASSERT_NE(record, nullptr);
  EXPECT_THAT(record->BuffDict, testing::SizeIs(1));

  Tap("Dialog_Buff/btn_Ok");
  EXPECT_FALSE(IsShown("Dialog_Buff"));
  EXPECT_THAT(record->BuffDict, testing::SizeIs(2));
}

TEST_F(Choosers, AfterARebirthTheMirrorIsSettledOnceADayWithoutAFight) {
  Player().Cycle.Data = 1;
  Heard<ShowDropEvent> drops(GlobalBus());
  OpenTile("HeroPhantomItem");
  Tap("Dialog_Drop/Btn_OK");
  OpenTile("HeroPhantomItem");
  EXPECT_EQ(drops.size(), 1);
  EXPECT_EQ(LastToast(), "今天挑战已经通关了");
  EXPECT_FALSE(IsShown("Map_HeroPhantom"));
}

TEST_F(Choosers, AMirrorSettledIntoAFullBagIsRefusedAndTheDayKept) {
  Player().Cycle.Data = 1;
  const auto filler = ItemHelper::BuildMaterial(ItemHelper::SpecialId_Wing_Stone, 1);
  while (Player().GetBagIdleCount(BoxItem::kMaterialTab) > 0) {
    Player().Bags.push_back(std::make_shared<BoxItem>(filler, MagicData{1}, Bag::kNoCell));
  }
  Heard<ShowDropEvent> drops(GlobalBus());
  Tap("btn_Tower");
  // Waiting lets the game run, which may change the save. So the wait comes before the snapshot
  // and the tap follows at once, and a difference is then the tap's doing.
  WaitUntilSettled("View_More/HeroPhantomItem/button");
  const std::string before = UserData::ToJson(Player());
  Tap("View_More/HeroPhantomItem/button");
  EXPECT_EQ(LastToast(), "包裹5已经满了,请清理包裹");
  EXPECT_TRUE(drops.empty());
  EXPECT_TRUE(UserData::ToJson(Player()) == before);

  Player().Bags.clear();
  OpenTile("HeroPhantomItem");
  ASSERT_EQ(drops.size(), 1);
  for (const ItemPtr& item : drops[0].Items) {
    EXPECT_EQ(Player().Bag().Count(item->Type, item->ConfigId), item->Count);
  }
  EXPECT_EQ(Player().HeroPhatomData.Count.Data, 0);
}

TEST_F(Choosers, EnteringTheInfiniteModeNeverLeavesRevivesOwed) {
  Player().Cycle.Data = 1;
  // A hero whom the waves cannot fell, so that no death spends a revive while the player looks
  // before each tap.
  Player().AttributeBonus.SetAttr(AttributeEnum::HP, AttributeFrom::Test, 1e30);
  Player().InfiniteData.GetCurrentRecord()->Count.Data = 1;
  for (int entry = 0; entry < 2; ++entry) {
    OpenTile("InfiniteItem");
    Advance(0.5);
    EXPECT_EQ(TextOf("Map_Infinite/Txt_Count"), "重生次数：0");
    Leave("Map_Infinite");
  }
}

TEST_F(Choosers, BabelGrantsItsFirstChallengesAndRefusesWithoutAnyOrAtTheTop) {
  Player().Cycle.Data = 1;
  Player().BabelCount.Data = 0;
  OpenTile("BabelItem");
  EXPECT_EQ(Player().BabelCount.Data, 600);

  Player().BabelData.Data = ConfigHelper::BabelMax;
  Tap("Map_Dialog_Babel/Btn_Start");
  EXPECT_EQ(LastToast(), "你已经通关了，请等待开放上限");
  // A count of 0 is topped up only the first time, so it stays 0 here. The player is still at the
  // top, so the refusal also shows that the count is judged first.
  Player().BabelCount.Data = 0;
  OpenTile("BabelItem");
  Tap("Map_Dialog_Babel/Btn_Start");
  EXPECT_EQ(LastToast(), "挑战次数不足");
}

TEST_F(Choosers, TheBabelCountTurnsWithTheDayWhileTheChooserIsOpenAndNotWithTheClockSetBack) {
  Player().Cycle.Data = 1;
  Player().BabelData.Data = 100;
  Clock().SetLocalTime({2025, 6, 11, 23, 59, 50});
  Player().DataDate = TimeHelper::NowTicks();
  Player().BabelCount.Data = 7;
  OpenTile("BabelItem");
  EXPECT_EQ(TextOf("Map_Dialog_Babel/Txt_Count"), "今日挑战次数:7");
  // From 23:59:50 to 00:00:10: the open chooser follows the new day, and the 7 left give way to
  // 500, not 507.
  Advance(20);
  EXPECT_EQ(TextOf("Map_Dialog_Babel/Txt_Count"), "今日挑战次数:500");

  Player().BabelCount.Data = 7;
  // The moves cancel out in pairs, an hour and then forty days back and forth. Returning to a day
  // already counted is no new day, so the 7 set above must last.
  for (const double move : {-3600.0, 3600.0, -40 * 86'400.0, 40 * 86'400.0}) {
    Clock().Move(move);
    Advance(1);
  }
  Tap("Map_Dialog_Babel/Btn_Close");
  OpenTile("BabelItem");
  EXPECT_EQ(TextOf("Map_Dialog_Babel/Txt_Count"), "今日挑战次数:7");
}

TEST_F(Choosers, OnlyAnAcceptedReplyWithANumberChangesTheBabelRecord) {
  Player().Cycle.Data = 1;
  Game().ServerUrl = "http://ranking.test";
  // Only the first body is taken. The others lack the rank, hold one that is not wholly a number,
  // or carry a refusing Code under an HTTP status of 200, so 120 has to stand through all four
  // passes.
  for (const char* body :
       {R"({"Code":200,"Data":{"rank":"120"}})", R"({"Code":200,"Data":{}})",
        R"({"Code":200,"Data":{"rank":"7x"}})", R"({"Code":500,"Data":{"rank":"9"}})"}) {
    OpenTile("BabelItem");
    Http().Reply({.status = 200, .body = body});
    Advance(0.1);
    EXPECT_EQ(AppHelper::BabelRecord, 120) << body;
    Tap("Map_Dialog_Babel/Btn_Close");
  }
}

TEST_F(Choosers, APillTrackNeedsItsRebirthsAndItsTime) {
  Player().Cycle.Data = 20;
  OpenTile("PillItem");
  EXPECT_EQ(RowCount("Map_Dialog_Pill/tabs"), 2);
  // Just short of what each track asks: 4.9 s for the first, which the next test enters with 5,
  // and 598 s for the second.
  for (const auto& [tab, seconds] : {std::pair{"0", 4.9}, {"1", 598.0}}) {
    Player().PillTime.Time.Data = seconds;
    ClearToasts();
    Tap(std::string("Map_Dialog_Pill/tabs/") + tab);
    Tap("Map_Dialog_Pill/items/0/Btn_Start");
    EXPECT_EQ(LastToast(), "挑战时间不足");
  }
}

// The last round of a run may overdraw the time, and the debt stands until the next day's top-up.
// The player who runs out of time closes the game on the screen of the run.
TEST_F(Choosers, ABodyRefiningRunThatRunsOutOfTimeIsStillTheGameAtTheNextStart) {
  Player().Cycle.Data = 20;
  Player().PillTime.Check(Player().Cycle.Data);
  Player().PillTime.Time.Data = 5;
  Player().AttributeBonus.SetAttr(AttributeEnum::HP, AttributeFrom::Test, 1e30);
  Player().Name = "炼体";
  OpenTile("PillItem");
  Tap("Map_Dialog_Pill/items/0/Btn_Start");
  ASSERT_TRUE(IsShown("Map_Pill"));
  ASSERT_TRUE(AdvanceUntil([] { return Game().IsGameOver(); }, 10));
  // Compared exactly after the restart: the save has to keep a time below zero as it is, neither
  // raised to 0 nor taken for a broken file.
  const double debt = Player().PillTime.Time.Data;
  ASSERT_LT(debt, 0);

  Restart();
  EXPECT_EQ(Player().Name, "炼体");
  EXPECT_EQ(Player().Cycle.Data, 20);
  EXPECT_EQ(Player().PillTime.Time.Data, debt);
  EXPECT_THAT(Toasts(), testing::Not(testing::Contains(testing::HasSubstr("存档无法读取"))));
}

TEST_F(Choosers, MythMapsOpenInTurnAndComeBackTheNextWeek) {
  Player().Cycle.Data = 1;
  Player().MythData.Check();
  Player().MythData.SetOver(1);
  OpenTile("MythItem");
  EXPECT_EQ(RowCount("Map_Dialog_Myth/items"), 2);
  EXPECT_FALSE(IsShown("Map_Dialog_Myth/items/0/Btn_Start"));
  Tap("Map_Dialog_Myth/Btn_Close");

  // A week less on the ticket makes the next visit fall into a new week: the finished map 1 can be
  // started again and map 2 is gone from the list.
  Player().MythData.Ticket -= 7 * TimeHelper::kSecondsPerDay;
  OpenTile("MythItem");
  EXPECT_EQ(RowCount("Map_Dialog_Myth/items"), 1);
  EXPECT_TRUE(IsShown("Map_Dialog_Myth/items/0/Btn_Start"));
}

TEST_F(Choosers, AFinishedWorldWaitsForTheNextCycle) {
  Player().Cycle.Data = 4;
  WorldData& world = Player().WorldData;
  world.Check();
  world.SetOver(1, ConfigHelper::MaxWorld);
  // 90061 s are 1 day, 1 hour, 1 minute and 1 second, the countdown expected below. Taking them
  // off the ticket later ends the cycle at that moment, and the layer is back at 1.
  world.Ticket = TimeHelper::ClientNowSeconds() - WorldData::kCycleSeconds + 90061;
  OpenTile("Btn_World");
  EXPECT_EQ(TextOf("Map_Dialog_World/Txt_Des"), "重置时间倒计时：1天01:01:01");
  Tap("Map_Dialog_World/items/0/Btn_Start");
  EXPECT_EQ(LastToast(), "已通关，请等下次");

  world.Ticket -= 90061;
  Advance(1);
  EXPECT_EQ(TextOf("Map_Dialog_World/items/0/Txt_Info"), "1级");
}

TEST_F(Choosers, AWorldCycleBegunWithTheClockFarAheadLastsNoLongerThanACycle) {
  Player().Cycle.Data = 4;
  Clock().Move(30 * 86'400);
  Player().WorldData.Check();
  // The cycle now begins 30 days from now, and would have about 40 days to go. It is held to ten,
  // and the last digit is left open because the taps take some seconds.
  Clock().Move(-30 * 86'400);
  OpenTile("Btn_World");
  Advance(1);
  EXPECT_THAT(TextOf("Map_Dialog_World/Txt_Des"),
              testing::StartsWith("重置时间倒计时：9天23:59:5"));
}

}  // namespace
}  // namespace idle
