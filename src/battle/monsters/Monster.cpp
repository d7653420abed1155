/*
 * Builds the ordinary monsters and bosses of the maps and prepares what their deaths pay.
 * MapMonster holds the common part: SetAttr fills both the stats and reward_ from a table row, and
 * SetSkillNew equips a random template. The Monster and Boss constructors choose the row and the
 * skill source, enter with full hit points, and then arrange payment. At death, BuildReword passes
 * the stored reward_ to KillReward::Pay.
 */
#include "battle/monsters/Monster.h"

#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/MonsterTables.h"
#include "core/Numeric.h"
#include "core/text/StringHelper.h"

namespace idle {
namespace {

constexpr int kLevelsPerMap = 100;
constexpr int kLastEarlyLayer = 2;

}  // namespace

MapMonster::MapMonster(int mapId, int quality, int modelId, idle::RuleType ruleType)
    : AMonster(ruleType, quality), MapId(mapId), reward_{.MapId = mapId} {
  // Without a model id the pointer stays null, which SetAttr and Pay both treat as rates of 1.
  if (modelId > 0) reward_.Model = &MonsterModelConfigCategory::Instance().Get(modelId);
}

// The body is in this source file, so it can be instantiated only from here. A row type must offer
// the same field names; the attack text is a parameter because the two tables name that column
// differently.
template <class Row>
void MapMonster::SetAttr(const Row& row, const std::string& attack, const QualityConfig& rank) {
  using Attr = AttributeEnum;
  using StringHelper::StringToNumber;
  // Stands in for a missing model; just these three rates are read here.
  const MonsterModelConfig plain{.AttrRate = 1, .HpRate = 1, .DefRate = 1};
  const MonsterModelConfig& model = reward_.Model != nullptr ? *reward_.Model : plain;

  Name = row.Name;
  // The start map gives level 100 and the one two further on gives 300.
  Level = std::int64_t{row.MapId - ConfigHelper::MapStartId + 1} * kLevelsPerMap;
  SetCoreStats(model.HpRate * StringToNumber(row.HP) * rank.HpRate,
               model.AttrRate * StringToNumber(attack) * rank.AttrRate,
               model.DefRate * StringToNumber(row.Def) * rank.DefRate);
  SetStats({{Attr::DamageIncrea, row.DamageIncrea},
            {Attr::DamageResist, row.DamageResist},
            {Attr::CritRate, row.CritRate},
            {Attr::CritDamage, row.CritDamage},
            {Attr::Miss, row.Miss},
            {Attr::Accuracy, row.Accuracy},
            {Attr::Protect, row.Protect},
            {Attr::Strong, StringToNumber(row.Strong)},
            {Attr::MulDamageIncrea, StringToNumber(row.DamageMul)},
            {Attr::Parry, StringToNumber(row.Parry)}});
  SetSpeed(row.Speed);

  reward_.HomeMapId = row.MapId;
  // Only the quality factor goes in here. The model's RewardRate is applied when the kill is paid,
  // so adding it here would count it twice. Huge products stop at the limit instead of
  // overflowing.
  reward_.Exp = SaturatingMultiply(row.Exp, rank.ExpRate);
  reward_.Gold = SaturatingMultiply(row.Gold, rank.GoldRate);
}

void MapMonster::SetSkillNew(const std::vector<int>& excludedSkills) {
  const PlayerModel* model = RandomTemplate([this](const PlayerModel& row) {
    // Both ends of the map range are included.
    return row.Quality == Quality && row.StartMapId <= MapId && MapId <= row.EndMapId;
  });
  if (model == nullptr) {
    AddBasicAttack();
    return;
  }
  Title = model->Name;
  const SkillGear gear{.Runes = model->Rune, .Suits = model->Suit};
  for (int position = 0; const int skillId : model->SkillList) {
    if (std::ranges::count(excludedSkills, skillId) == 0) AddSkill(skillId, position, gear);
    // The position advances for excluded skills too, so the others keep their places: if the
    // second of three is left out, the rest sit at 0 and 2.
    ++position;
  }
  AddBasicAttack(gear);
}

Monster::Monster(int mapId, int monsterId, int quality, int rewarRate, int modelId,
                 idle::RuleType ruleType)
    : MapMonster(mapId, quality, modelId, ruleType), MonsterId(monsterId) {
  const MonsterBase& row = MonsterBaseCategory::Instance().Get(monsterId);
  SetAttr(row, row.Attr, QualityConfigCategory::Instance().Get(quality));
  // Layers 1 and 2 fight with the basic attack alone.
  if (row.Layer > kLastEarlyLayer) {
    SetSkillNew();
  } else {
    AddBasicAttack();
  }
  Enter(MaxHP());
  PayOnDeath(rewarRate);
}

Boss::Boss(int bossId, int mapId, idle::RuleType ruleType, int rewarCount, int modelId)
    : MapMonster(mapId, kQuality, modelId, ruleType), BossId(bossId) {
  const BossConfig& row = BossConfigCategory::Instance().Get(bossId);
  ModelType = MondelType::Boss;
  reward_.IsBoss = true;
  // The row's values stand as they are: factors of 1 keep quality 5 from scaling stats, experience
  // and gold. Pay still looks up that quality for the drops.
  SetAttr(row, row.PhyAttr,
          {.AttrRate = 1, .DefRate = 1, .HpRate = 1, .GoldRate = 1, .ExpRate = 1});
  if (row.Layer <= kLastEarlyLayer) {
    if (row.ModelType == 0) TakeEarlyTemplate();
    AddBasicAttack();
  } else if (ruleType == idle::RuleType::BossFamily) {
    // With ten bosses on the field at once, these skills would make the family unbeatable.
    const std::vector excludeSkillList{1004, 2007, 2010, 3004, 3007, 3008, 3009};
    SetSkillNew(excludeSkillList);
  } else {
    SetSkillNew();
  }
  Enter(MaxHP());
  PayOnDeath(rewarCount);
}

void Boss::TakeEarlyTemplate() {
  const auto* model = RandomTemplate([](const PlayerModel& row) { return row.StartMapId == 0; });
  // With no template the boss keeps its plain name, and the constructor adds the basic attack in
  // either case.
  if (model == nullptr) return;
  Title = model->Name;
  // Needs the name that SetAttr stored, so it must run after it.
  Name = model->Name + "·" + Name;
  AddSkills(model->SkillList);
}

std::unique_ptr<Monster> MonsterBaseCategory::BuildMonster(const MapConfig& mapConfig, int quality,
                                                           int rate, int modelId,
                                                           RuleType ruleType) const {
  return std::make_unique<Monster>(mapConfig.Id, GetByMapId(mapConfig.Id).Id, quality, rate,
                                   modelId, ruleType);
}

std::unique_ptr<Boss> BossHelper::BuildBoss(int bossId, int mapId, RuleType ruleType,
                                            int rewarCount, int modelId) {
  return std::make_unique<Boss>(bossId, mapId, ruleType, rewarCount, modelId);
}

}  // namespace idle
