#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickView>
#include <QTest>
#include <QThread>
#include <optional>

#include "core/TimeHelper.h"
#include "drawn/DrawnTest.h"
#include "game/offline/OfflineGains.h"
#include "platform/FrameLoop.h"
#include "ui/Windows.h"

namespace idle {
namespace {

constexpr int kLongestStartMilliseconds = 60'000;
// What a slow phone takes for work that then shows something, as settling a day away.
constexpr unsigned long kSlowWorkMilliseconds = 300;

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
    // The loop turns the frames of this run's engine: the start ended the one before.
    frames_.emplace(Engine::Get(), stage.GetStage());
    GlobalBus().AddListener<OfflineSettledEvent>(
        &Game(), [](const OfflineSettledEvent&) { QThread::msleep(kSlowWorkMilliseconds); });
    QElapsedTimer started;
    started.start();
    const auto shown = [] { return Exists("Dialog_OfflineExp") && IsShown("Dialog_OfflineExp"); };
    while (!shown() && started.elapsed() < kLongestStartMilliseconds) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }

  void TapAt(QPoint point) { QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, point); }

  // Taps twice, 60 ms after what has just been drawn and 150 ms later, as the frames go on.
  // Whether both taps came within the settle time after it showed, as a machine under load may
  // not manage.
  bool DoubleTapJustAfterItShows(QPoint point) {
    QElapsedTimer shown;
    shown.start();
    QTest::qWait(60);
    TapAt(point);
    QTest::qWait(150);
    TapAt(point);
    return shown.elapsed() < Node::kSettleSeconds * 1000;
  }

  std::optional<FrameLoop> frames_;
};

TEST_F(RealTime, TheAccountOfADayAwayTakesNoDoubleTapBegunJustAfterTheSlowStartShowsIt) {
  Advance(60);
  Restart(TimeHelper::kSecondsPerDay);
  const QPoint ok = stage.PointOf("Dialog_OfflineExp/Btn_OK");
  StartSlowlyAfter(TimeHelper::kSecondsPerDay);
  ASSERT_TRUE(IsShown("Dialog_OfflineExp"));
  if (!DoubleTapJustAfterItShows(ok)) GTEST_SKIP() << "the double tap came too late";
  EXPECT_TRUE(IsShown("Dialog_OfflineExp"));

  // Once it has stood, it takes the tap.
  ASSERT_TRUE(QTest::qWaitFor([] { return At("Dialog_OfflineExp/Btn_OK").IsSettled(); }));
  TapAt(ok);
  EXPECT_FALSE(IsShown("Dialog_OfflineExp"));
}

// A reply of the server is handled between two frames, and handling it takes long.
TEST_F(RealTime, AQuestionRaisedBetweenFramesTakesNoDoubleTapBegunJustAfterItShows) {
  Game().ShowSecondaryConfirmationDialog("?", true, {}, {});
  const QPoint cancel = stage.PointOf("Dialog_SecondaryConfirmation/Btn_Cancle");
  Click("Dialog_SecondaryConfirmation/Btn_Cancle");
  const FrameLoop frames(Engine::Get(), stage.GetStage());
  QTest::qWait(100);
  Game().ShowSecondaryConfirmationDialog("?", true, {}, {});
  QThread::msleep(kSlowWorkMilliseconds);
  // The next frame draws it.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!DoubleTapJustAfterItShows(cancel)) GTEST_SKIP() << "the double tap came too late";
  EXPECT_TRUE(IsShown("Dialog_SecondaryConfirmation"));
}

}  // namespace
}  // namespace idle
