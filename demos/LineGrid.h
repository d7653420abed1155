#pragma once

#include <QLineF>
#include <QWidget>

namespace idle::demos {

// A grid drawn as separate lines, scaled to the window.
class Test : public QWidget {
 public:
  Test();

 private:
  void paintEvent(QPaintEvent* event) override;

  QList<QLineF> lines_;
};

}  // namespace idle::demos
