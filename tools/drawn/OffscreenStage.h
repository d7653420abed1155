#pragma once

#include <QImage>
#include <QPoint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QGuiApplication;
class QQuickItem;
class QQuickView;

namespace idle {

class Node;
class Stage;

// Draws the running headless game in software, without a display. There is one in a process.
class OffscreenStage {
 public:
  static OffscreenStage& Get();
  OffscreenStage();
  ~OffscreenStage();
  OffscreenStage(const OffscreenStage&) = delete;
  OffscreenStage& operator=(const OffscreenStage&) = delete;

  Stage& GetStage() { return *stage_; }
  QQuickView& Window();
  // Lets the views catch up with the game, and draws them.
  QImage Draw();
  // One frame as the program draws it, for timing: only what changed, and no waiting for layouts.
  void DrawFrame();

  // Compiles every view, as the program does in its first seconds.
  void CompileAhead();

  // The middle, in the window, of the widget at a path such as WidgetDriver takes. Throws unless a
  // visible item draws it there.
  QPoint PointOf(std::string_view path);

  // The items on show in the window, each before its children.
  std::vector<QQuickItem*> VisibleItems();

  // What went wrong since the last call: Qt's warnings, and controls on show that no view draws.
  std::vector<std::string> TakeFaults();
  // The visible texts that do not fit their place.
  std::vector<std::string> ClippedTexts();

 private:
  std::unique_ptr<QGuiApplication> application_;
  std::unique_ptr<Stage> stage_;
};

}  // namespace idle
