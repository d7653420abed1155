/*
 * Sends mouse and touch events to the stage's window at the point where a control lies, once it
 * has settled.
 */
#include "drawn/DrawnTest.h"

#include <QQuickView>
#include <QTest>

namespace idle {

// Draws once more first, so that faults from the test's last change are gathered too.
DrawnTest::~DrawnTest() {
  stage.Draw();
  EXPECT_THAT(stage.TakeFaults(), testing::IsEmpty());
}

void DrawnTest::Click(std::string_view path) {
  WaitUntilSettled(path);
  QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, stage.PointOf(path));
}

void DrawnTest::Touch(std::string_view path) {
  static QPointingDevice* const screen = QTest::createTouchDevice();
  WaitUntilSettled(path);
  const QPoint point = stage.PointOf(path);
  QTest::touchEvent(&stage.Window(), screen).press(0, point);
  QTest::touchEvent(&stage.Window(), screen).release(0, point);
}

}  // namespace idle
