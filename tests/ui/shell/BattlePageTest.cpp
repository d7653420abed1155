/*
 * Drives the battle page through taps and bus events, then reads back the texts, toasts and player
 * data they leave behind. The fixture sets up two materials and one task, so the rewards the tests
 * expect follow from the numbers in these rows. A Heard recorder has to exist before the tap whose
 * event it is to catch, and task progress has to be reported before a tap can claim the reward.
 */
#include "config/tables/goods/ItemTables.h"
#include "config/tables/growth/GoalTables.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "core/events/ShellEvents.h"
#include "items/BoxItem.h"
#include "profile/TaskHelper.h"
#include "support/GameTest.h"
#include "support/Rows.h"
#include "ui/shell/battle/ViewBattleProcessor.h"

namespace idle {
namespace {

constexpr int kPrize = 1;
constexpr int kJunk = 2;

class BattlePage : public PlayTest {
 protected:
  BattlePage() {
    constexpr int kMaterial = static_cast<int>(ItemType::Material);
    // MaxNum 1 keeps junk from stacking, so it uses up the bag slot by slot and the full-bag loop
    // comes to an end.
    AddRows<ItemConfigCategory>({{.Id = kPrize, .Name = "奖", .Type = kMaterial, .MaxNum = 99},
                                 {.Id = kJunk, .Type = kMaterial, .MaxNum = 1}});
    // The three reward lists belong together by position: item kPrize, of type Material, three
    // pieces.
    UseRows<TaskConfigCategory>({{.Id = 1,
                                  .Type = static_cast<int>(TaskType::Strength),
                                  .Condition = 1,
                                  .RewardGold = 50,
                                  .RewardIdList = {kPrize},
                                  .RewardTypeList = {kMaterial},
                                  .QuanlityList = {3},
                                  .Memo = "强化一次"}});
    Player().MagicGold.Data = 0;
  }
};

TEST_F(BattlePage, TheLogKeepsTheTowersNewestLinesUnderAnyPage) {
  Tap("btn_Skill");
  for (int line = 1; line <= 52; ++line) {
    GlobalBus().Raise(BattleMsgEvent{.Message = std::to_string(line)});
  }
  GlobalBus().Raise(BattleMsgEvent{.Message = "别处", .Type = RuleType::Babel});
  // Of 52 tower lines the first has dropped out, leaving 2 to 52, which is 51. The Babel line was
  // raised last and would stand at the back if this log took it in.
  const auto lines = At("View_Map/sr_BattleMsg").FindAll<Text>();
  ASSERT_EQ(lines.size(), 51);
  EXPECT_EQ(lines.front()->GetText(), "2");
  EXPECT_EQ(lines.back()->GetText(), "52");
}

TEST_F(BattlePage, ATaskPaysWhenDoneAndTheLineGoesWithTheLastOne) {
  Tap("Btn_Task");
  EXPECT_EQ(LastToast(), "任务没有完成");

  TaskHelper::CheckTask(TaskType::Strength, 1);
  EXPECT_EQ(RichTextOf("Btn_Task"), "<color=#00FF00>[强化一次]</color>");
  Heard<BattleMsgEvent> log(GlobalBus());
  Tap("Btn_Task");
  EXPECT_EQ(Player().MagicGold.Data, 50);
  EXPECT_EQ(Player().GetMaterialCount(kPrize), 3);
  EXPECT_THAT(log.at(0).Message, testing::HasSubstr("完成任务奖励:"));
  // No second task follows in the table, so the line disappears.
  EXPECT_FALSE(IsShown("PlayerGuide"));
}

TEST_F(BattlePage, ATaskRewardWaitsForRoomInTheBag) {
  while (Player().GetBagIdleCount(BoxItem::kMaterialTab) > 0) GiveMaterial(kJunk, 1);
  TaskHelper::CheckTask(TaskType::Strength, 1);
  Tap("Btn_Task");
  EXPECT_EQ(LastToast(), "包裹5已经满了,请清理包裹");
  // The claim is refused as a whole: the task stays current, and not even the gold, which needs no
  // room, is paid.
  EXPECT_EQ(Player().TaskId, 1);
  EXPECT_EQ(Player().MagicGold.Data, 0);
}

TEST_F(BattlePage, TheClockShowsTheLocalTime) {
  Clock().SetLocalTime({2025, 2, 3, 4, 5, 6});
  Step();
  EXPECT_EQ(TextOf("PlayerGuide/Txt_Time"), "02-03 04:05:06");
}

TEST_F(BattlePage, ALabelOfTheWorldMapAnnouncesItsMapAndCanBeMarked) {
  auto& page = Screen<ViewBattleProcessor>();
  page.sr_WorldMap.Add().SetData({.Id = 1000});
  page.sr_WorldMap.Add().SetData({.Id = 1001});
  Heard<ChangeMapEvent> chosen(GlobalBus());
  Tap("sr_WorldMap/1/btn_MapName");
  // The event carries the Id from the label's data, not its position in the list.
  EXPECT_EQ(chosen.at(0).MapId, 1001);

  page.OnShowMapIcon(1001);
  EXPECT_EQ(At("sr_WorldMap/0/Icon").GetPlacement().scale, 0);
  EXPECT_EQ(At("sr_WorldMap/1/Icon").GetPlacement().scale, 1);
}

TEST_F(BattlePage, TheAttributeSheetFollowsThePlayerAndATapOutsideClosesIt) {
  Tap("View_TopStatu/Btn_Info");
  const std::string before = TextOf("PlayerInfo/HP/Txt_Attr");
  SetLevel(500);
  // The sheet is already open, so this refresh has to reach its rows without another tap.
  Game().UpdateInfo();
  EXPECT_NE(TextOf("PlayerInfo/HP/Txt_Attr"), before);
  EXPECT_THAT(TextOf("PlayerInfo/CritRate/Txt_Attr"), testing::EndsWith("%"));
  Tap("PlayerInfo/TouchIgnore");
  EXPECT_FALSE(IsShown("PlayerInfo"));
}

}  // namespace
}  // namespace idle
