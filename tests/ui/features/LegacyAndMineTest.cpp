#include "config/tables/growth/MineTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "items/ItemHelper.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {
namespace {

// One map, whose second layer asks for what two layers of the first legacy give.
class LegacyDialogs : public PlayTest {
 protected:
  static constexpr int kStone = ItemHelper::SpecialId_Legacy_Stone;

  LegacyDialogs() {
    UseRows<LegacyMapConfigCategory>({{1, "冢", {20, 2, 2}, {100, 100, 100}, "刀"}});
    UseRows<LegacyConfigCategory>(
        {{.Id = 1, .Role = 1, .Name = "刀", .PowerList = {10, 1, 1}, .RecoveryNubmer = 3},
         {.Id = 2, .Role = 1, .Name = "盔", .PowerList = {10, 1, 1}, .RecoveryNubmer = 1},
         {.Id = 3, .Role = 2, .Name = "杖", .PowerList = {1, 10, 1}, .RecoveryNubmer = 1}});
    Player().LegacyLayer.clear();
    Player().LegacyLevel.clear();
    Player().MapId = 1070;
    Tap("btn_Tower");
    Tap("LegacyItem/button");
  }
};

TEST_F(LegacyDialogs, TicketsFallDueEveryNinetyMinutesUpToTheCap) {
  struct Case {
    int held, secondsAgo;
    const char *count, *next;
  };
  for (const Case& c : {Case{0, 5399, "0", "00:00:01"},
                        {0, 10800, "2", "01:30:00"},
                        {199, 27060, "200", "01:29:00"},
                        {250, 5400, "250", "01:30:00"}}) {
    Player().LegacyTikerCount.Data = c.held;
    Player().LegacyTicketTime = TimeHelper::ClientNowSeconds() - c.secondsAgo;
    Step(0);
    EXPECT_EQ(TextOf("Dialog_Copy_Legacy/Txt_Count"), c.count);
    EXPECT_EQ(TextOf("Dialog_Copy_Legacy/Txt_Time"), c.next);
  }
}

TEST_F(LegacyDialogs, BlessingsRaiseLayersUpToTheMapsWhichTheyInTurnOpen) {
  EXPECT_EQ(TextOf("Dialog_Copy_Legacy/ItemList/0/TextPowerList/0"), "天之力： 0 /20");
  Player().LegacyPoint.Data = 1300;
  Tap("Dialog_Copy_Legacy/Btn_Info");
  GiveMaterial(kStone, 95);
  Tap("Dialog_Legacy/Btn_Layer_Up");
  Tap("Dialog_Legacy/Btn_Layer_Up");
  EXPECT_EQ(LastToast(), "祝福升阶不能超过当前副本等阶");
  EXPECT_EQ(Player().LegacyPoint.Data, 700);
  // The refusal leaves the dialog as it was.
  EXPECT_TRUE(IsShown("Dialog_Legacy/Btn_Layer_Up"));
  EXPECT_TRUE(IsShown("Dialog_Legacy/Btn_Ok"));

  Tap("Dialog_Legacy/items/1/toggle");
  Tap("Dialog_Legacy/Btn_Layer_Up");
  EXPECT_EQ(TextOf("Dialog_Legacy/items/1/Txt_Layer"), "1阶");
  Tap("Dialog_Legacy/Btn_Close");
  EXPECT_EQ(TextOf("Dialog_Copy_Legacy/ItemList/0/TextPowerList/0"), "天之力： 20 /120");

  Heard<LegacyStartEvent> starts(GlobalBus());
  Tap("Dialog_Copy_Legacy/ItemList/0/button");
  EXPECT_EQ(starts.at(0).Layer, 2);
  EXPECT_FALSE(IsShown("Dialog_Copy_Legacy"));
}

TEST_F(LegacyDialogs, EachLevelCostsFiveStonesMore) {
  GiveMaterial(kStone, 16);
  Tap("Dialog_Copy_Legacy/Btn_Info");
  Tap("Dialog_Legacy/items/1/toggle");
  Tap("Dialog_Legacy/toggles/1");
  Tap("Dialog_Legacy/Btn_Ok");
  Tap("Dialog_Legacy/Btn_Ok");
  EXPECT_EQ(Player().GetLegacyLevel(3), 2);
  EXPECT_EQ(TextOf("Dialog_Legacy/Txt_Fee"), "15 /1");
  EXPECT_FALSE(IsShown("Dialog_Legacy/Btn_Ok"));
}

TEST_F(LegacyDialogs, EveryTapOfABurstOnTheLevelButtonBuysALevel) {
  GiveMaterial(kStone, 5 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10));
  Tap("Dialog_Copy_Legacy/Btn_Info");
  Tap("Dialog_Legacy/Btn_Ok");
  for (int tap = 2; tap <= 10; ++tap) TapAfter(0.15, "Dialog_Legacy/Btn_Ok");
  EXPECT_EQ(Player().GetLegacyLevel(1), 10);
  EXPECT_EQ(Player().GetMaterialCount(kStone), 0);

  // As fast as a finger drums, on the next piece.
  GiveMaterial(kStone, 5 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10));
  Tap("Dialog_Legacy/items/1/toggle");
  WaitUntilSettled("Dialog_Legacy/Btn_Ok");
  for (int tap = 1; tap <= 10; ++tap) TapAfter(0.005, "Dialog_Legacy/Btn_Ok");
  EXPECT_EQ(Player().GetLegacyLevel(2), 10);
  EXPECT_EQ(Player().GetMaterialCount(kStone), 0);
}

using MineDialogs = PlayTest;

TEST_F(MineDialogs, ShowTheDigsMadeMeanwhileAndTheMetalsHeldByQuality) {
  UseRows<MetalConfigCategory>(
      {{.Id = 1, .Name = "母", .Quality = 5, .RiseQuality = 2, .Des = "提高{0}%"},
       {.Id = 2,
        .Name = "铜",
        .AttrId = 2,
        .AttrValue = 1,
        .RiseLog = 10,
        .RisePower = 2,
        .Quality = 2},
       {.Id = 3, .Name = "石", .AttrId = 1, .AttrValue = 1, .Quality = 1}});
  Player().MetalData[1].Data = 20;
  Player().MetalData[2].Data = 1000;
  GlobalBus().Raise(MineMsgEvent{.Message = "挖到了"});
  SetLevel(30'000);
  Tap("btn_Tower");
  Tap("MineItem/button");
  EXPECT_EQ(TextOf("Dialog_Mine/lines/msg_1"), "挖到了");

  Tap("Dialog_Mine/Btn_Info");
  EXPECT_FALSE(IsShown("Dialog_Metal/items/0"));
  EXPECT_EQ(TextOf("Dialog_Metal/items/1/Txt_Level"), "1000+200个");
  EXPECT_EQ(TextOf("Dialog_Metal/items/1/Txt_Attr_Rise"), "单个属性:8");
  EXPECT_EQ(TextOf("Dialog_Metal/items/1/Txt_RisePower"), "满10000个单个属性\n再提高2倍");
  EXPECT_EQ(TextOf("Dialog_Metal/items/2/Txt_Attr_Current"), "提高20%");
}

}  // namespace
}  // namespace idle
