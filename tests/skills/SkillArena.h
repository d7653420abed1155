#pragma once

#include <vector>

#include "battle/Arena.h"
#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {

// A unit without defence that remembers the hits it takes and stands still until told to fight.
// A skill of 100 percent deals exactly its attack.
class Fighter : public APlayer {
 public:
  static constexpr double kAttack = 1000;
  static constexpr double kHp = 1e6;

  Fighter(PlayerType camp, int groupId);

  float DoEvent() override;
  void OnHit(DamageResult& dr) override;

  void Set(AttributeEnum attribute, double value);
  double Total(AttributeEnum attribute) const;
  SkillState& Equip(SkillPanelPtr panel, SkillPanelPtr fromSkill = nullptr);

  bool Fights = false;
  std::vector<double> Hits;
};

// An empty field with no rule, on the shipped tables: nothing happens but what the test does.
class SkillArena : public GameTest {
 protected:
  static constexpr int kSkill = 1901;

  SkillArena();

  void OpenField();
  static Fighter& Ally(Cell cell);
  static Fighter& Foe(Cell cell);
  // One tick of the ground skills, which is the rule's task in a real battle.
  static void TickGround();

  // A warrior's attack of 100 percent on one target, reaching three cells all around.
  static SkillConfig AttackRow(int id = kSkill);
  static SkillConfig RowOf(SkillType type, int id = kSkill);
  // A skill at level 1 with all its divine parts at `divineLevel`.
  static SkillDataPtr Record(int skillId, int divineLevel = 0);
  // Adds the row to the table and gives its numbers.
  static SkillPanelPtr Panel(const SkillConfig& row);
  // The same for a divine skill whose parts add nothing of their own.
  static SkillPanelPtr DivinePanel(const SkillConfig& row, int level, int damageType, int param);
};

}  // namespace idle
