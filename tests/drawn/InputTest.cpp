/*
 * Tests that real mouse, touch and key events reach the right control and that the window then
 * shows the result. The fixture reads a field's text from the drawn item, not from the node, so a
 * difference between the two is noticed. Taps are aimed at points measured on the current picture.
 */
#include <QQuickView>
#include <QTest>

#include "drawn/DrawnTest.h"
#include "engine/Widgets.h"
#include "platform/NodeItem.h"
#include "platform/NodeProxy.h"

namespace idle {
namespace {

class Input : public DrawnTest {
 protected:
  // The text that the window shows in the field that `path` names.
  std::string ShownIn(std::string_view path) {
    Picture();
    const Node& field = At(path);
    for (const QQuickItem* item : stage.VisibleItems()) {
      // The input is matched by class name, and its parent item must be the NodeItem of the wanted
      // node, which tells one field from another.
      if (!item->inherits("QQuickTextInput")) continue;
      const auto* view = qobject_cast<const NodeItem*>(item->parentItem());
      if (view && view->GetNode()->GetNode() == &field)
        return item->property("text").toString().toStdString();
    }
    ADD_FAILURE() << "no field is drawn for " << path;
    return {};
  }

  // Key by key into what has the focus, as a keyboard or an input method sends them.
  void TypeKeys(const QString& keys) {
    for (const QChar key : keys) {
      // The character travels as the event's text with no key code, so full-width digits can be
      // sent as well.
      QTest::sendKeyEvent(QTest::Click, &stage.Window(), Qt::Key_unknown, key, Qt::NoModifier);
    }
  }
};

TEST_F(Input, MouseAndTouchReachTheHandlerAndChangeThePicture) {
  GiveGold(1e6);
  Click("btn_Forge");
  const QPoint level = stage.PointOf("Panel_Strengthen/items/0/Txt_Level");
  const QRect aroundLevel(level - QPoint(30, 15), QSize(60, 30));
  const QImage before = Picture().copy(aroundLevel);

  Click("Btn_Strengthen");
  EXPECT_EQ(Player().GetStrengthLevel(1), 1);
  EXPECT_NE(Picture().copy(aroundLevel), before);

  // Items count from 0 but strength levels are asked for from 1, so item 3 raises level 4, as item
  // 0 raised level 1 above.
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

TEST_F(Input, ADoubleTapOnAnOptionOfAnOpenListChoosesItAndTicksNothingBelow) {
  Click("Btn_Setting");
  Click("Dp_Equip_Base");
  WaitUntilSettled("Dp_Equip_Base/List");
  Picture();
  const auto items = stage.VisibleItems();
  const auto option = std::ranges::find(items, QString("option1"), &QQuickItem::objectName);
  ASSERT_NE(option, items.end());
  const QPoint white = (*option)->mapToScene((*option)->boundingRect().center()).toPoint();

  QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, white);
  Picture();
  // The second tap follows 60 ms later at the same point, when the first has already closed the
  // list.
  Advance(0.06);
  QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, white);
  Picture();
  EXPECT_EQ(At<Dropdown>("Dp_Equip_Base").GetValue(), 1);
  EXPECT_FALSE(At<Dropdown>("Dp_Equip_Base").IsOpen());
  // The second tap came down on the box of 道士, which the list had covered.
  const QPoint taoist = stage.PointOf("tran_EquipRoleList/2");
  // Proves that the point lies on the box of 道士; otherwise the check that no role is ticked would
  // pass without testing anything.
  EXPECT_TRUE(QRect(taoist - QPoint(40, 20), QSize(80, 40)).contains(white));
  for (const Toggle* role : At("tran_EquipRoleList").FindAll<Toggle>()) {
    EXPECT_FALSE(role->IsOn()) << role->GetText();
  }
}

TEST_F(Input, ANumberFieldTakesFullWidthDigitsAndShowsTheNumberThatItKeeps) {
  Click("Btn_Setting");
  Click("if_Lucky");
  TypeKeys("１２");
  EXPECT_EQ(ShownIn("if_Lucky"), "12");
  Click("if_Lucky");
  TypeKeys("99999999999");
  // Eleven nines exceed a 32-bit signed integer, so the field settles on the greatest one, and the
  // same number must reach the player's data.
  EXPECT_EQ(ShownIn("if_Lucky"), "2147483647");
  Click("com_Recovery/btn_Done");
  EXPECT_EQ(Player().RecoveryNew.LuckyTotal, 2147483647);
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
  // A failed EXPECT does not leave the test, so the window gets its usual size back even then.
  stage.Window().resize(usual);
}

}  // namespace
}  // namespace idle
