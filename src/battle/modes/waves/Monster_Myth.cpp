/*
 * Builds a myth enemy straight from the table row for its map and quality, with no scaling by wave
 * or rank. It runs the shared AMonster steps in order: stats, speed, skills, basic attack and then
 * entry with full hit points.
 */
#include "battle/modes/waves/Monster_Myth.h"

#include "config/Required.h"
#include "config/tables/modes/MythTables.h"
#include "core/text/StringHelper.h"

namespace idle {
namespace {

constexpr int kLevelsPerRow = 10;

}  // namespace

Monster_Myth::Monster_Myth(int mapId, int quality) : AMonster(RuleType::Myth, quality) {
  using Attr = AttributeEnum;
  using StringHelper::StringToNumber;
  const auto& row =
      Required(MonsterMythConfigCategory::Instance().GetByMapIdAndQuality(mapId, quality));
  Name = row.MonsterName;
  // Row id 12 of quality 3 gives 3 + 12 * 10 = 123.
  Level = row.Quality + std::int64_t{row.Id} * kLevelsPerRow;
  SetCoreStats(StringToNumber(row.HP), StringToNumber(row.Attr), StringToNumber(row.Def));
  SetStats({{Attr::DamageIncrea, row.DamageIncrea},
            {Attr::DamageResist, row.DamageResist},
            {Attr::CritRateResist, row.CritRateResist},
            {Attr::CritDamageResist, row.CritDamageResist},
            {Attr::RestoreHpPercent, row.ResotrePercent},
            {Attr::Protect, row.Protect}});
  SetSpeed(row.Speed);
  // An empty SkillLevelList leaves the skills without an explicit level; otherwise it needs an
  // entry for each skill.
  AddSkills(row.SkillIdList, kStandardGear, row.SkillLevelList);
  AddBasicAttack(kStandardGear);
  Enter(MaxHP());
}

}  // namespace idle
