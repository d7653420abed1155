#pragma once

#include <QSocketNotifier>
#include <QWindow>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Services.h"

// The game's surroundings on a desktop.
namespace idle {

class DesktopHost final : public IHost {
 public:
  explicit DesktopHost(const QWindow& window) : window_(window) {}

  std::string DeviceId() const override;
  std::pair<int, int> ScreenPixels() const override { return {window_.width(), window_.height()}; }

 private:
  const QWindow& window_;
};

// Writes to the standard error stream.
class ConsoleLog final : public IPlatformLog {
 public:
  void Write(LogLevel level, std::string_view message) override;
};

// While it lives, SIGINT and SIGTERM end Qt's event loop instead of the process.
class QuitOnSignals {
 public:
  QuitOnSignals();
  ~QuitOnSignals();

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Gives the window the shape of an upright phone, as high as its screen comfortably allows.
void FitToDesktop(QWindow& window);

// Whether an OpenGL renderer, by its GL_RENDERER name, draws on the processor. Such a one redraws
// the whole window every frame, where Qt Quick's software backend redraws only what changed.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// The game runs itself once more to read the name of the OpenGL renderer. That run is the probe: it
// prints the name and ends, or fails where there is no OpenGL.
bool IsOpenGlProbe();
int PrintOpenGlRenderer(int argc, char** argv);

// Has Qt Quick draw in software where OpenGL is missing or drawn on the processor, and with
// OpenGL on a graphics card, unless the user named a backend. Call it before making a window.
// Returns the choice and its reason, for the log.
std::string ChooseRenderer();

}  // namespace idle
