/*
 * Lets QML watch and drive the engine's nodes through proxies that a pool hands out. A change
 * marks an aspect of the proxy stale and queues it; the pool's Publish then emits the signals and
 * updates the rows, so several changes between two publishes are told once. Input goes the other
 * way, to the node's control if that is of a kind that takes it. A proxy whose node is destroyed
 * is queued as well, and has itself deleted when published.
 */
#include "platform/NodeProxy.h"

#include <QQmlEngine>
#include <algorithm>

#include "engine/Widgets.h"
#include "platform/Markup.h"

namespace idle {
namespace {

// Qt's y grows downwards and the canvas's upwards: (10, 20) becomes (10, -20).
Vector2 ToCanvas(QPointF point) { return {point.x(), -point.y()}; }

}  // namespace

void RowsModel::Follow(const Node* parent) {
  std::vector<Node*> wanted;
  if (parent) std::ranges::copy_if(parent->Children(), std::back_inserter(wanted), &Node::IsActive);
  // Removal must come first: a row that is missing from the wanted ones would let the search for
  // it run to their end, and every later child would be inserted before it.
  RemoveRowsThatLeft(parent);
  InsertRowsThatCame(wanted);
  emit countChanged();
}

void RowsModel::RemoveRowsThatLeft(const Node* parent) {
  const auto left = [&](int i) {
    return !rows_[i] || rows_[i]->Parent() != parent || !rows_[i]->IsActive();
  };
  // Going from the back leaves the indices still to be visited unshifted by an erase. Neighbours
  // leave in one step: of A B C D with B and C gone, rows 1 to 2 are removed at once.
  for (int last = Count() - 1; last >= 0; --last) {
    if (!left(last)) continue;
    int first = last;
    while (first > 0 && left(first - 1)) --first;
    beginRemoveRows({}, first, last);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    endRemoveRows();
    last = first;
  }
}

// Children never change their order, so the rows that stayed are a subsequence of the wanted ones.
void RowsModel::InsertRowsThatCame(const std::vector<Node*>& wanted) {
  for (int first = 0; first < std::ssize(wanted); ++first) {
    // What stands in the wanted list before the next kept row is new. With rows A D and wanted A B
    // C D, D is found at 3 when first is 1, so B and C go in as rows 1 to 2. Past the last row,
    // null matches nothing and all the rest goes in.
    const Node* next = first < Count() ? rows_[first].Get() : nullptr;
    const auto begin = wanted.begin() + first;
    const auto end = std::find(begin, wanted.end(), next);
    if (begin == end) continue;
    beginInsertRows({}, first, first + static_cast<int>(end - begin) - 1);
    rows_.insert(rows_.begin() + first, begin, end);
    endInsertRows();
  }
}

QVariant RowsModel::data(const QModelIndex& index, int) const {
  Node* row = index.isValid() ? rows_.at(index.row()).Get() : nullptr;
  return QVariant::fromValue(row ? pool_.For(*row) : NodeProxy::None());
}

NodeProxy::NodeProxy(ProxyPool& pool, Node* node) : QObject(&pool), pool_(pool), node_(node) {
  QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
  if (node_) node_->SetObserver(this);
}

NodeProxy::~NodeProxy() {
  if (node_) node_->SetObserver(nullptr);
}

NodeProxy* NodeProxy::None() {
  static ProxyPool pool;
  // Statics are destroyed in reverse order, so this one leaves its parent before the pool could
  // delete it as a child.
  static NodeProxy none(pool, nullptr);
  return &none;
}

void NodeProxy::OnNodeDestroyed() {
  node_ = nullptr;
  MarkStale(stateStale_);
}

void NodeProxy::MarkStale(bool& aspect) {
  // Asked before the flag is set, so that a proxy with an aspect already stale is not queued
  // twice.
  if (!stateStale_ && !placementStale_ && !childrenStale_) pool_.Enqueue(this);
  aspect = true;
}

void NodeProxy::Publish() {
  if (!node_) {
    deleteLater();
    return;
  }
  // Each flag is cleared before its signal, so a change made by a receiver queues the proxy anew.
  if (std::exchange(stateStale_, false)) emit changed();
  if (std::exchange(placementStale_, false)) emit placed();
  if (std::exchange(childrenStale_, false) && rows_) rows_->Follow(node_);
}

NodeProxy* NodeProxy::child(const QString& path) {
  if (!node_) return None();
  if (Node* found = node_->Find(path.toStdString())) return pool_.For(*found);
  qWarning("%s has no widget %s", node_->Path().c_str(), qUtf8Printable(path));
  return None();
}

template <class Kind, class... Params, class... Args>
void NodeProxy::Send(void (Kind::*input)(Params...), Args&&... args) {
  // A node of another kind ignores the input, which is why tap can try both a button and a toggle.
  if (auto* control = As<Kind>()) {
    (control->*input)(std::forward<Args>(args)...);
    emit pool_.inputHandled();
  }
}

void NodeProxy::tap() {
  Send(&Button::Tap);
  Send(&Toggle::Tap);
}
void NodeProxy::type(const QString& text) {
  const std::string typed = text.toStdString();
  Send(&InputField::Type, typed);
  // A field that keeps other than what was typed shows what it keeps.
  if (const auto* field = As<InputField>(); field && field->GetText() != typed) {
    MarkStale(stateStale_);
  }
}
void NodeProxy::finishEditing() { Send(&InputField::FinishEditing); }
void NodeProxy::open() { Send(&Dropdown::Open); }
void NodeProxy::choose(int index) { Send(&Dropdown::Choose, index); }
void NodeProxy::close() { Send(&Dropdown::Close); }
void NodeProxy::slide(double value) { Send(&Slider::Slide, value); }
void NodeProxy::press(QPointF point) { Send(&PointerArea::Press, ToCanvas(point)); }
void NodeProxy::move(QPointF point) { Send(&PointerArea::Move, ToCanvas(point)); }
void NodeProxy::release(QPointF point) { Send(&PointerArea::Release, ToCanvas(point)); }

QString NodeProxy::Name() const {
  return node_ ? QString::fromStdString(node_->GetName()) : QString();
}

QString NodeProxy::StyledText() const {
  const auto* widget = As<Widget>();
  return widget ? ToStyledText(widget->GetText()) : QString();
}

QString NodeProxy::PlainText() const {
  const auto* widget = As<Widget>();
  return widget ? QString::fromStdString(widget->GetText()) : QString();
}

QString NodeProxy::Color() const {
  const auto* widget = As<Widget>();
  if (!widget || widget->GetColor().empty()) return {};
  // "FF000080" is half-transparent red; ToColor swaps it for the theme's red and keeps the alpha,
  // which gives "#80ff5a52".
  return ToColor(QString::fromStdString(widget->GetColor())).name(QColor::HexArgb);
}

QString NodeProxy::Sprite() const {
  const auto* image = As<Image>();
  return image ? QString::fromStdString(image->GetSprite()) : QString();
}

bool NodeProxy::Interactable() const {
  const auto* control = As<Control>();
  return control && control->IsInteractable();
}

bool NodeProxy::On() const {
  const auto* toggle = As<Toggle>();
  return toggle && toggle->IsOn();
}

double NodeProxy::GetValue() const {
  if (const auto* value = As<Value>()) return value->Get();
  if (const auto* slider = As<Slider>()) return slider->GetValue();
  if (const auto* dropdown = As<Dropdown>()) return dropdown->GetValue();
  return 0;
}

double NodeProxy::Minimum() const {
  const auto* slider = As<Slider>();
  return slider ? slider->GetMin() : 0;
}

double NodeProxy::Maximum() const {
  const auto* slider = As<Slider>();
  return slider ? slider->GetMax() : 1;
}

QStringList NodeProxy::Options() const {
  QStringList options;
  if (const auto* dropdown = As<Dropdown>()) {
    for (const auto& option : dropdown->GetOptions()) options.append(ToStyledText(option));
  }
  return options;
}

bool NodeProxy::Secret() const {
  const auto* input = As<InputField>();
  return input && input->GetContent() == InputField::Content::Password;
}

bool NodeProxy::DigitsOnly() const {
  const auto* input = As<InputField>();
  return input && input->GetContent() == InputField::Content::Integer;
}

RowsModel* NodeProxy::GetRows() {
  if (!rows_) {
    rows_ = std::make_unique<RowsModel>(pool_, this);
    // Publish skips rows nobody has asked for, so the first request has to fill them.
    rows_->Follow(node_);
  }
  return rows_.get();
}

NodeProxy* ProxyPool::For(Node& node) {
  NodeProxy* proxy = NodeProxy::Of(node);
  // The pool owns it as its Qt parent.
  return proxy ? proxy : std::make_unique<NodeProxy>(*this, &node).release();
}

void ProxyPool::Publish() {
  // The list is taken out first: proxies queued while these publish wait for the next call and do
  // not disturb the loop.
  for (const auto& proxy : std::exchange(stale_, {})) {
    if (proxy) proxy->Publish();
  }
}

}  // namespace idle
