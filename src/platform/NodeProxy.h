#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace idle {

class ProxyPool;

// The active children of a node, as a list model with the one role "row".
class RowsModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ Count NOTIFY countChanged)

 public:
  RowsModel(ProxyPool& pool, QObject* parent) : QAbstractListModel(parent), pool_(pool) {}

  int Count() const { return static_cast<int>(rows_.size()); }
  // Removes and inserts only what changed, so that a list keeps its place and its drawn rows.
  void Follow(const Node* parent);

  int rowCount(const QModelIndex&) const override { return Count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

 signals:
  void countChanged();

 private:
  void RemoveRowsThatLeft(const Node* parent);
  void InsertRowsThatCame(const std::vector<Node*>& wanted);

  ProxyPool& pool_;
  std::vector<Ref<Node>> rows_;
};

// What QML sees of any node: its state as properties, and the input it takes as methods.
// A property that the node's kind lacks reads as empty.
class NodeProxy : public QObject, private NodeObserver {
  Q_OBJECT
  Q_PROPERTY(QString name READ Name NOTIFY changed)
  Q_PROPERTY(bool active READ Active NOTIFY changed)
  Q_PROPERTY(bool shown READ Shown NOTIFY changed)
  Q_PROPERTY(QString text READ StyledText NOTIFY changed)
  Q_PROPERTY(QString plainText READ PlainText NOTIFY changed)
  Q_PROPERTY(QString color READ Color NOTIFY changed)
  Q_PROPERTY(QString sprite READ Sprite NOTIFY changed)
  Q_PROPERTY(bool interactable READ Interactable NOTIFY changed)
  Q_PROPERTY(bool on READ On NOTIFY changed)
  Q_PROPERTY(double value READ GetValue NOTIFY changed)
  Q_PROPERTY(double minimum READ Minimum NOTIFY changed)
  Q_PROPERTY(double maximum READ Maximum NOTIFY changed)
  Q_PROPERTY(QStringList options READ Options NOTIFY changed)
  Q_PROPERTY(bool secret READ Secret NOTIFY changed)
  Q_PROPERTY(bool digitsOnly READ DigitsOnly NOTIFY changed)
  Q_PROPERTY(QPointF position READ Position NOTIFY placed)
  Q_PROPERTY(QSizeF size READ Size NOTIFY placed)
  Q_PROPERTY(double scale READ Scale NOTIFY placed)
  Q_PROPERTY(double rotation READ Rotation NOTIFY placed)
  Q_PROPERTY(double alpha READ Alpha NOTIFY placed)
  Q_PROPERTY(idle::RowsModel* rows READ GetRows CONSTANT)

 public:
  NodeProxy(ProxyPool& pool, Node* node);
  ~NodeProxy() override;

  // Stands in, without a node, for one that is missing or not yet known.
  static NodeProxy* None();
  static NodeProxy* Of(const Node& node) { return static_cast<NodeProxy*>(node.Observer()); }
  Node* GetNode() const { return node_; }

  // Tells QML of what changed since the last time.
  void Publish();

  // How many items draw this node, and whether a list draws (some of) its children.
  void CountViews(int change) { viewCount_ += change; }
  bool IsDrawn() const { return viewCount_ > 0; }
  bool IsListed() const { return rows_ != nullptr; }

  // The descendant at a path. Naming one that does not exist is a warning.
  Q_INVOKABLE idle::NodeProxy* child(const QString& path);

  Q_INVOKABLE void tap();
  Q_INVOKABLE void type(const QString& text);
  Q_INVOKABLE void finishEditing();
  Q_INVOKABLE void open();
  Q_INVOKABLE void choose(int index);
  Q_INVOKABLE void close();
  Q_INVOKABLE void slide(double value);
  // Points are relative to the canvas centre, y pointing down as in QML.
  Q_INVOKABLE void press(QPointF point);
  Q_INVOKABLE void move(QPointF point);
  Q_INVOKABLE void release(QPointF point);

 signals:
  void changed();
  void placed();

 private:
  void OnStateChanged() override { MarkStale(stateStale_); }
  void OnPlacementChanged() override { MarkStale(placementStale_); }
  void OnChildrenChanged() override { MarkStale(childrenStale_); }
  void OnNodeDestroyed() override;
  void MarkStale(bool& aspect);

  template <class Kind>
  Kind* As() const {
    return dynamic_cast<Kind*>(node_);
  }
  template <class Kind, class... Params, class... Args>
  void Send(void (Kind::*input)(Params...), Args&&... args);

  QString Name() const;
  bool Active() const { return node_ && node_->IsActive(); }
  bool Shown() const { return node_ && node_->IsShown(); }
  QString StyledText() const;
  QString PlainText() const;
  QString Color() const;
  QString Sprite() const;
  bool Interactable() const;
  bool On() const;
  double GetValue() const;
  double Minimum() const;
  double Maximum() const;
  QStringList Options() const;
  bool Secret() const;
  bool DigitsOnly() const;
  Placement GetPlacement() const { return node_ ? node_->GetPlacement() : Placement(); }
  QPointF Position() const { return {GetPlacement().position.x, -GetPlacement().position.y}; }
  QSizeF Size() const { return {GetPlacement().size.x, GetPlacement().size.y}; }
  double Scale() const { return GetPlacement().scale; }
  double Rotation() const { return -GetPlacement().rotation; }
  double Alpha() const { return GetPlacement().alpha; }
  RowsModel* GetRows();

  ProxyPool& pool_;
  Node* node_;
  std::unique_ptr<RowsModel> rows_;
  int viewCount_ = 0;
  bool stateStale_ = false;
  bool placementStale_ = false;
  bool childrenStale_ = false;
};

// Owns the proxies, which are made only for nodes that a view asks for. Changes are gathered and
// published between the game's steps, so that QML never sees a screen half filled.
class ProxyPool : public QObject {
  Q_OBJECT

 public:
  NodeProxy* For(Node& node);
  void Enqueue(NodeProxy* proxy) { stale_.emplace_back(proxy); }
  void Publish();

 signals:
  // The player did something to a widget.
  void inputHandled();

 private:
  std::vector<QPointer<NodeProxy>> stale_;
};

}  // namespace idle
