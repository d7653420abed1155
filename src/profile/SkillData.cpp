/*
 * Links a skill to its config row, turns experience into levels and tracks its divine parts.
 * SkillConfig is not saved, so AfterRead has to set it before experience is added or a cost is
 * read.
 */
#include "profile/SkillData.h"

#include <algorithm>

#include "config/tables/combat/SkillTables.h"
#include "core/Numeric.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

SkillData::SkillData(int skillId, int position) : SkillId(skillId), Position(position) {
  AfterRead();
  SkillId = SkillConfig->SkillId;
}

void SkillData::AfterRead() { SkillConfig = &SkillConfigCategory::Instance().Get(SkillId); }

std::int64_t SkillData::GetLevelUpExp() const {
  // The cost rises at level 1000 and then every 500 levels, up to five times the first.
  constexpr std::int64_t kBandLevels = 500;
  constexpr std::int64_t kStepPerBand = 10;
  // Level 999 gives band 1, level 1000 gives 2, and 2500 or more gives 5. The lower bound keeps
  // levels under 500 from costing nothing.
  const auto band = std::clamp<std::int64_t>(MagicLevel.Data / kBandLevels, 1, 5);
  return SkillConfig->Exp * band * kStepPerBand;
}

void SkillData::AddExp(std::int64_t exp) {
  MagicExp.Data = SaturatingAdd(MagicExp.Data, exp);
  const int limit = Player().GetSkillLimit(*SkillConfig);
  while (MagicExp.Data >= GetLevelUpExp() && MagicLevel.Data < limit) {
    // Paid before the level rises, because the cost depends on the level.
    MagicExp.Data -= GetLevelUpExp();
    ++MagicLevel.Data;
  }
}

std::int64_t SkillData::GetDivineItemLevel(int divinePart) { return DivineData[divinePart].Data; }

void SkillData::AddDivineItemLevel(int divinePart) { ++DivineData[divinePart].Data; }

// A part without an entry has no level yet, so fewer than ten entries mean 0 rather than the
// lowest level present.
std::int64_t SkillData::GetDivineLevel() const {
  return DivineData.size() == kDivinePartCount ? LowestLevel(DivineData) : 0;
}

}  // namespace idle
