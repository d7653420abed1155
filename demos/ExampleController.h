#pragma once

#include <QWidget>

#include "CubeSpawner.h"
#include "ObliqueProjection.h"

class QFormLayout;
class QSlider;

namespace idle::demos {

// The oblique camera over a field of cubes, drawn in software. Drag to scroll, turn the wheel or
// hold 1 or 2 to zoom, click a cube to colour it; Escape quits.
class ExampleController : public QWidget {
 public:
  // `debugLines` adds the camera's own checks of its conversions to the picture.
  explicit ExampleController(bool debugLines);

 private:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  void MakeControlBox();
  QSlider* AddSlider(QFormLayout& rows, const QString& label, float& value, float min, float max);
  void ZoomToward(float limit);
  void PlaceCamera();

  QVector3D MousePoint() const;
  QPointF Project(QVector3D point) const;
  void DrawCube(QPainter& painter, const CubeTest& cube) const;
  void WorldToScreenTest(QPainter& painter) const;
  void RayTest(QPainter& painter);

  RandomSource random_{1};
  CubeSpawner spawner_{random_};
  Camera camera_;
  ObliqueProjection cameraView{camera_};
  QVector3D viewTarget;
  QVector2D cabinet{0.25F, 0.3F};
  QVector3D cameraRot{360, 0, 0};
  float zoom = 100;
  bool scrolling = false;
  QPointF mouse_;
  int heldKey_ = 0;
  QSlider* zoomSlider_ = nullptr;
  bool debugLines_;
};

}  // namespace idle::demos
