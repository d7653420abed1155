/*
 * Builds one enemy of the infinite mode from its wave and quality. The constructor sets name and
 * level, then lets SetAttr fill the stats from the wave's table row and SetSkill equip random
 * skills through Learn. Enter comes last, so that MaxHP() is asked for only once the stats and
 * skills are in place.
 */
#include "battle/modes/waves/Monster_Infinite.h"

#include <array>

#include "config/Required.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/modes/InfiniteTables.h"
#include "core/text/StringHelper.h"
#include "items/SkillSuitHelper.h"
#include "profile/SkillData.h"
#include "skills/SkillPanel.h"

namespace idle {
namespace {

constexpr int kLevelsPerWave = 100;
constexpr int kFullSkillWave = 100;
constexpr int kBarredSuit = 6;

// By quality.
constexpr std::array HpRate{1.0, 2.5, 5.0, 7.5, 10.0};
constexpr std::array DefRate{1.0, 2.0, 3.0, 4.0, 5.0};
constexpr std::array AttrRate{1.0, 1.25, 1.5, 1.75, 2.0};

}  // namespace

Monster_Infinite::Monster_Infinite(int progress, int quality)
    : AMonster(RuleType::Infinite, quality) {
  Name = InfiniteModelConfigCategory::Instance().RandomConfig().Name +
         QualityConfigCategory::Instance().Get(quality).MonsterTitle;
  Level = std::int64_t{progress} * kLevelsPerWave;
  SetAttr(progress);
  SetSkill(progress);
  Enter(MaxHP());
}

void Monster_Infinite::SetAttr(int progress) {
  using Attr = AttributeEnum;
  // One row covers a band of waves that starts at StartLevel, and Required stands between a failed
  // lookup and the reference.
  const InfiniteConfig& row = Required(InfiniteConfigCategory::Instance().GetByLevel(progress));
  // Growth is linear on the row's base, not compounded: a base of 1000 with a rise of 0.1, ten
  // waves into the band, gives 1000 + 1000 * 0.1 * 10 = 2000.
  const auto grown = [waves = progress - row.StartLevel](const std::string& text, double rise) {
    const double base = StringHelper::StringToNumber(text);
    return base + base * rise * waves;
  };

  // Qualities 1 to 5 map to indices 0 to 4; at() throws for a quality outside that range.
  const int rank = Quality - 1;
  SetCoreStats(grown(row.HP, row.HpRise) * HpRate.at(rank),
               grown(row.Attr, row.AttrRise) * AttrRate.at(rank),
               grown(row.Def, row.DefRise) * DefRate.at(rank));
  SetStats({{Attr::Strong, grown(row.Strong, row.StrongRise)},
            {Attr::MulDamageIncrea, grown(row.DamageMul, row.MulRise)},
            {Attr::Parry, StringHelper::StringToNumber(row.Parry)},
            {Attr::DamageIncrea, row.DamageIncrea},
            {Attr::DamageResist, row.DamageResist},
            {Attr::CritRate, row.CritRate},
            {Attr::CritDamage, row.CritDamage},
            {Attr::Accuracy, row.Accuracy},
            {Attr::Miss, row.Miss},
            {Attr::MulDamageResist, row.MulDamageResist},
            {Attr::Protect, row.Protect}});
  SetSpeed(row.Speed);
}

void Monster_Infinite::SetSkill(int progress) {
  const auto& skills = SkillConfigCategory::Instance();
  for (int position = 0; const int skillId : skills.RandomList(Quality, progress)) {
    // The level is the wave's share of MaxLevel, in integer division. With a MaxLevel of 30, wave
    // 50 gives 15 and wave 3 gives 90 / 100 = 0; waves past 100 go above MaxLevel.
    const auto level = std::int64_t{progress} * skills.Get(skillId).MaxLevel / kFullSkillWave;
    Learn(NewSkill(skillId, position++, level));
  }
  Learn(NewSkill(kBasicAttackId, kLastPosition));
  GrantPassives(*this, Passives::Summoning);
  SetSkillAfter();
}

void Monster_Infinite::Learn(const SkillDataPtr& record) {
  // A source skill has runes of its own, but the suits of the skill that draws on it.
  const auto panelOf = [&](const SkillDataPtr& skill, const std::vector<int>& excludeSuitList) {
    return std::make_shared<SkillPanel>(
        skill, SkillRuneConfigCategory::Instance().GetAllRune(skill->SkillId, Quality),
        SkillSuitHelper::GetAllSuit(record->SkillId, Quality, excludeSuitList), false);
  };
  // A FromId above 0 names a source skill, whose panel is passed beside the main one. The barred
  // suit is left out of the main panel only.
  const int fromId = record->SkillConfig->FromId;
  EquipSkill(*this, panelOf(record, {kBarredSuit}),
             fromId > 0 ? panelOf(NewSkill(fromId, 0), {}) : nullptr);
}

}  // namespace idle
