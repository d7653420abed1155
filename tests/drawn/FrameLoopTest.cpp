#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickView>
#include <QTest>
#include <QThread>

#include "core/TimeHelper.h"
#include "drawn/DrawnTest.h"
#include "game/offline/OfflineGains.h"
#include "platform/FrameLoop.h"
#include "ui/Windows.h"

namespace idle {
namespace {

constexpr int kLongestStartMilliseconds = 60'000;
// What a slow phone takes to settle a day away, in the frame that then shows the account.
constexpr unsigned long kSlowSettlingMilliseconds = 300;

// The program's own frame loop turns the frames in real time and the stage draws each, as in the
// game on a phone.
class RealTime : public DrawnTest {
 protected:
  // Starts again after that long away, and turns the frames until the account of the time away
  // is on show, which settling it makes slow.
  void StartSlowlyAfter(double secondsAway) {
    Quit();
    Clock().Move(secondsAway);
    BeginStart({.windows = AllWindows()});
    GlobalBus().AddListener<OfflineSettledEvent>(
        &Game(), [](const OfflineSettledEvent&) { QThread::msleep(kSlowSettlingMilliseconds); });
    QElapsedTimer started;
    started.start();
    const auto shown = [] { return Exists("Dialog_OfflineExp") && IsShown("Dialog_OfflineExp"); };
    while (!shown() && started.elapsed() < kLongestStartMilliseconds) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }

  void TapAt(QPoint point) { QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, point); }
};

TEST_F(RealTime, TheAccountOfADayAwayTakesNoDoubleTapBegunJustAfterTheSlowStartShowsIt) {
  Advance(60);
  Restart(TimeHelper::kSecondsPerDay);
  const QPoint ok = stage.PointOf("Dialog_OfflineExp/Btn_OK");
  const FrameLoop frames(Engine::Get(), stage.GetStage());
  StartSlowlyAfter(TimeHelper::kSecondsPerDay);
  ASSERT_TRUE(IsShown("Dialog_OfflineExp"));
  QElapsedTimer shown;
  shown.start();

  QTest::qWait(60);
  TapAt(ok);
  QTest::qWait(150);
  TapAt(ok);
  if (shown.elapsed() >= Node::kSettleSeconds * 1000) {
    GTEST_SKIP() << "the double tap came later than the settle time after the account showed";
  }
  EXPECT_TRUE(IsShown("Dialog_OfflineExp"));

  // Once it has stood, it takes the tap.
  ASSERT_TRUE(QTest::qWaitFor([] { return At("Dialog_OfflineExp/Btn_OK").IsSettled(); }));
  TapAt(ok);
  EXPECT_FALSE(IsShown("Dialog_OfflineExp"));
}

}  // namespace
}  // namespace idle
