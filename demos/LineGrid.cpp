/*
 * Builds the lines of a fixed grid once and, at each paint, scales them to fit the widget on a
 * black ground.
 */
#include "LineGrid.h"

#include <QPainter>
#include <algorithm>

namespace idle::demos {
namespace {

constexpr int ColCount = 9;
constexpr int RowCount = 16;
constexpr double LineWidth = 1;  // as a radius
constexpr double CellWidth = 120;
constexpr QSizeF kGrid{CellWidth * ColCount, CellWidth* RowCount};

}  // namespace

Test::Test() {
  resize(450, 800);
  for (int i = 0; i <= ColCount; ++i)
    lines_.append({CellWidth * i, 0, CellWidth * i, kGrid.height()});
  for (int i = 0; i <= RowCount; ++i)
    lines_.append({0, CellWidth * i, kGrid.width(), CellWidth * i});
}

void Test::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::black);
  // The smaller ratio keeps the whole grid in view. At the starting size both agree: 450 / 1080
  // and 800 / 1920 are about 0.417.
  const double scale = std::min(width() / kGrid.width(), height() / kGrid.height());
  painter.scale(scale, scale);
  painter.setPen(QPen(Qt::white, 2 * LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLines(lines_);
}

}  // namespace idle::demos
