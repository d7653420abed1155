#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

// The keeper of a role's legacies. No blow takes more than a fifteenth of it. Its death spends a
// ticket and drops a legacy: the better of that and the one held is kept, the other recycled.
class Monster_Legacy : public AMonster {
 public:
  Monster_Legacy(int role, int layer);

  void OnHit(DamageResult& dr) override;

 private:
  void BuildReword() override;

  int Role;
  int Layer;
};

}  // namespace idle
