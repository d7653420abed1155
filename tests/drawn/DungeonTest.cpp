/*
 * Clicks through the drawn game into the EquipCopy battle and back out, and lets a run repeat
 * itself while the settings lie open. The order of the clicks matters, since each one works on
 * what the clicks before it have opened.
 */
#include "battle/ABattleRule.h"
#include "drawn/DrawnTest.h"
#include "profile/User.h"

namespace idle {
namespace {

using DrawnDungeon = DrawnTest;

TEST_F(DrawnDungeon, ClicksLeadIntoTheCopyAndOnlyItsExitButtonLeadsOut) {
  Click("btn_Tower");
  Click("View_More/EquipCopy/button");
  Click("Dialog_BossInfo/items/0/Btn_Start");
  Advance(0.5);
  EXPECT_EQ(Game().BattleRule->ruleType(), RuleType::EquipCopy);

  // During the copy the button of the bag must have no effect.
  Click("btn_Bag");
  EXPECT_FALSE(IsShown("View_Bag"));
  Click("Map_EquipCopy/btn_Exit");
  Click("Dialog_SecondaryConfirmation/Btn_OK");
  Advance(0.5);
  EXPECT_EQ(Game().BattleRule->ruleType(), RuleType::Normal);
  EXPECT_TRUE(IsShown("View_More/EquipCopy"));
}

// The run is won and begins again by itself under the settings, which the window still draws on
// top.
TEST_F(DrawnDungeon, SettingsOpenedDuringAnAutomaticRunCloseOnTheirCrossAfterTheRunBeginsAgain) {
  // The huge HP keeps the player from losing while the run is won and repeated.
  Player().AttributeBonus.SetAttr(AttributeEnum::HP, AttributeFrom::Test, 1e30);
  Click("btn_Tower");
  Click("View_More/EquipCopy/button");
  Click("Dialog_BossInfo/toggle_Auto");
  Click("Dialog_BossInfo/items/0/Btn_Start");
  Click("Btn_Setting");
  // Read after the first start, so that a lower count later marks the repetition.
  const std::int64_t tickets = Player().MagicCopyTikerCount.Data;
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        SlayOpponents();
        return Player().MagicCopyTikerCount.Data < tickets;
      },
      120));
  ASSERT_TRUE(IsShown("Map_EquipCopy"));

  Click("Dialog_Settings/Btn_Close");
  EXPECT_FALSE(IsShown("Dialog_Settings"));
  Click("Map_EquipCopy/btn_Stop");
  EXPECT_EQ(TextOf("Map_EquipCopy/btn_Stop"), "不自动");
}

}  // namespace
}  // namespace idle
