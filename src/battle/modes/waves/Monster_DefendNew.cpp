/*
 * Creates an attacker of the defend mode from the row for its layer and wave, scaled by its
 * quality. Stats and basic attack come first; a template drawn at random may then replace the name
 * and add skills, before the monster enters at full health. In battle it is turned towards the
 * hero.
 */
#include "battle/modes/waves/Monster_DefendNew.h"

#include <cmath>

#include "battle/PlayerManager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Hero.h"
#include "config/Required.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/modes/DefendTables.h"
#include "core/text/StringHelper.h"

namespace idle {
namespace {

constexpr int kLevelsPerLayer = 100;
constexpr int kLastEarlyLayer = 5;
constexpr int kSkilledRank = 6;  // the layer plus the quality
constexpr int kLateTemplateLayer = 7;
constexpr int kLateTemplateMap = 1176;

}  // namespace

Monster_DefendNew::Monster_DefendNew(int layer, int progress, int quality)
    : AMonster(RuleType::Normal, quality) {
  const auto& row = Required(DefendConfigCategory::Instance().GetByLayerAndLevel(layer, progress));
  Name = row.Name + QualityConfigCategory::Instance().Get(quality).MonsterTitle;
  // Layer 2, wave 30 becomes level 230.
  Level = progress + layer * kLevelsPerLayer;
  SetAttr(row, progress);
  AddBasicAttack();
  if (const PlayerModel* model = TemplateFor(layer)) {
    Name = model->Name + "·" + row.Name;
    AddSkills(model->SkillList);
  }
  Enter(MaxHP());
}

const PlayerModel* Monster_DefendNew::TemplateFor(int layer) const {
  if (layer > kLastEarlyLayer) {
    // Only layer 7 demands templates from map 1176 on; the other late layers use 0 as the lower
    // limit.
    const int firstMap = layer == kLateTemplateLayer ? kLateTemplateMap : 0;
    return RandomTemplate([firstMap](const PlayerModel& row) {
      return row.Quality >= Boss::kQuality && row.StartMapId >= firstMap;
    });
  }
  // On layer 1 a template needs quality 5, on layer 3 quality 3 or more, and on layer 5 quality 1
  // is enough.
  if (layer + Quality < kSkilledRank) return nullptr;
  return RandomTemplate([](const PlayerModel& row) { return row.StartMapId == 0; });
}

void Monster_DefendNew::SetAttr(const DefendConfig& row, int progress) {
  using Attr = AttributeEnum;
  const QualityConfig& rank = QualityConfigCategory::Instance().Get(Quality);
  const int waves = progress - row.StartLevel;
  const auto grown = [waves](const std::string& base, double rise) {
    // The + 1 doubles the base where waves is 0; with a rise of 1.1, two waves later the factor is
    // 1.21 + 1 = 2.21.
    return (std::pow(rise, waves) + 1) * StringHelper::StringToNumber(base);
  };

  // The quality rates scale hit points and attack, but not defence.
  SetCoreStats(grown(row.HP, row.RiseHp) * rank.HpRate,
               grown(row.Attr, row.RiseAttr) * rank.AttrRate, grown(row.Def, row.RiseDef));
  SetStats({{Attr::DamageIncrea, row.DamageIncrea},
            {Attr::DamageResist, row.DamageResist},
            {Attr::CritRate, row.CritRate},
            {Attr::CritDamage, row.CritDamage},
            {Attr::MulDamageResist, row.MulDamageResist},
            {Attr::Accuracy, row.RiseAccuracy * waves + row.Accuracy},
            {Attr::Miss, row.RiseMiss * waves + row.Miss},
            {Attr::Protect, row.Protect},
            {Attr::Strong, grown(row.Strong, row.RiseStrong)},
            {Attr::MulDamageIncrea, grown(row.DamageMul, row.MulRise)},
            {Attr::Parry, grown(row.Parry, row.ParryRise)}});
  SetSpeed(row.Speed);
}

float Monster_DefendNew::AttackLogic() {
  // Set anew at each action, before the base logic runs; with no hero on the field the enemy is
  // left as it was.
  if (Hero* hero = Units().GetHero()) SetEnemy(hero);
  return APlayer::AttackLogic();
}

}  // namespace idle
