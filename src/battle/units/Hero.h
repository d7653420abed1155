#pragma once

#include <map>

#include "battle/units/AHero.h"
#include "battle/units/SkillLoadout.h"

namespace idle {

struct HeroAttrChangeEvent;
struct HeroBuffChangeEvent;
struct HeroLevelUp;
struct SetPlayerNameEvent;
struct HeroUpdateSkillEvent;

// The player's unit, made anew for every map. It takes its attributes and skills from the player
// and follows their changes. When it dies it stays on its cell until it is revived.
class Hero : public AHero {
 public:
  explicit Hero(idle::RuleType ruleType);

  float AttackLogic() override;
  // Also shows the marker on the target that is kept.
  APlayer* CalcEnemy() override;
  void UpdateEnemy(APlayer* enemy) { SetEnemy(enemy); }

  // Alive again where it fell, at full health and without a target.
  void Resurrection();
  // Rebuilds the skills. One that is cooling down keeps its cooldown.
  void UpdateSkills();
  void OnDestroy() override;

 protected:
  // For a hero with numbers of its own: it has only the player's name, level and look, and follows
  // no change. Its constructor goes on with its attributes, SetSkill and Enter.
  struct Bare {};
  Hero(idle::RuleType ruleType, Bare);

  // The skills of the player's rings and plan, then the basic attack.
  void SetSkill(User& user, Passives passives = Passives::Divine);

 private:
  void SetAttr(User& user);

  void LevelUp(const HeroLevelUp& event);
  // Keeps the new name, which the name plate shows again at each level and revival.
  void OnRenamed(const SetPlayerNameEvent& event);
  void HeroAttrChange(const HeroAttrChangeEvent& event);
  void OnHeroBuffChange(const HeroBuffChangeEvent& event);
  void OnHeroUpdateAllSkillEvent(const HeroUpdateSkillEvent& event);

  std::map<int, float> SkillCDCache;
};

}  // namespace idle
