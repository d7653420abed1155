#include "platform/FrameLoop.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/Engine.h"
#include "platform/Stage.h"

namespace idle {
namespace {

constexpr int kFrameMilliseconds = 33;
// A window that opens minimised draws nothing, and the game must not wait for it.
constexpr int kFirstPictureMilliseconds = 1000;
// After a stall the game goes on from where it stood instead of jumping ahead.
constexpr double kLongestFrameSeconds = 1.0 / 3;

}  // namespace

FrameLoop::FrameLoop(Engine& engine, Stage& stage) : engine_(engine), stage_(stage) {
  engine_.SetHandOverReported(true);
  stage_.SetOnRefreshed([this] { engine_.NoteHandedToView(SecondsIntoFrame()); });
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { RunFrame(); });
  timer_.start(0);
  sinceLastFrame_.start();
}

FrameLoop::~FrameLoop() {
  stage_.SetOnRefreshed({});
  engine_.SetHandOverReported(false);
}

void FrameLoop::ShowWindow() {
  while (stage_.IsEmpty() && !engine_.IsQuitRequested()) RunFrame();
  timer_.stop();
  const auto resume = qOverload<>(&QTimer::start);
  QObject::connect(&stage_.Window(), &QQuickWindow::frameSwapped, &timer_, resume,
                   Qt::SingleShotConnection);
  QTimer::singleShot(kFirstPictureMilliseconds, &timer_, resume);
  stage_.Window().show();
}

void FrameLoop::RunFrame() {
  const double seconds = SecondsIntoFrame();
  sinceLastFrame_.start();
  engine_.Step(seconds);
  if (engine_.IsQuitRequested()) return QCoreApplication::exit();
  if (stage_.Window().visibility() != QWindow::Minimized) {
    stage_.Refresh();
  } else {
    // A minimised window takes no tap; what came counts as handed over, so that none of it waits
    // on.
    engine_.NoteHandedToView(SecondsIntoFrame());
  }
  if (!engine_.IsHurried() && !stage_.IsEmpty()) stage_.CompileAhead();

  const int interval = engine_.IsHurried() ? 0 : kFrameMilliseconds;
  if (timer_.interval() != interval) timer_.setInterval(interval);
}

double FrameLoop::SecondsIntoFrame() const {
  const double seconds = static_cast<double>(sinceLastFrame_.nsecsElapsed()) / 1e9;
  return std::min(seconds, kLongestFrameSeconds);
}

}  // namespace idle
