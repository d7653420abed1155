/*
 * Finds the node that an item draws and keeps that node's count of views right. A new source or
 * name resolves again only after the first resolve, and a change of node spreads to the items
 * inside through nodeChanged.
 */
#include "platform/NodeItem.h"

namespace idle {

NodeItem::~NodeItem() {
  if (node_) node_->CountViews(-1);
}

void NodeItem::SetSource(NodeProxy* source) {
  source_ = source;
  emit widgetChanged();
  if (resolved_) Resolve();
}

void NodeItem::SetWidget(const QString& widget) {
  widget_ = widget;
  emit widgetChanged();
  if (resolved_) Resolve();
}

void NodeItem::componentComplete() {
  QQuickItem::componentComplete();
  if (!resolved_) Resolve();
}

void NodeItem::Resolve() {
  NodeProxy* node = source_;
  if (NodeItem* scope = node ? nullptr : Scope()) {
    // Items are completed in no useful order, so an inner one may be the first to ask.
    if (!scope->resolved_) scope->Resolve();
    // Resolve runs again on each change, and without the unique connection every run would add
    // another call.
    connect(scope, &NodeItem::nodeChanged, this, &NodeItem::Resolve, Qt::UniqueConnection);
    node = scope->GetNode();
  }
  if (node && !widget_.isEmpty()) node = node->child(widget_);
  resolved_ = true;
  // Stopping here keeps an unchanged node from setting off the items inside.
  if (node == node_) return;
  if (node_) node_->CountViews(-1);
  node_ = node;
  if (node_) node_->CountViews(+1);
  emit nodeChanged();
}

NodeItem* NodeItem::Scope() const {
  for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
    if (auto* scope = qobject_cast<NodeItem*>(item)) return scope;
  }
  return nullptr;
}

}  // namespace idle
