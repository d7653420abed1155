#include "battle/ABattleRule.h"
#include "drawn/DrawnTest.h"

namespace idle {
namespace {

using DrawnDungeon = DrawnTest;

TEST_F(DrawnDungeon, ClicksLeadIntoTheCopyAndOnlyItsExitButtonLeadsOut) {
  Click("btn_Tower");
  Click("View_More/EquipCopy/button");
  Click("Dialog_BossInfo/items/0/Btn_Start");
  Advance(0.5);
  EXPECT_EQ(Game().BattleRule->ruleType(), RuleType::EquipCopy);

  Click("btn_Bag");
  EXPECT_FALSE(IsShown("View_Bag"));
  Click("Map_EquipCopy/btn_Exit");
  Click("Dialog_SecondaryConfirmation/Btn_OK");
  Advance(0.5);
  EXPECT_EQ(Game().BattleRule->ruleType(), RuleType::Normal);
  EXPECT_TRUE(IsShown("View_More/EquipCopy"));
}

}  // namespace
}  // namespace idle
