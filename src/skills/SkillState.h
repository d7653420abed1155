#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "skills/SkillEnums.h"
#include "skills/SkillFwd.h"

namespace idle {

class ASkill;
struct DamageResult;

// One equipped skill of one unit: its numbers, its cooldown and the logic that casts it.
class SkillState {
 public:
  // The unit's camp and attributes must be set: they decide the visual and the number of summons.
  SkillState(APlayer& unit, SkillPanelPtr panel, SkillPanelPtr fromSkill, int position);
  SkillState(APlayer& unit, SkillPanelPtr panel, int position);

  bool IsCanUse() const;

  // Every cast restarts the cooldown; only this ordinary one runs the owner's after-cast step.
  void Do();
  void Do(SkillRunType runType);
  // The cast that a hit triggers.
  void Do(const DamageResult& hit);

  void RunCD(float seconds) { CD -= seconds; }
  void AddRate(int rate) { Rate += rate; }

  const ASkill& Kind() const { return *skillLogic; }

  SkillPanelPtr SkillPanel;
  SkillPanelPtr FromSkill;  // the skill that this one draws from, if any
  Ref<APlayer> SelfPlayer;
  const int Priority;
  const int Position;
  std::int64_t UserCount = 0;
  int Rate;      // trigger chance in percent
  float CD = 0;  // seconds until the skill is ready

 private:
  std::shared_ptr<ASkill> BeginCast();

  std::shared_ptr<ASkill> skillLogic;
};

}  // namespace idle
