/*
 * Runs Qt on its offscreen platform and turns the game's current state into pictures, widget
 * positions and lists of faults. The constructor prepares the environment and the message handler
 * before it creates the application, and the stage with its window comes last. From then on Qt's
 * warnings gather in one list shared by the whole file, until TakeFaults empties it. The queries
 * see the items as they were last laid out, so a caller draws first; PointOf does that itself.
 */
#include "drawn/OffscreenStage.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QThread>
#include <stdexcept>

#include "headless/WidgetDriver.h"
#include "platform/Desktop.h"
#include "platform/NodeItem.h"
#include "platform/Stage.h"

namespace idle {
namespace {

// A layout may need another pass once the lists inside it have made their rows.
constexpr int kSettlingPasses = 2;
constexpr double kClipTolerance = 2;

std::vector<std::string> warnings;

void KeepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Having no runtime folder is the machine's affair, not the game's.
  if (type == QtDebugMsg || type == QtInfoMsg || message.contains("XDG_RUNTIME_DIR")) return;
  // Qt ends the program once the handler returns from a fatal message, so nobody would get to read
  // it from the list.
  if (type == QtFatalMsg)
    std::fputs(qUtf8Printable(qFormatLogMessage(type, context, message)), stderr);
  warnings.push_back(message.toStdString());
}

void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& items) {
  // A hidden item takes its whole subtree with it.
  if (!item.isVisible()) return;
  items.push_back(&item);
  for (QQuickItem* child : item.childItems()) CollectVisible(*child, items);
}

}  // namespace

OffscreenStage& OffscreenStage::Get() {
  // Never destroyed: Qt does not support being shut down after main has returned.
  static OffscreenStage* const stage = std::make_unique<OffscreenStage>().release();
  return *stage;
}

OffscreenStage::OffscreenStage() {
  // The application keeps references to argc and argv for as long as it lives, hence the statics.
  // The platform variable must be set before the application is constructed, since that is when Qt
  // loads the platform plugin.
  static int argc = 1;
  static char name[] = "idle-tower-offscreen";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  qInstallMessageHandler(KeepWarning);
  application_ = std::make_unique<QGuiApplication>(argc, argv);
  ChooseRenderer();
  stage_ = std::make_unique<Stage>(QCoreApplication::applicationDirPath() + "/data/assets");
  Window().show();
}

OffscreenStage::~OffscreenStage() = default;

QQuickView& OffscreenStage::Window() { return stage_->Window(); }

QImage OffscreenStage::Draw() {
  QImage picture;
  for (int pass = 0; pass < kSettlingPasses; ++pass) {
    stage_->Refresh();
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents leaves deleteLater requests waiting, so they are
    // sent by hand. Otherwise items already given up could linger in the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    picture = Window().grabWindow();
  }
  return picture;
}

void OffscreenStage::DrawFrame() {
  stage_->Refresh();
  QEvent frame(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&Window(), &frame);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OffscreenStage::CompileAhead() {
  while (stage_->CompileAhead()) {
    QThread::msleep(1);
    QCoreApplication::processEvents();
  }
}

QPoint OffscreenStage::PointOf(std::string_view path) {
  Draw();
  const Node* node = &WidgetDriver::Shown(path);
  for (QQuickItem* item : VisibleItems()) {
    const auto* view = qobject_cast<NodeItem*>(item);
    // Going on with the search matters when the node's item has its middle outside the window, for
    // instance scrolled away: another item may still draw the same node inside it.
    if (!view || view->GetNode()->GetNode() != node) continue;
    const QPoint middle = item->mapToScene(item->boundingRect().center()).toPoint();
    if (QRect({}, Window().size()).contains(middle)) return middle;
  }
  throw std::logic_error(std::string(path) + " is not drawn in the window");
}

std::vector<QQuickItem*> OffscreenStage::VisibleItems() {
  std::vector<QQuickItem*> items;
  CollectVisible(*Window().rootObject(), items);
  return items;
}

std::vector<std::string> OffscreenStage::TakeFaults() {
  // The exchange leaves the list empty, so each warning is handed out once. Undrawn controls are
  // looked up afresh and come back for as long as they last.
  auto faults = std::exchange(warnings, {});
  for (const auto& path : stage_->UndrawnControls()) faults.push_back("no view draws " + path);
  return faults;
}

std::vector<std::string> OffscreenStage::ClippedTexts() {
  std::vector<std::string> texts;
  for (const QQuickItem* item : VisibleItems()) {
    // Matched by class name, as QQuickText is not part of Qt's public headers. In a place 100
    // wide, content of 102 passes and 103 is reported.
    if (!item->inherits("QQuickText")) continue;
    if (item->property("truncated").toBool() ||
        item->property("contentWidth").toDouble() > item->width() + kClipTolerance) {
      texts.push_back(item->property("text").toString().toStdString());
    }
  }
  return texts;
}

}  // namespace idle
