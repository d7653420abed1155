/*
 * Builds auras from their config rows and lets them act on a whole side. The factory picks the
 * kind, and Do walks the units, telling friend from foe by the owner's GroupId. Both acting kinds
 * take their amount from Strength, which reads the owner's attacks at each call, so an aura
 * follows its owner's changes.
 */
#include "battle/units/Auras.h"

#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"
#include "config/tables/growth/SoulTables.h"

namespace idle {
namespace {

constexpr int kAttackAura = 3;
constexpr int kRestoreAura = 4;

}  // namespace

AAuras::AAuras(APlayer& player, const AurasAttrConfig& config)
    : SelfPlayer(&player), Config(config) {}

void AAuras::SetParent(APlayer& player) { SelfPlayer = &player; }

double AAuras::Strength() const {
  double attack = 0;
  for (const RoleType role : {RoleType::Warrior, RoleType::Mage, RoleType::Warlock}) {
    attack += SelfPlayer->GetRoleAttack(static_cast<int>(role), true);
  }
  // AttrValue is a percent: attacks of 100, 200 and 300 with a value of 5 give 30.
  return attack * Config.AttrValue / 100;
}

void Auras_Attack::Do() {
  const double strength = Strength();
  for (APlayer* unit : Units().GetAllPlayers(false)) {
    if (unit->GroupId == SelfPlayer->GroupId) continue;
    // A hit of its own for each unit, since a unit may cap the hit it takes.
    DamageResult hit = DamageResult::From(0, strength, MsgType::Damage, RoleType::All);
    unit->OnHit(hit);
  }
}

void Auras_Restore::Do() {
  const double heal = Strength();
  for (APlayer* unit : Units().GetAllPlayers(false)) {
    if (unit->GroupId == SelfPlayer->GroupId) unit->OnRestore(0, heal);
  }
}

std::unique_ptr<AAuras> AurasFactory::BuildAuras(APlayer& player, int atid,
                                                 std::int64_t /*level*/) {
  const AurasAttrConfig& config = AurasAttrConfigCategory::Instance().Get(atid);
  if (config.Type == kAttackAura) return std::make_unique<Auras_Attack>(player, config);
  if (config.Type == kRestoreAura) return std::make_unique<Auras_Restore>(player, config);
  // A row of another type still yields an object, whose Do is empty, so callers need no null
  // check.
  return std::make_unique<Auras_Base>(player, config);
}

}  // namespace idle
