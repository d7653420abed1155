/*
 * Tests the floating menu where it meets other things on screen: the controls it might cover, the
 * mouse that drags it, the lock screen it opens and the dialogs drawn over it. The fixture
 * measures overlaps on the drawn items themselves and drags with real mouse events. Positions are
 * read from the stage after the menu has been unfolded, because the drags start from where a
 * control is drawn.
 */
#include <QQuickView>
#include <QTest>
#include <functional>

#include "core/TimeHelper.h"
#include "core/events/BagEvents.h"
#include "drawn/DrawnTest.h"
#include "engine/Widgets.h"
#include "platform/NodeItem.h"

namespace idle {
namespace {

class FloatingMenuInput : public DrawnTest {
 protected:
  struct DrawnControl {
    std::string path;
    QRectF area;
  };

  // Compares the scene rectangles of the visible controls inside Dialog_FloatButtons with those of
  // all other visible controls. A path is listed once for each menu control that overlaps it, so
  // it can appear twice; rectangles that merely share an edge do not intersect.
  std::vector<std::string> CoveredControls() {
    stage.Draw();
    std::vector<DrawnControl> controls;
    for (const QQuickItem* item : stage.VisibleItems()) {
      const auto* view = qobject_cast<const NodeItem*>(item);
      if (const auto* control =
              view ? dynamic_cast<Control*>(view->GetNode()->GetNode()) : nullptr) {
        controls.push_back({control->Path(), item->mapRectToScene(item->boundingRect())});
      }
    }
    // partition returns the second group, so the menu's own controls run from controls.begin() to
    // others.begin().
    const auto others = std::ranges::partition(controls, [](const DrawnControl& control) {
      return control.path.find("Dialog_FloatButtons") != std::string::npos;
    });
    std::vector<std::string> covered;
    for (const auto& own : std::span(controls.begin(), others.begin())) {
      for (const auto& other : others) {
        if (own.area.intersects(other.area)) covered.push_back(other.path);
      }
    }
    return covered;
  }

  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(&stage.Window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&stage.Window(), to);
    QTest::mouseRelease(&stage.Window(), Qt::LeftButton, {}, to);
  }
};

TEST_F(FloatingMenuInput, AtRestTheMenuWithAllItsEntriesCoversNoControl) {
  // Moves on to the weekday numbered 0 whatever today is: from day 3 that takes 4 days, from day 0
  // a full 7. The assertion below needs both event buttons on show.
  Restart((7 - TimeHelper::LocalNow().DayOfWeek()) * TimeHelper::kSecondsPerDay);
  Tap("Tg_Expend");
  ASSERT_TRUE(IsShown("Btn_Festive_Week") && IsShown("Btn_Seven_Day"));
  for (Button* pageButton : At("View_BottomNavBar").FindAll<Button>()) {
    pageButton->Tap();
    EXPECT_THAT(CoveredControls(), testing::IsEmpty());
  }
  Tap("Btn_Setting");
  EXPECT_THAT(CoveredControls(), testing::IsEmpty());
}

TEST_F(FloatingMenuInput, TheMenuFollowsTheMouseButStaysWithinReach) {
  Click("Tg_Expend");
  WaitUntilSettled("Menu/btn_Power");
  const QPoint rest = stage.PointOf("Menu/btn_Power");
  Drag(rest, rest + QPoint(-40, 500));
  EXPECT_EQ(stage.PointOf("Menu/btn_Power"), rest + QPoint(-40, 500));

  Drag(stage.PointOf("Menu/btn_Power"), {-900, 9000});
  // The drag ends far outside the window, which makes QTest warn. Taking these warnings here keeps
  // the fixture's destructor from failing the test over them.
  EXPECT_THAT(stage.TakeFaults(), testing::Each(testing::HasSubstr("outside target window")));
  Click("Menu/btn_Power");
  EXPECT_TRUE(IsShown("Com_Power"));
}

TEST_F(FloatingMenuInput, TheLockScreenGivesWayOnlyToAWholeSlide) {
  Click("Tg_Expend");
  Touch("Menu/btn_Power");
  Click("btn_Forge");
  EXPECT_FALSE(IsShown("View_Forge"));

  // The player looks at the lock screen before sliding.
  WaitUntilSettled("Com_Power/Slider");
  const QPoint middle = stage.PointOf("Com_Power/Slider");
  const QPoint halfWay(190, 0);
  // Neither a click at the far end nor a slide from the left end to the middle may unlock; the
  // full 380 pixels do.
  QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, middle + halfWay);
  Drag(middle - halfWay, middle);
  stage.Draw();
  EXPECT_TRUE(IsShown("Com_Power"));
  Drag(middle - halfWay, middle + halfWay);
  EXPECT_FALSE(IsShown("Com_Power"));
}

// A drop comes with the question of 退出 open, or the game asks a question over a drop (the drop
// lies over the menu): either way the question is drawn on top and takes the tap, and the drop
// under its shade takes none.
TEST_F(FloatingMenuInput, OfAQuestionAndADropTheOneDrawnOnTopTakesTheTap) {
  const std::function<void()> quit = [this] {
    if (!IsShown("Menu/btn_Exit")) Click("Tg_Expend");
    Click("Menu/btn_Exit");
  };
  const std::function<void()> ask = [] {
    Game().ShowSecondaryConfirmationDialog("离开副本?", true, {}, {});
  };
  const std::function<void()> drop = [] {
    GlobalBus().Raise(ShowDropEvent{.Message = "通关奖励"});
  };
  struct Case {
    const char* order;
    const std::function<void()>& first;
    const std::function<void()>& then;
  };
  for (const Case& c :
       {Case{"asked before the drop came", quit, drop}, Case{"asked over the drop", drop, ask}}) {
    SCOPED_TRACE(c.order);
    c.first();
    Advance(1);
    c.then();
    // The click aims at the drop's button, but the question above it must take it, so the drop
    // stays until the question is cancelled.
    Click("Dialog_Drop/Btn_OK");
    EXPECT_TRUE(IsShown("Dialog_Drop"));

    Click("Dialog_SecondaryConfirmation/Btn_Cancle");
    EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation"));
    Click("Dialog_Drop/Btn_OK");
    EXPECT_FALSE(IsShown("Dialog_Drop"));
  }
}

}  // namespace
}  // namespace idle
