#pragma once

#include "skills/visuals/SkillGraphic.h"

namespace idle {

// The caster lunges toward the first cell and back.
class SkillGraphic_Normal : public SkillGraphic {
 public:
  using SkillGraphic::SkillGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

// A shield that follows the caster for the skill's duration.
class SkillGraphic_Shield : public SkillGraphic {
 public:
  using SkillGraphic::SkillGraphic;

 protected:
  void Draw(const std::vector<Cell>& cells) const override;
};

}  // namespace idle
