/*
 * Computes a camera's sheared orthographic projection and converts points between pixels and the
 * world with it. Apply derives the effective shear, the combined matrix and its inverse from the
 * camera and the public settings, and the conversions read those stored results. After a change to
 * the camera, the shear or the size, they are consistent again only once Apply has run.
 */
#include "ObliqueProjection.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace idle::demos {
namespace {

constexpr float magicOrthoSizeFactor = 25;
constexpr float offsetFactor = 0.70710677F;
constexpr float kRootOfTwo = 1.414213F;
constexpr float kSmallestSize = 0.001F;
constexpr float kWeakestShear = 0.01F;

}  // namespace

QMatrix4x4 Camera::WorldToCamera() const {
  QMatrix4x4 matrix;
  matrix.scale(1, 1, -1);  // A projection looks along -z.
  // Each call multiplies on the right, so a point is first moved by -position, then turned back,
  // then mirrored.
  matrix.rotate(rotation.conjugated());
  matrix.translate(-position);
  return matrix;
}

void ObliqueProjection::Apply() {
  // The height stays at 50 units; zoom comes from Magnification. A size of 100 gives 25 / 100, so
  // 200 units fit.
  const float height = 2 * magicOrthoSizeFactor;
  const auto width = static_cast<float>(camera_.screen.width() / camera_.screen.height()) * height;
  const float depth = camera_.farClip - camera_.nearClip;
  QMatrix4x4 ortho;
  ortho.ortho(-width / 2, width / 2, -height / 2, height / 2, camera_.nearClip, camera_.farClip);

  // Scaling by depth over view size makes a point d units deeper shift by projectionScale *
  // offsetFactor * d world units, whatever the clip planes or the aspect.
  effectiveScale = projectionScale * depth / QVector2D(width, height);
  camera_.projection = Oblique(effectiveScale, Magnification()) * ortho;
  viewProjection = camera_.projection * camera_.WorldToCamera();
  inverseViewProjection = viewProjection.inverted();
}

QMatrix4x4 ObliqueProjection::Oblique(QVector2D tilt, float scale) {
  QMatrix4x4 matrix;
  matrix.scale(scale);
  matrix(0, 2) = tilt.x() * offsetFactor * scale;
  matrix(1, 2) = tilt.y() * offsetFactor * scale;
  return matrix;
}

QVector3D ObliqueProjection::ScreenToWorld(QVector3D point) const {
  const QVector2D screen(QPointF(camera_.screen.width(), camera_.screen.height()));
  // At the near plane the shear moves the view's centre by minus the last term, so it is added
  // back here. mapVector ignores translation, which the position and the near distance then
  // supply.
  const QVector2D flat = point.toVector2D() / screen * 2 - QVector2D(1, 1) +
                         effectiveScale * offsetFactor * Magnification();
  return inverseViewProjection.mapVector({flat, -point.z()}) + camera_.position +
         camera_.Forward() * camera_.nearClip;
}

Ray ObliqueProjection::ScreenPointToRay(QVector3D point) const {
  const QVector3D origin = ScreenToWorld(point);
  // A greater z lies further back, so this difference points into the scene.
  return {origin, (origin - ScreenToWorld(point + QVector3D(0, 0, 1))).normalized()};
}

QVector3D ObliqueProjection::WorldToScreen(QVector3D point) const {
  const QVector3D flat = viewProjection.map(point);
  return {(flat.x() + 1) / 2 * static_cast<float>(camera_.screen.width()),
          (flat.y() + 1) / 2 * static_cast<float>(camera_.screen.height()),
          QVector3D::dotProduct(point - camera_.position, camera_.Forward())};
}

float ObliqueProjection::GetAngle(QVector2D shear) {
  return std::fmod(qRadiansToDegrees(std::atan2(shear.x(), shear.y())) + 360, 360.0F);
}

float ObliqueProjection::GetRatio(QVector2D shear) { return shear.length() / kRootOfTwo; }

void ObliqueProjection::SetFromAngleAndRatio(float degrees, float ratio) {
  const float angle = qDegreesToRadians(degrees);
  // The least length keeps a direction in the vector; with a ratio of 0, Angle() would otherwise
  // forget it.
  projectionScale =
      QVector2D(std::sin(angle), std::cos(angle)) * std::max(ratio * kRootOfTwo, kWeakestShear);
}

float ObliqueProjection::Magnification() const {
  return magicOrthoSizeFactor / (size == 0 ? kSmallestSize : size);
}

}  // namespace idle::demos
