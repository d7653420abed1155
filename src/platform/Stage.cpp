/*
 * Keeps a QML view for each window node that the engine has on show, stacked in the engine's order
 * on a single canvas. Refresh drives this: it hides windows that have closed and drops the
 * surplus, has the proxies tell QML of their gathered changes, and then gives the windows on show
 * their views and heights. Input that the proxies handle leads back to Refresh through a queued
 * signal. CompileAhead works apart from this, so that MakeView can find its QML already compiled.
 * These steps share windows_, whose order also tells which window closed last.
 */
#include "platform/Stage.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/Stacking.h"
#include "engine/Widgets.h"
#include "platform/NodeItem.h"

namespace idle {
namespace {

// A kept view reopens at once, scrolled as it was left, but takes up to 7 MB.
constexpr int kClosedViewsKept = 1;

// With QT_LOGGING_RULES=idle.frames.debug=true, a frame drawn is logged with the views in it when
// they differ from the last frame's, so that watching the log does not slow the game it watches.
Q_LOGGING_CATEGORY(frameLog, "idle.frames", QtInfoMsg)

void RegisterTypes() {
  // The static is set up once per process, so a second Stage does not register the types again.
  static const int once = [] {
    qmlRegisterUncreatableType<NodeProxy>("IdleTower", 1, 0, "NodeProxy", "made by the stage");
    qmlRegisterAnonymousType<RowsModel>("IdleTower", 1);
    return qmlRegisterType<NodeItem>("IdleTower", 1, 0, "NodeItem");
  }();
  Q_UNUSED(once)
}

// Lists a parent before its children. The node passed in is taken to be on show; below it, a
// hidden child is skipped with its whole subtree.
void CollectUndrawn(const Node& node, std::vector<std::string>& paths) {
  const NodeProxy* proxy = NodeProxy::Of(node);
  if (dynamic_cast<const Control*>(&node) && !(proxy && proxy->IsDrawn())) {
    paths.push_back(node.Path());
  }
  for (const Node* child : node.Children()) {
    const NodeProxy* row = NodeProxy::Of(*child);
    // A list need not draw rows that are out of sight, so an undrawn row of a listed parent is not
    // reported, nor is what lies inside it.
    const bool scrolledAway = proxy && proxy->IsListed() && !(row && row->IsDrawn());
    if (child->IsShown() && !scrolledAway) CollectUndrawn(*child, paths);
  }
}

}  // namespace

Stage::Stage(const QString& assets) : assets_(assets) {
  RegisterTypes();
  window_ = std::make_unique<QQuickView>();
  window_->setColor(Qt::black);
  window_->setResizeMode(QQuickView::SizeRootObjectToView);
  window_->setSource(QUrl::fromLocalFile(assets_ + "/qml/Main.qml"));
  if (!window_->rootObject()) throw std::runtime_error("no views in " + assets_.toStdString());
  canvas_ = window_->rootObject()->findChild<QQuickItem*>("canvas");
  // Queued: the handler of a tap may remove the very item that is still delivering it.
  connect(&proxies_, &ProxyPool::inputHandled, this, &Stage::Refresh, Qt::QueuedConnection);
  if (frameLog().isDebugEnabled()) {
    connect(window_.get(), &QQuickWindow::frameSwapped, this, &Stage::LogFrame);
  }
}

// Members go in reverse order of declaration: the views and compiled components first, then the
// window with the engine they use, and last the proxies they read. Keep that order in the header.
Stage::~Stage() = default;

void Stage::Refresh() {
  // Windows come, go and stack only when some node comes on show or leaves it.
  const std::uint64_t shownChanges = Node::ShownChanges();
  // arrangedAt_ starts empty, so the first refresh counts as a change. While no engine exists it
  // is left alone, and the windows are arranged once there is one.
  const bool reshown = shownChanges != arrangedAt_;
  if (reshown) PutAwayClosedWindows();
  proxies_.Publish();
  if (reshown && Engine::Exists()) {
    // This is the count read before publishing, so a node shown or hidden meanwhile makes the next
    // refresh arrange again.
    arrangedAt_ = shownChanges;
    Arrange();
  }
  if (onRefreshed_) onRefreshed_();
}

bool Stage::CompileAhead() {
  if (allCompiled_) return false;
  const auto isLoading = [](const auto& entry) { return entry.second.isLoading(); };
  // One view is compiled at a time; true here means there is still work to wait for.
  if (std::ranges::any_of(compiled_, isLoading)) return true;
  for (const Node* node : Engine::Get().Root().FindAll<Node>()) {
    // A view that failed to compile stays in the map too, so it is not tried here again.
    if (node->View.empty() || compiled_.contains(node->View)) continue;
    compiled_.try_emplace(node->View, window_->engine(), UrlOf(node->View),
                          QQmlComponent::Asynchronous);
    return true;
  }
  allCompiled_ = true;
  return false;
}

std::vector<std::string> Stage::UndrawnControls() const {
  std::vector<std::string> paths;
  CollectUndrawn(Engine::Get().Root(), paths);
  return paths;
}

void Stage::PutAwayClosedWindows() {
  for (auto window = windows_.begin(); window != windows_.end(); ++window) {
    if (!window->node || window->node->IsShown() || !window->arranged) continue;
    window->arranged = false;
    if (window->item) window->item->setVisible(false);
    // Moves this window to the front and shifts those before it by one: [A, B, C] becomes [C, A,
    // B] when C closes. The loop may go on from here, since the place now holds a window already
    // looked at.
    std::rotate(windows_.begin(), window, window + 1);
  }
  int closed = 0;
  // Counts closed windows from the front, so the latest one survives and older ones lose their
  // views. Windows whose node is destroyed go without being counted.
  std::erase_if(windows_, [&](const DrawnWindow& window) {
    return !window.node || (!window.node->IsShown() && ++closed > kClosedViewsKept);
  });
}

void Stage::LogFrame() {
  std::string views;
  for (const DrawnWindow& window : windows_) {
    if (window.node && window.item && window.item->isVisible()) views += " " + window.node->View;
  }
  if (views == loggedViews_) return;
  qCDebug(frameLog, "drew%s", views.c_str());
  loggedViews_ = std::move(views);
}

void Stage::Arrange() {
  double z = 0;
  for (Node* node : StackPlace::WindowsOnShow(Engine::Get().Root())) {
    DrawnWindow& window = WindowOf(*node);
    window.arranged = true;
    // A window later in the list gets a higher z and covers the earlier ones.
    ++z;
    if (QQuickItem* item = window.item.get()) {
      item->setZ(z);
      item->setVisible(true);
    }
  }
}

Stage::DrawnWindow& Stage::WindowOf(Node& node) {
  const auto known = std::ranges::find_if(
      windows_, [&](const DrawnWindow& window) { return window.node == &node; });
  if (known != windows_.end()) return *known;
  // A view that failed to load is stored as well, with a null item, so that it is not loaded
  // afresh at each arranging.
  return windows_.emplace_back(DrawnWindow{&node, MakeView(node)});
}

std::unique_ptr<QQuickItem> Stage::MakeView(Node& node) {
  QQmlComponent view(window_->engine(), UrlOf(node.View));
  // Given as initial properties, both are set before the view's bindings first run. The canvas is
  // only the visual parent; the returned pointer owns the item.
  const QVariantMap properties{{"source", QVariant::fromValue(proxies_.For(node))},
                               {"parent", QVariant::fromValue(canvas_)}};
  auto* item = view.isReady()
                   ? qobject_cast<QQuickItem*>(view.createWithInitialProperties(properties))
                   : nullptr;
  if (!item) qWarning("%s", qUtf8Printable(view.errorString()));
  return std::unique_ptr<QQuickItem>(item);
}

QUrl Stage::UrlOf(const std::string& view) const {
  return QUrl::fromLocalFile(assets_ + "/qml/" + QString::fromStdString(view) + ".qml");
}

}  // namespace idle
