#pragma once

#include "battle/units/APlayer.h"

namespace idle {

class User;
struct HeroUpdateSkillEvent;
struct ValetModelConfig;

// A summoned creature. It takes a share of its master's strength once, when it is called, and stays
// until it dies or the map is left, even if its master falls. Its skills follow the player's.
class Valet : public APlayer {
 public:
  Valet(APlayer& master, SkillPanelPtr skill, const ValetModelConfig& model);

  void OnDestroy() override;

  Ref<APlayer> Master;
  SkillPanelPtr SkillPanel;  // the summoning skill
  const ValetModelConfig& ModelConfig;

 private:
  void SetAttr();
  // For the last and greatest summon, which mirrors its master instead of growing from the skill.
  void SetAttr12();
  void SetSkill();
  void EquipPlayersSkill(User& user, int skillId);
  void EquipDivineGifts(User& user);
  SkillDataPtr SkillAtSummonLevel(int skillId) const;
  void OnHeroUpdateAllSkillEvent(const HeroUpdateSkillEvent& event);

  bool servesHero_;
};

}  // namespace idle
