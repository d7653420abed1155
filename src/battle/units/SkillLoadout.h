#pragma once

#include <cstdint>
#include <optional>

#include "core/enums/BattleEnums.h"
#include "skills/SkillFwd.h"

// The steps from which every kind of unit builds its skill list.
namespace idle {

class User;

// Every list ends with the basic attack.
inline constexpr int kBasicAttackId = 9001;
inline constexpr int kLastPosition = 999999;

// How many of the fixed runes and suits each skill of an enemy carries.
struct SkillGear {
  int Runes = 0;
  int Suits = 0;
};

// A record that is not the player's; without a level it keeps the one of a new record.
SkillDataPtr NewSkill(int skillId, int position, std::optional<std::int64_t> level = {});

// The numbers of a record with fixed runes and suits.
SkillPanelPtr GearedPanel(const SkillDataPtr& record, SkillGear gear = {}, bool isPlayer = false);
// The numbers of a record with the runes and suits that the player wears.
SkillPanelPtr WornPanel(User& user, const SkillDataPtr& record, bool isPlayer,
                        RuleType ruleType = RuleType::Normal, int petRate = 0);

// Appends a skill to the unit's list, at its record's position unless one is given.
void EquipSkill(APlayer& unit, const SkillPanelPtr& panel, const SkillPanelPtr& fromSkill = nullptr,
                std::optional<int> position = {});

// Which skills work as attributes of their owner. Each grade includes those before it.
enum class Passives {
  Experts,    // the masteries of the three roles
  Summoning,  // the skill that strengthens summons
  Physique,   // the three that multiply hit points and an attack
  Divine,     // the divine stages of cloning and summoning
};

// Writes the passive skills of the unit's list into its attribute store, or takes them out again.
void GrantPassives(APlayer& unit, Passives grade);
void WithdrawPassives(APlayer& unit);

}  // namespace idle
