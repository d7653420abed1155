/*
 * Gives the hero of this mode standard numbers in place of the player's own. The power is reduced
 * to a scale once, at construction, and SetAttr turns that into one base value from which hit
 * points, attacks and defence are derived.
 */
#include "battle/units/HeroMyth.h"

#include <algorithm>
#include <cmath>

#include "battle/units/Inheritance.h"
#include "core/Numeric.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

using Attr = AttributeEnum;

constexpr double kPlainMagnitude = 9;
constexpr double kPlainAttack = 10000;
constexpr double kRisePerScale = 0.05;
constexpr double kHpPerAttack = 150;
constexpr double kDefencePerAttack = 10;
constexpr double kSpeedShare = 0.5;

// A power of 1e12 gives 3. The lower bound of 1 keeps the logarithm defined, so a power of 0 gives
// -9.
int ScaleOf(double power) {
  return Saturate<int>(std::log10(std::max(power, 1.0)) - kPlainMagnitude);
}

}  // namespace

HeroMyth::HeroMyth()
    : Hero(RuleType::Myth, Bare{}), Scale(ScaleOf(Player().AttributeBonus.GetPower())) {
  SetAttr(Player());
  SetSkill(Player(), Passives::Physique);
  Enter(MaxHP());
}

void HeroMyth::SetAttr(const User& user) {
  const Inheritance heir(user.AttributeBonus, AttributeBonus);
  SetAttackSpeed(Saturate<int>(heir.Whole(Attr::Speed)));
  SetMoveSpeed(Saturate<int>(heir.Whole(Attr::MoveSpeed)));

  // Scale 3 gives 11500, and scale -9 still gives 5500, so the base stays positive.
  const double base = (Scale * kRisePerScale + 1) * kPlainAttack;
  const auto factor = [&heir](Attr myth) { return heir.Whole(myth) / 100 + 1; };
  heir.Set(Attr::HP, base * kHpPerAttack * factor(Attr::MythHp));
  heir.Set(Attr::PhyAtt, base * factor(Attr::MythAttr));
  heir.Set(Attr::MagicAtt, base);
  heir.Set(Attr::SpiritAtt, base);
  heir.Set(Attr::Def, base * kDefencePerAttack * factor(Attr::MythDef));
  // Only the stored attribute is halved; the delays above use the full speed.
  heir.TakeTotals({Attr::Speed}, kSpeedShare);
}

}  // namespace idle
