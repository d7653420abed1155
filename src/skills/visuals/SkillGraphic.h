#pragma once

#include <vector>

#include "battle/grid/Cell.h"
#include "engine/Ref.h"
#include "skills/SkillFwd.h"

namespace idle {

struct SkillModelConfig;

// Draws the casts of one skill. A visual returns at once, plays on by itself, and never touches
// the battle's numbers or its random source.
class SkillGraphic {
 public:
  SkillGraphic(APlayer& player, SkillPanelPtr skill);
  virtual ~SkillGraphic() = default;

  // Draws nothing without cells, or once the caster is gone.
  void PlayAnimation(const std::vector<Cell>& cells) const;

  // The row that times the skill's model, if there is one.
  static const SkillModelConfig* FindModel(const idle::SkillPanel& skill);

 protected:
  virtual void Draw(const std::vector<Cell>& cells) const = 0;

  Ref<APlayer> SelfPlayer;
  SkillPanelPtr SkillPanel;
};

}  // namespace idle
