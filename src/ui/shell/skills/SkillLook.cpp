/*
 * Chooses a sprite path by going from the most specific picture to the most general: the summoned
 * valet, the skill's own model, then one for its type.
 */
#include "ui/shell/skills/SkillLook.h"

#include <string_view>

#include "config/tables/combat/MonsterTables.h"
#include "config/tables/combat/SkillTables.h"
#include "core/PrefabHelper.h"
#include "skills/SkillEnums.h"
#include "skills/animation/EffectAnimation.h"

namespace idle::SkillLook {
namespace {

// The model of the skills that have no visual of their own.
constexpr std::string_view kPlainModel = "Strike";

}  // namespace

std::string Picture(const SkillConfig& skill) {
  const auto type = static_cast<SkillType>(skill.Type);
  const auto* valet = ValetModelConfigCategory::Instance().GetByFromSkillId(skill.SkillId);
  if (type == SkillType::Valet && valet) return PrefabHelper::GetValet(valet->ModelType);
  // A valet skill without an entry in the valet table also ends up here. Shields keep their models
  // in a folder of their own.
  if (skill.ModelName != kPlainModel) {
    return (type == SkillType::Shield ? kShieldFolder : kEffectFolder) + skill.ModelName;
  }
  switch (type) {
    case SkillType::Expert:
      return "UI/Skill/Scroll";
    case SkillType::Passive:
      return "UI/Skill/Meditation";
    case SkillType::Shield:
      return "UI/Skill/Cloud";
    // ModelName can only be kPlainModel by now, so all the remaining types share the picture of
    // "Strike".
    default:
      return kEffectFolder + skill.ModelName;
  }
}

}  // namespace idle::SkillLook
