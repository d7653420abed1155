#pragma once

#include <memory>

#include "battle/monsters/AMonster.h"
#include "battle/monsters/KillReward.h"

namespace idle {

struct QualityConfig;

// An enemy of the maps, fought in the equipment copy, the dark hall and the boss family. Its kills
// are the game's main income. A model id above 0 scales its strength and its rewards.
class MapMonster : public AMonster {
 public:
  const int MapId;

 protected:
  MapMonster(int mapId, int quality, int modelId, idle::RuleType ruleType);

  // `Row` is the monster's or the boss's; `rank` holds the factors of the quality.
  template <class Row>
  void SetAttr(const Row& row, const std::string& attack, const QualityConfig& rank);
  // The skills of a random template for its quality and map, with that template's runes and suits.
  void SetSkillNew(const std::vector<int>& excludedSkills = {});

  KillReward reward_;

 private:
  void BuildReword() override { reward_.Pay(*this); }
};

// An ordinary monster of quality 1 to 4. Its death pays `rewarRate` rewards.
class Monster : public MapMonster {
 public:
  Monster(int mapId, int monsterId, int quality, int rewarRate, int modelId,
          idle::RuleType ruleType);

  const int MonsterId;
};

// The boss of a map, which also leaves soul-ring shards. Its death pays `rewarCount` rewards.
class Boss : public MapMonster {
 public:
  static constexpr int kQuality = 5;

  Boss(int bossId, int mapId, idle::RuleType ruleType, int rewarCount, int modelId);

  const int BossId;

 private:
  void TakeEarlyTemplate();
};

namespace BossHelper {
std::unique_ptr<Boss> BuildBoss(int bossId, int mapId, RuleType ruleType, int rewarCount,
                                int modelId);
}  // namespace BossHelper

}  // namespace idle
