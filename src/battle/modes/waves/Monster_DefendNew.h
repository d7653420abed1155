#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

struct DefendConfig;

// An attacker of the city. It goes for the hero first, and on the higher levels has the skills of a
// random template.
class Monster_DefendNew : public AMonster {
 public:
  // `layer` is the defend level and `progress` the wave.
  Monster_DefendNew(int layer, int progress, int quality);

  float AttackLogic() override;

 private:
  const PlayerModel* TemplateFor(int layer) const;
  void SetAttr(const DefendConfig& row, int progress);
};

}  // namespace idle
