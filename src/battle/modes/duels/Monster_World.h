#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

struct MonsterWorldConfig;

// The lord of a world, or one of the four helpers that it calls, one for each fifth of its hit
// points that it loses. Its row limits what one blow can take.
class Monster_World : public AMonster {
 public:
  static constexpr int kLord = 1;

  // `step` is kLord, or 2 to 5 for a helper.
  Monster_World(int mapId, int level, int step);

  void OnHit(DamageResult& dr) override;

 private:
  void SetAttr(int rises);
  bool NeedsHelp() const;

  const MonsterWorldConfig& Config;
  int Step;  // on the lord, that of the last helper called
};

}  // namespace idle
