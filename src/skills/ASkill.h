#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/DamageHelper.h"
#include "battle/grid/Cell.h"
#include "battle/units/IPlayer.h"
#include "engine/Ref.h"
#include "skills/SkillPanel.h"
#include "skills/visuals/SkillGraphic.h"

namespace idle {

// One target of a cast.
struct AttackData {
  int Tid = 0;
  idle::Cell Cell;
};

// What one equipped skill does when it is cast; the base of every skill kind.
class ASkill : public IPlayer, public std::enable_shared_from_this<ASkill> {
 public:
  ASkill(APlayer& unit, SkillPanelPtr panel);

  void SetParent(APlayer& unit) override;

  virtual bool IsCanUse() const = 0;
  virtual void Do(SkillRunType runType) = 0;
  // The cast that a hit triggers, which only the counter strike has.
  virtual void Do(const DamageResult& /*hit*/) {}

  Ref<APlayer> SelfPlayer;
  SkillPanelPtr SkillPanel;
  std::unique_ptr<SkillGraphic> skillGraphic;  // none when the cast is not drawn

 protected:
  // Choosing targets.
  std::vector<Cell> RangeCells(Cell from, Cell toward) const;
  std::vector<AttackData> FoesOn(const std::vector<Cell>& cells) const;
  static std::vector<Cell> CellsOf(const std::vector<AttackData>& targets);

  // Rolls whether the skill fails to hit, and shows it over the target if so.
  bool Misses(APlayer& target) const;
  // Lands one hit, with the effects of this skill and of its rider before and after it, and gives
  // the hit as the target took it. The hit is rolled late because the earlier effects may weaken
  // the target; the later ones feed on what the target really lost.
  DamageResult Strike(APlayer& target, const idle::SkillPanel* rider,
                      const std::function<DamageResult()>& rollHit) const;

  // Hands one effect to the target, or to the caster when the effect's row says so.
  void DoEffect(APlayer& target, double damage, std::int64_t rolePercent,
                const EffectData& effect) const;
  void ApplyCasterEffects() const;
  std::int64_t RolePercent() const;

  // Showing the cast.
  void Play(const std::vector<Cell>& cells) const;
  void Announce(MsgType type) const;
};

// A kind that needs no target and is cast whenever its cooldown is over.
class SelfCastSkill : public ASkill {
 public:
  using ASkill::ASkill;
  bool IsCanUse() const override { return true; }
};

}  // namespace idle
