/*
 * Guards and starts the visual of a cast, leaving the shape to the subclass.
 */
#include "skills/visuals/SkillGraphic.h"

#include <utility>

#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"
#include "skills/SkillPanel.h"

namespace idle {

SkillGraphic::SkillGraphic(APlayer& player, SkillPanelPtr skill)
    : SelfPlayer(&player), SkillPanel(std::move(skill)) {}

void SkillGraphic::PlayAnimation(const std::vector<Cell>& cells) const {
  // The Draw overrides rely on this check: some read the first cell or the caster's Transform
  // without testing them again.
  if (SelfPlayer && SelfPlayer->Transform && !cells.empty()) Draw(cells);
}

const SkillModelConfig* SkillGraphic::FindModel(const idle::SkillPanel& skill) {
  return SkillModelConfigCategory::Instance().GetByModelName(skill.Config().ModelName);
}

}  // namespace idle
