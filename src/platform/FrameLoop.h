#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace idle {

class Engine;
class Stage;

// Turns the engine's frames from Qt's event loop, and ends that loop when the game asks to quit.
// A timer drives it, not the display, so the game goes on while the window is minimised. What a
// frame raised arrives for taps when the stage hands it to the view, at the end of the frame,
// however long the frame took.
class FrameLoop {
 public:
  FrameLoop(Engine& engine, Stage& stage);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  ~FrameLoop();

  // Runs frames until there is something to draw, shows the window, and lets it draw that before
  // the loading goes on, so that it does not stand blank.
  void ShowWindow();

 private:
  void RunFrame();
  // Since the last frame began, as the engine counts it.
  double SecondsIntoFrame() const;

  Engine& engine_;
  Stage& stage_;
  QTimer timer_;
  QElapsedTimer sinceLastFrame_;
};

}  // namespace idle
