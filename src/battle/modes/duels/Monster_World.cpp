/*
 * Builds a world's lord or one of its helpers from the row for its map and step, grows it by
 * level, and has the lord call help as it weakens. Both are the same class: the row's step tells
 * them apart, while the member Step moves on with each call and so sets the next threshold.
 */
#include "battle/modes/duels/Monster_World.h"

#include <cmath>

#include "battle/PlayerManager.h"
#include "config/Required.h"
#include "config/tables/modes/WorldTables.h"
#include "core/Numeric.h"
#include "core/text/StringHelper.h"

namespace idle {
namespace {

constexpr int kLastStep = 5;
constexpr int kPercentPerHelper = 20;
constexpr double kCritRise = 10;

}  // namespace

Monster_World::Monster_World(int mapId, int level, int step)
    : AMonster(RuleType::World),
      Config(Required(MonsterWorldConfigCategory::Instance().GetByMapIdAndStep(mapId, step))),
      Step(step) {
  Name = Config.MonsterName;
  Level = level;
  FashionId = mapId;
  // Level 1 has no rises and keeps the row's plain values.
  SetAttr(level - 1);
  AddSkills(Config.SkillIdList, kStandardGear, Config.SkillLevelList);
  AddBasicAttack(kStandardGear);
  Enter(MaxHP());
}

void Monster_World::SetAttr(int rises) {
  using Attr = AttributeEnum;
  const MonsterWorldConfig& row = Config;
  const auto grown = [rises](const std::string& text, double rise) {
    const double base = StringHelper::StringToNumber(text);
    // Growth compounds: 100 with a rise of 1.5 is 225 at level 3. A base of zero or less is
    // returned unchanged.
    return base > 0 ? base * std::pow(rise, rises) : base;
  };

  SetCoreStats(grown(row.Hp, row.RiseHp), grown(row.Attr, row.AttrRise),
               grown(row.Def, row.DefRise));
  SetStats({{Attr::CritRate, rises + row.CritRate},
            {Attr::CritDamage, kCritRise * rises + row.CritDamage},
            {Attr::CritRateResist, kCritRise * rises + row.CritRateResist},
            {Attr::CritDamageResist, kCritRise * rises + row.CritDamageResist},
            {Attr::Accuracy, row.AccuracyRise * rises + row.Accuracy},
            {Attr::Miss, row.MissRise * rises + row.Miss},
            {Attr::Protect, row.Protect},
            {Attr::Strong, grown(row.Strong, row.StrongRise)},
            {Attr::Parry, grown(row.Parray, row.ParrayRise)},
            {Attr::MulDamageIncrea, grown(row.DamageMul, row.MulRise)}});
  SetSpeed(row.Speed);
}

void Monster_World::OnHit(DamageResult& dr) {
  // The limit is in thousandths, so a LoseRate of 50 lets one blow take a twentieth.
  APlayer::OnHit(Capped(dr, MaxHP() * Config.LoseRate / 1000));
  if (!NeedsHelp()) return;
  // One hit calls one helper. A lord brought from full to half calls step 2 now, and step 3 on the
  // next hit that it survives.
  Units().LoadMonster(std::make_unique<Monster_World>(Config.MapId, Saturate<int>(Level), ++Step));
}

bool Monster_World::NeedsHelp() const {
  // The thresholds are 80, 60, 40 and 20 percent for steps 2 to 5. Rounding down lets 80.9 count
  // as 80.
  return Config.Step == kLord && Step < kLastStep && IsSurvice() &&
         std::floor(HP * 100 / MaxHP()) <= 100 - Step * kPercentPerHelper;
}

}  // namespace idle
