#pragma once

#include <span>
#include <string_view>

#include "engine/Node.h"

namespace idle {

// One frame of an animation. All frames of a model show the same picture in another pose.
struct EffectFrame {
  double scale = 1;
  double alpha = 1;
  double turn = 0;  // degrees
  double lift = 0;  // in heights of the picture
};

// How a skill model is laid out and animated. A picture that points somewhere lies along x and is
// symmetric about that axis, so half a turn mirrors it.
struct EffectTemplate {
  std::string_view name;
  std::span<const EffectFrame> frames;
  Vector2 size{1, 1};  // in cells
  // Where the effect's position lies along the picture: -0.5 its left end, 0.5 its right end.
  double pivot = 0;
  // Cells that a beam reaches past its stretched length, half at each end.
  double overhang = 0;
  // The stretch that a growing effect starts from.
  double initialScale = 1;
};

// The template of a model; a generic one for a model that has none of its own.
const EffectTemplate& EffectTemplateFor(std::string_view modelName);
const EffectTemplate& ShieldTemplate();

}  // namespace idle
