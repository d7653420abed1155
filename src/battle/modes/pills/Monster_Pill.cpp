/*
 * Builds the pill monsters from the config row of their track and layer. The shared base
 * constructor sets the name, level and common stats, then each subclass adds its own attacks and
 * enters the field at full hit points. Entering comes last because MaxHP() depends on the stats.
 */
#include "battle/modes/pills/Monster_Pill.h"

#include "battle/BattleRewards.h"
#include "config/Required.h"
#include "config/tables/growth/PillTables.h"
#include "core/Numeric.h"
#include "core/text/StringHelper.h"
#include "items/BattleMsgHelper.h"

namespace idle {
namespace {

using Attr = AttributeEnum;
using StringHelper::StringToNumber;

constexpr int kSkillLevelsPerLayer = 100;
constexpr SkillGear kFullGear{.Runes = 99, .Suits = 99};

}  // namespace

// The row is held by reference and must outlive the monster: BuildReword still reads its layer at
// death.
APillMonster::APillMonster(int type, int layer)
    : AMonster(RuleType::Pill),
      config(Required(MonsterPillConfigCategory::Instance().GetByTypeAndLayer(type, layer))) {
  Name = config.MonsterName;
  Level = layer;
  SetCoreStats(StringToNumber(config.HP), StringToNumber(config.Attr), StringToNumber(config.Def));
  SetStats({{Attr::DamageIncrea, config.DamageIncrea},
            {Attr::DamageResist, config.DamageResist},
            {Attr::CritRateResist, config.CritRateResist},
            {Attr::RestoreHpPercent, config.ResotrePercent},
            {Attr::Miss, config.Miss},
            {Attr::Protect, config.Protect}});
}

Monster_Pill::Monster_Pill(int layer) : APillMonster(kTrack, layer) {
  AddBasicAttack(kStandardGear);
  Enter(MaxHP());
  PayOnDeath();
}

void Monster_Pill::BuildReword() {
  const ItemList items = BattleRewards::RollLimited(DropLimitType::Pill);
  // A rolled count of 2 becomes 10 on layer 5. Scaling comes before both Give and the message, so
  // they work from the same amounts.
  BattleRewards::MultiplyCounts(items, config.Layer);
  BattleRewards::Give(items);
  BattleRewards::Report(RuleType, BattleMsgHelper::BuildMonsterDeadMessage(*this, 0, 0, items, 0));
}

Monster_Pill2::Monster_Pill2(int type, int layer) : APillMonster(type, layer) {
  SetStats({{Attr::CritDamage, config.CritDamage},
            {Attr::Accuracy, config.Accuracy},
            {Attr::Strong, StringToNumber(config.Strong)},
            {Attr::MulDamageIncrea, StringToNumber(config.DamageMul)},
            {Attr::Parry, StringToNumber(config.Parray)}});
  SetSpeed(Saturate<int>(config.Speed));
  // Each listed skill gets the same level, 100 per layer, so layer 3 fights with level 300.
  AddSkills(config.SkillIdList, kFullGear,
            std::vector(config.SkillIdList.size(), layer * kSkillLevelsPerLayer));
  AddBasicAttack(kFullGear);
  Enter(MaxHP());
}

}  // namespace idle
