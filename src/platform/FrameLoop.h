#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace idle {

class Engine;
class Stage;

// Turns the engine's frames from Qt's event loop, and ends that loop when the game asks to quit.
// A timer drives it, not the display, so the game goes on while the window is minimised.
class FrameLoop {
 public:
  FrameLoop(Engine& engine, Stage& stage);

  // Runs frames until there is something to draw, shows the window, and lets it draw that before
  // the loading goes on, so that it does not stand blank.
  void ShowWindow();

 private:
  void RunFrame();

  Engine& engine_;
  Stage& stage_;
  QTimer timer_;
  QElapsedTimer sinceLastFrame_;
};

}  // namespace idle
