#pragma once

namespace idle {

class APlayer;
struct DamageResult;

// The life of one unit: it takes damage and healing, dies and is revived.
class Logic {
 public:
  explicit Logic(APlayer& unit) : SelfPlayer(unit) {}

  // A shield takes the whole hit, however little of it is left. A lethal hit casts the unit's
  // life-saving skill if that is ready; otherwise the unit dies and, unless it is the hero, leaves
  // the map shortly after. Writes back into `dr` what the unit's hit points took: nothing when a
  // shield stood or the unit was already dead.
  void OnDamage(DamageResult& dr);
  void OnRestore(double hp);

  // Tells the head display the unit's name, level and hit points.
  void SetData();
  // Revives the unit at full health.
  void ResetData();

  bool IsSurvice = true;

 private:
  void DamageShield(double amount);
  void ShowDamage(const DamageResult& dr);
  void Die(int killerId);

  APlayer& SelfPlayer;
};

}  // namespace idle
