#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "ObliqueProjection.h"
#include "engine/Random.h"

namespace idle::demos {

// An upright box that takes a new colour when it is clicked.
struct CubeTest {
  void Click(RandomSource& random);
  // How far along the ray it is met.
  std::optional<float> DistanceAlong(const Ray& ray) const;

  QVector3D position;
  QVector3D scale;
  QColor color = Qt::white;
};

// A hundred boxes of random sizes, strewn over the ground.
class CubeSpawner {
 public:
  struct Hit {
    CubeTest* cube;
    QVector3D point;
  };

  explicit CubeSpawner(RandomSource& random);

  // The nearest box within reach of the ray.
  std::optional<Hit> Raycast(const Ray& ray, float reach);

  std::vector<CubeTest> cubes;
};

}  // namespace idle::demos
