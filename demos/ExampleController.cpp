/*
 * Shows the cubes in a window through an oblique camera that can be dragged, tilted, sheared and
 * zoomed. Sliders and input handlers change plain state such as `viewTarget`, `cameraRot` and
 * `zoom`. A timer asks for a repaint about 30 times a second, and paintEvent rebuilds the camera
 * from that state before it draws. A click between two paints is therefore picked with the camera
 * of the last one.
 */
#include "ExampleController.h"

#include <QFormLayout>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace idle::demos {
namespace {

constexpr float minZoom = 10;
constexpr float maxZoom = 150;
constexpr float damping = 5;
constexpr float dragSpeed = 5;
constexpr QRect rectControl{10, 10, 350, 200};

constexpr int kFrameMilliseconds = 33;
constexpr float kSliderSteps = 100;  // to one unit
constexpr float kMouseUnitsPerPixel = 0.1F;
constexpr float kPickingReach = 1000;

// Qt frees a widget with its parent.
template <class T, class... Args>
T& MakeChild(Args&&... args) {
  return *std::make_unique<T>(std::forward<Args>(args)...).release();
}

}  // namespace

ExampleController::ExampleController(bool debugLines) : debugLines_(debugLines) {
  resize(1000, 700);
  // Without tracking, moves arrive only while a button is down, and the debug lines could not
  // follow the mouse.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  MakeControlBox();
  startTimer(kFrameMilliseconds);
}

void ExampleController::MakeControlBox() {
  auto& box = MakeChild<QFrame>(this);
  box.setGeometry(rectControl);
  box.setAutoFillBackground(true);
  // Keeps a click on the panel from also colouring a cube or starting a drag behind it.
  box.setAttribute(Qt::WA_NoMousePropagation);
  auto& rows = MakeChild<QFormLayout>(&box);
  rows.setVerticalSpacing(20);
  AddSlider(rows, "Camera Tilt", cameraRot[0], 270, 360);
  AddSlider(rows, "Camera Rotation", cameraRot[1], 0, 270);
  AddSlider(rows, "Oblique X", cabinet[0], -2, 2);
  AddSlider(rows, "Oblique Y", cabinet[1], -2, 2);
  zoomSlider_ = AddSlider(rows, "Zoom", zoom, minZoom, maxZoom);
}

// The slider writes through `value` for as long as it lives, so pass a member, not a local.
QSlider* ExampleController::AddSlider(QFormLayout& rows, const QString& label, float& value,
                                      float min, float max) {
  auto& slider = MakeChild<QSlider>(Qt::Horizontal, rows.parentWidget());
  // Leaves the keyboard to the window, which handles 1, 2 and Escape itself.
  slider.setFocusPolicy(Qt::NoFocus);
  slider.setRange(qRound(min * kSliderSteps), qRound(max * kSliderSteps));
  // Set before the connection is made, so that rounding to a step does not write back to `value`.
  slider.setValue(qRound(value * kSliderSteps));
  connect(&slider, &QSlider::valueChanged,
          [&value](int steps) { value = static_cast<float>(steps) / kSliderSteps; });
  rows.addRow(label, &slider);
  return &slider;
}

void ExampleController::timerEvent(QTimerEvent*) {
  if (heldKey_ == Qt::Key_1) ZoomToward(minZoom);
  if (heldKey_ == Qt::Key_2) ZoomToward(maxZoom);
  update();
}

void ExampleController::keyPressEvent(QKeyEvent* event) {
  // Only one key is remembered: a later press replaces it, and the release of any key clears it.
  heldKey_ = event->key();
  if (heldKey_ == Qt::Key_Escape) close();
}

void ExampleController::keyReleaseEvent(QKeyEvent*) { heldKey_ = 0; }

void ExampleController::mousePressEvent(QMouseEvent* event) {
  mouse_ = event->position();
  scrolling = event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton;
  if (event->button() != Qt::LeftButton) return;
  if (const auto hit = spawner_.Raycast(cameraView.ScreenPointToRay(MousePoint()), kPickingReach)) {
    hit->cube->Click(random_);
  }
}

void ExampleController::mouseMoveEvent(QMouseEvent* event) {
  // The position is stored even when nothing is dragged, so that a drag does not begin with a
  // jump.
  const QVector2D moved(event->position() - std::exchange(mouse_, event->position()));
  if (!scrolling) return;
  // The target moves against the mouse, which makes the scene follow it: 10 pixels to the right
  // give -5 along x before the rotation.
  const QVector3D shift = QVector3D(moved.x(), 0, -moved.y()) * kMouseUnitsPerPixel * -dragSpeed;
  viewTarget += QQuaternion::fromEulerAngles(cameraRot).rotatedVector(shift);
}

void ExampleController::mouseReleaseEvent(QMouseEvent*) { scrolling = false; }

void ExampleController::wheelEvent(QWheelEvent* event) {
  if (event->angleDelta().y() != 0) ZoomToward(event->angleDelta().y() > 0 ? minZoom : maxZoom);
}

// Each call covers 0.165 of the way to the limit: from 100 towards 10, the zoom becomes 85.15. A
// turn of the wheel takes one such step, a held key one per timer tick. While the mouse is over
// the panel nothing happens, though its zoom slider still works.
void ExampleController::ZoomToward(float limit) {
  if (rectControl.contains(mapFromGlobal(QCursor::pos()))) return;
  const float nearer = std::lerp(zoom, limit, kFrameMilliseconds / 1000.0F * damping);
  // Goes through the slider, whose signal sets `zoom`, so that the handle and the value agree.
  zoomSlider_->setValue(qRound(nearer * kSliderSteps));
}

// The camera hangs over the target and looks down on it, from the middle of its range of depth,
// where the shear moves nothing.
void ExampleController::PlaceCamera() {
  camera_.screen = size();
  camera_.rotation =
      QQuaternion::fromEulerAngles(cameraRot) * QQuaternion::fromEulerAngles(90, 0, 0);
  camera_.position = viewTarget - camera_.Forward() * (camera_.nearClip + camera_.farClip) / 2;
  cameraView.projectionScale = cabinet;
  cameraView.size = zoom;
  cameraView.Apply();
}

void ExampleController::paintEvent(QPaintEvent*) {
  PlaceCamera();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor(0x32, 0x3a, 0x4d));

  // A copy is sorted, which leaves the spawner's own order alone.
  auto cubes = spawner_.cubes;
  const QVector3D sight = cameraView.ScreenPointToRay({}).direction;
  // Farthest first, so that nearer cubes are painted over those behind them: depth 300 goes before
  // depth 120.
  std::ranges::sort(cubes, std::greater{}, [&](const CubeTest& cube) {
    return QVector3D::dotProduct(cube.position, sight);
  });
  for (const CubeTest& cube : cubes) DrawCube(painter, cube);
  if (!debugLines_) return;
  WorldToScreenTest(painter);
  RayTest(painter);
}

// Qt counts y from the top and the camera from the bottom: y = 100 in a window 700 high becomes
// 600. Project turns it back.
QVector3D ExampleController::MousePoint() const {
  return QVector3D(QPointF(mouse_.x(), height() - mouse_.y()));
}

QPointF ExampleController::Project(QVector3D point) const {
  const QVector3D onScreen = cameraView.WorldToScreen(point);
  return {onScreen.x(), height() - double{onScreen.y()}};
}

// Of each pair of opposite faces, the one turned to the camera.
void ExampleController::DrawCube(QPainter& painter, const CubeTest& cube) const {
  // Percentages for QColor::darker, by axis: 100 leaves the faces across y in the cube's own
  // colour.
  constexpr int kShades[] = {170, 100, 135};
  const QVector3D sight = cameraView.ScreenPointToRay({}).direction;
  for (int axis = 0; axis < 3; ++axis) {
    QPolygonF face;
    // The corners go round the face in order; taken crosswise, the outline would cut itself.
    for (const auto& [u, v] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
      QVector3D corner;
      // When the camera looks down, sight has a negative y, so the face at +1, the top, is drawn.
      corner[axis] = sight[axis] > 0 ? -1 : 1;
      corner[(axis + 1) % 3] = static_cast<float>(u);
      corner[(axis + 2) % 3] = static_cast<float>(v);
      face << Project(cube.position + corner * cube.scale / 2);
    }
    painter.setBrush(cube.color.darker(kShades[axis]));
    painter.drawPolygon(face);
  }
}

// A cross that stays under the mouse as long as the two conversions agree.
void ExampleController::WorldToScreenTest(QPainter& painter) const {
  const QVector3D point = cameraView.ScreenToWorld(MousePoint());
  painter.setPen(Qt::green);
  for (const QVector3D arm : {QVector3D(4, 0, 0), {-4, 0, 0}, {0, 4, 0}, {0, -4, 0}}) {
    painter.drawLine(Project(point), Project(point + camera_.rotation.rotatedVector(arm)));
  }
}

// Uses the same ray and reach as a left click, so the circle marks the point on the cube that a
// click would colour.
void ExampleController::RayTest(QPainter& painter) {
  constexpr double kHitRadius = 5;
  const Ray ray = cameraView.ScreenPointToRay(MousePoint());
  painter.setPen(Qt::red);
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(Project(ray.origin), Project(ray.origin + ray.direction * kPickingReach));
  if (const auto hit = spawner_.Raycast(ray, kPickingReach)) {
    // `zoom` is half the height in view, in world units: at zoom 50 in a window 700 high, a unit
    // is 7 pixels and the radius 35.
    const double pixels = kHitRadius * height() / (2 * zoom);
    painter.drawEllipse(Project(hit->point), pixels, pixels);
  }
}

}  // namespace idle::demos
