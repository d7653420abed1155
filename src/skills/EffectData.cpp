/*
 * Ties the numbers worked out for one effect to its row in the effect table and answers questions
 * about that row from its raw columns.
 */
#include "skills/EffectData.h"

#include "config/tables/combat/SkillTables.h"

namespace idle {

// Config points at the table's own row, so copies of this struct share it.
EffectData::EffectData(int configId, int fromId, double percent, std::int64_t damage, int duration,
                       int max)
    : Config(&EffectConfigCategory::Instance().Get(configId)),
      FromId(fromId),
      Percent(percent),
      Damage(damage),
      Duration(duration),
      Max(max) {}

EffectType EffectData::Type() const { return static_cast<EffectType>(Config->Type); }

bool EffectData::Targets(EffectTarget target) const {
  return Config->TargetType == static_cast<int>(target);
}

bool EffectData::ComesBeforeHit() const { return Config->Priority < 0; }

bool EffectData::FeedsOnHit() const { return Config->SourceAttr == kFromHit; }

}  // namespace idle
