#include <QQuickView>
#include <QTest>

#include "drawn/DrawnTest.h"

namespace idle {
namespace {

using Input = DrawnTest;

TEST_F(Input, MouseAndTouchReachTheHandlerAndChangeThePicture) {
  GiveGold(1e6);
  Click("btn_Forge");
  const QPoint level = stage.PointOf("Panel_Strengthen/items/0/Txt_Level");
  const QRect aroundLevel(level - QPoint(30, 15), QSize(60, 30));
  const QImage before = Picture().copy(aroundLevel);

  Click("Btn_Strengthen");
  EXPECT_EQ(Player().GetStrengthLevel(1), 1);
  EXPECT_NE(Picture().copy(aroundLevel), before);

  Touch("Panel_Strengthen/items/3/toggle");
  Touch("Btn_Strengthen");
  EXPECT_EQ(Player().GetStrengthLevel(4), 1);
}

TEST_F(Input, ADialogShieldsWhatLiesBelowIt) {
  Game().ShowSecondaryConfirmationDialog("?", true, {}, {});
  Click("btn_Forge");
  EXPECT_FALSE(IsShown("View_Forge"));

  Click("Btn_Cancle");
  Click("btn_Forge");
  EXPECT_TRUE(IsShown("View_Forge"));
}

TEST_F(Input, TapsFindTheirTargetInAWindowOfAnyShape) {
  const QSize usual = stage.Window().size();
  for (const QSize size : {QSize(360, 640), QSize(450, 1050), QSize(1200, 700)}) {
    stage.Window().resize(size);
    Click("btn_Forge");
    EXPECT_TRUE(IsShown("View_Forge"));
    Click("btn_Battle");
    EXPECT_FALSE(IsShown("View_Forge"));
  }
  stage.Window().resize(usual);
}

}  // namespace
}  // namespace idle
