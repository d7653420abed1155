#pragma once

#include <cstdint>
#include <optional>

#include "engine/Ref.h"
#include "skills/EffectData.h"
#include "skills/SkillFwd.h"

namespace idle {

// One layer of a timed effect on a unit: a changed attribute, damage or healing over time, or a
// hold. It runs once a second until its duration is over. A one-shot (a duration below 1 second)
// runs once and is not kept; the attribute it sets stays set.
class Effect {
 public:
  Effect(APlayer& unit, const EffectData& effectData, double damage, std::int64_t rolePercent,
         int layer);

  void Do(float seconds);
  // Ends the effect early and withdraws what it granted.
  void Clear();
  // Writes what the effect grants into the unit's attribute store again, after that was replaced.
  void Reapply();

  // The size of one run.
  double CalBaseValue() const;

  Ref<APlayer> SelfPlayer;
  EffectData Data;
  int FromId;
  double Damage;
  std::int64_t RolePercent;
  int UID;  // the attribute source key of this layer
  int Duration;
  int Layer;
  float TotalTime = 0;
  float RunTime = 0;
  int RunCount = 0;
  bool Active = true;

  static constexpr float Interval = 1;

 private:
  void ChangeAttr();
  void DamageAndRestore();
  void Withdraw();
  bool IsOneShot() const;
  bool ChangesMaxHp() const;
  bool AnotherLayerHoldsMaxHp() const;

  std::optional<double> granted_;
};

}  // namespace idle
