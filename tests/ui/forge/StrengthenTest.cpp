#include "config/tables/goods/ForgeTables.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {
namespace {

// Levels 1 to 4 cost 10, 30, 60 and 100 gold; level 5, in the next band, 300.
class Strengthen : public PlayTest {
 protected:
  Strengthen() {
    UseRows<EquipStrengthFeeConfigCategory>({{.Id = 1, .StartLevel = 1, .EndLevel = 4, .Fee = 10},
                                             {.Id = 2, .StartLevel = 5, .EndLevel = 5, .Fee = 20}});
    Player().MagicGold.Data = 0;
    Tap("btn_Forge");
  }
};

TEST_F(Strengthen, OneLevelTakesExactlyItsPriceAndRaisesTheChosenSlot) {
  GiveGold(9);
  Tap("Panel_Strengthen/items/1/toggle");
  Tap("Btn_Strengthen");
  EXPECT_EQ(LastToast(), "没有足够的金币");
  EXPECT_EQ(Player().GetStrengthLevel(2), 0);

  const double power = Player().AttributeBonus.GetPower();
  GiveGold(1);
  Tap("Btn_Strengthen");
  EXPECT_EQ(Player().MagicGold.Data, 0);
  EXPECT_GT(Player().AttributeBonus.GetPower(), power);
  EXPECT_EQ(RichTextOf("Panel_Strengthen/Txt_Fee"), "<color=#FF0000>30</color>");
  Restart();
  EXPECT_EQ(Player().GetStrengthLevel(2), 1);
}

TEST_F(Strengthen, ABatchBuysOnlyWhatTheGoldCovers) {
  GiveGold(199);
  Tap("Btn_Strengthen_Batch");
  EXPECT_EQ(Player().GetStrengthLevel(1), 3);
  EXPECT_EQ(LastToast(), "一键强化成功");

  Tap("Btn_Strengthen_Batch");
  EXPECT_EQ(LastToast(), "金币不够");
  EXPECT_EQ(Player().MagicGold.Data, 99);
}

TEST_F(Strengthen, ABatchStopsAtTheEndOfItsBandAndTheLastBandEndsTheSale) {
  GiveGold(1e9);
  Tap("Btn_Strengthen_Batch");
  EXPECT_EQ(Player().GetStrengthLevel(1), 4);

  Tap("Btn_Strengthen_Batch");
  EXPECT_EQ(TextOf("Panel_Strengthen/Txt_Fee"), "已满级");
  EXPECT_FALSE(IsShown("Btn_Strengthen"));
}

TEST_F(Strengthen, AHugeFeeDoesNotWrapIntoAFreeLevel) {
  UseRows<EquipStrengthFeeConfigCategory>(
      {{.Id = 1, .StartLevel = 1, .EndLevel = 9, .Fee = INT64_MAX / 2}});
  Player().MagicEquipStrength[1].Data = 1;
  Tap("Btn_Strengthen");
  EXPECT_EQ(Player().GetStrengthLevel(1), 1);
}

}  // namespace
}  // namespace idle
