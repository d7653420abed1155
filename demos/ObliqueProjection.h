#pragma once

#include <QMatrix4x4>
#include <QSizeF>
#include <QVector2D>

namespace idle::demos {

struct Ray {
  QVector3D origin;
  QVector3D direction;
};

// An orthographic camera. Its axes: x right, y up, z forward.
struct Camera {
  QVector3D Forward() const { return rotation.rotatedVector({0, 0, 1}); }
  QMatrix4x4 WorldToCamera() const;

  QVector3D position;
  QQuaternion rotation;
  QSizeF screen{1, 1};
  float nearClip = 0.3F;
  float farClip = 1000;
  QMatrix4x4 projection;
};

// Shears a camera's projection with depth, as in a cabinet drawing, for as long as it lives.
// Screen points are in pixels from the lower left corner.
class ObliqueProjection {
 public:
  explicit ObliqueProjection(Camera& camera)
      : camera_(camera), usualProjection_(camera.projection) {}
  ObliqueProjection(const ObliqueProjection&) = delete;
  ObliqueProjection& operator=(const ObliqueProjection&) = delete;
  ~ObliqueProjection() { camera_.projection = usualProjection_; }

  // Gives the camera its projection; call it after each frame's changes.
  void Apply();
  static QMatrix4x4 Oblique(QVector2D tilt, float scale);

  QVector3D ScreenToWorld(QVector3D point) const;
  Ray ScreenPointToRay(QVector3D point) const;
  // z is the distance in front of the camera.
  QVector3D WorldToScreen(QVector3D point) const;

  // The shear as a direction in degrees and a strength.
  static float GetAngle(QVector2D shear);
  static float GetRatio(QVector2D shear);
  float Angle() const { return GetAngle(projectionScale); }
  float Ratio() const { return GetRatio(projectionScale); }
  void SetAngle(float degrees) { SetFromAngleAndRatio(degrees, Ratio()); }
  void SetRatio(float ratio) { SetFromAngleAndRatio(Angle(), ratio); }
  void SetFromAngleAndRatio(float degrees, float ratio);

  QVector2D projectionScale{1, 1};
  // Half the height of what is seen, in world units.
  float size = 100;

 private:
  float Magnification() const;

  Camera& camera_;
  QMatrix4x4 usualProjection_;
  QVector2D effectiveScale;
  QMatrix4x4 viewProjection;
  QMatrix4x4 inverseViewProjection;
};

}  // namespace idle::demos
