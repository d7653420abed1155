/*
 * Strews boxes over the ground and finds the one that a ray meets first. The constructor fills
 * `cubes`; Raycast asks each box for its distance and returns a pointer into that vector, which
 * holds only until the vector reallocates.
 */
#include "CubeSpawner.h"

#include <algorithm>
#include <limits>

namespace idle::demos {
namespace {

constexpr int amount = 100;
constexpr QVector3D range{400, 0, 400};
constexpr QVector3D minSize{1, 1, 1};
constexpr QVector3D maxSize{10, 10, 10};

QVector3D InsideUnitSphere(RandomSource& random) {
  QVector3D point;
  do {
    for (int axis = 0; axis < 3; ++axis)
      point[axis] = static_cast<float>(random.NextDouble() * 2 - 1);
  } while (point.length() > 1);
  return point;
}

}  // namespace

void CubeTest::Click(RandomSource& random) {
  // Each channel lies between 0.5 and 1.5 before the cap: -0.6 gives 0.7, while 0.6 gives 1.3 and
  // so 1.
  const QVector3D light = (InsideUnitSphere(random).normalized() + QVector3D(2, 2, 2)) / 2;
  color = QColor::fromRgbF(std::min(light.x(), 1.0F), std::min(light.y(), 1.0F),
                           std::min(light.z(), 1.0F));
}

std::optional<float> CubeTest::DistanceAlong(const Ray& ray) const {
  // The ray is in the box where its spans between the three pairs of faces overlap: 2 to 8, 3 to 9
  // and 1 to 5 leave 3 to 5, so 3. Starting at 0 rules out boxes behind the origin.
  float enters = 0;
  float leaves = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float toCentre = position[axis] - ray.origin[axis];
    const auto [nearer, farther] =
        std::minmax({(toCentre - scale[axis] / 2) / ray.direction[axis],
                     (toCentre + scale[axis] / 2) / ray.direction[axis]});
    enters = std::max(enters, nearer);
    leaves = std::min(leaves, farther);
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

CubeSpawner::CubeSpawner(RandomSource& random) {
  for (int i = 0; i < amount; ++i) {
    const QVector3D scale =
        minSize + (InsideUnitSphere(random) + QVector3D(1, 1, 1)) * (maxSize - minSize);
    // Raised by half its height, the box stands on y = 0.
    const QVector3D position =
        InsideUnitSphere(random) * range / 2 + QVector3D(0, scale.y() / 2, 0);
    cubes.push_back({position, scale});
  }
}

std::optional<CubeSpawner::Hit> CubeSpawner::Raycast(const Ray& ray, float reach) {
  std::optional<Hit> nearest;
  for (CubeTest& cube : cubes) {
    const auto distance = cube.DistanceAlong(ray);
    if (!distance || *distance > reach) continue;
    // After a hit at 300, a box at 500 is out of reach.
    reach = *distance;
    nearest = Hit{&cube, ray.origin + ray.direction * reach};
  }
  return nearest;
}

}  // namespace idle::demos
