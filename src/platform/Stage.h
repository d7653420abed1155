#pragma once

#include <QQmlComponent>
#include <QQuickView>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "platform/NodeProxy.h"

namespace idle {

// The window. It draws every node on show that names a view, each over the whole canvas, and
// makes that view when the node is shown. Of the closed ones, only the latest keeps its view.
//
// Windows lie over one another as the engine orders them (see StackPlace), which is also how
// taps find what lies on top.
class Stage : public QObject {
 public:
  // `assets` is the folder that holds qml/ and art/. Throws when the canvas cannot be loaded.
  explicit Stage(const QString& assets);
  ~Stage() override;

  QQuickView& Window() { return *window_; }
  // Brings the picture up to date with the running engine's scene.
  void Refresh();
  // Called after each refresh, whether a frame or an input asked for it.
  void SetOnRefreshed(std::function<void()> onRefreshed) { onRefreshed_ = std::move(onRefreshed); }
  bool IsEmpty() const { return windows_.empty(); }
  // Has Qt's loader thread compile one more of the scene's views, so that its first showing need
  // not. Call it now and then; it returns false once all are ready.
  bool CompileAhead();

  // The paths of the controls on show that no view draws.
  std::vector<std::string> UndrawnControls() const;

 private:
  struct DrawnWindow {
    Ref<Node> node;
    std::unique_ptr<QQuickItem> item;  // null when the view failed to load
    bool arranged = false;             // false once put away
  };

  void PutAwayClosedWindows();
  void LogFrame();
  void Arrange();
  DrawnWindow& WindowOf(Node& node);
  std::unique_ptr<QQuickItem> MakeView(Node& node);
  QUrl UrlOf(const std::string& view) const;

  QString assets_;
  ProxyPool proxies_;
  std::unique_ptr<QQuickView> window_;
  QQuickItem* canvas_ = nullptr;
  // Closed ones stand in the order they were closed, the latest first.
  std::vector<DrawnWindow> windows_;
  // Qt forgets a compiled view unless something holds it.
  std::map<std::string, QQmlComponent> compiled_;
  bool allCompiled_ = false;
  std::string loggedViews_;
  // The count of changes on show when the windows were last arranged.
  std::optional<std::uint64_t> arrangedAt_;
  std::function<void()> onRefreshed_;
};

}  // namespace idle
