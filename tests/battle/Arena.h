#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleField.h"
#include "battle/PlayerManager.h"
#include "battle/monsters/AMonster.h"
#include "battle/units/Hero.h"
#include "config/tables/combat/SkillTables.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {

inline void PrintTo(Cell cell, std::ostream* out) { *out << '(' << cell.x << ',' << cell.y << ')'; }

// A fighter of either side without skills, for a test to equip.
class Dummy : public AMonster {
 public:
  Dummy(int groupId, double hp, double attack);

  using AMonster::AddBasicAttack;
  using AMonster::AddSkill;
  using AMonster::SetSpeed;
  using AMonster::SetStats;
};

// An empty field under a rule that sends nobody. The basic attack deals exactly the attack to a
// neighbour without defence.
class Arena : public GameTest {
 protected:
  using Stats = std::initializer_list<std::pair<AttributeEnum, double>>;

  Arena();

  // A single-target warrior's strike that reaches a neighbour, for a test to change and add.
  static SkillConfig Strike(int id);

  static Dummy& Enemy(Cell cell, double hp = 100, double attack = 0);
  static Dummy& Ally(Cell cell, double hp = 100, double attack = 0);
  static void FillGridBut(const std::vector<Cell>& left);

  // Replaces the player's attributes, for the heroes made after it.
  static void SetPlayerStats(Stats stats);
  static SkillData& LearnAndEquip(int skillId);
  static Hero& TheHero() { return *Units().GetHero(); }

  // A hit from no unit, as a timed effect deals it.
  static void Hit(APlayer& unit, double damage, RoleType role = RoleType::All);
  static void KillEnemies();
  static std::vector<std::string> FloatingTexts(const APlayer& unit);

  BattleField& field;
};

}  // namespace idle
