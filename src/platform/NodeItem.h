#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/NodeProxy.h"

namespace idle {

// The item that every view is built on. It draws the node given as `source`, or the one named by
// `widget` below the node of the nearest enclosing NodeItem; with neither, that node itself.
class NodeItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString widget MEMBER widget_ WRITE SetWidget NOTIFY widgetChanged)
  Q_PROPERTY(idle::NodeProxy* source READ Source WRITE SetSource NOTIFY widgetChanged)
  Q_PROPERTY(idle::NodeProxy* node READ GetNode NOTIFY nodeChanged)

 public:
  ~NodeItem() override;

  NodeProxy* GetNode() const { return node_ ? node_.data() : NodeProxy::None(); }

 signals:
  void widgetChanged();
  void nodeChanged();

 private:
  NodeProxy* Source() const { return source_; }
  void SetSource(NodeProxy* source);
  void SetWidget(const QString& widget);
  void componentComplete() override;
  void Resolve();
  NodeItem* Scope() const;

  QString widget_;
  QPointer<NodeProxy> source_;
  QPointer<NodeProxy> node_;
  bool resolved_ = false;
};

}  // namespace idle
