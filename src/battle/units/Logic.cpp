/*
 * Carries a unit through damage, healing, death and revival. OnDamage lets a shield absorb the hit
 * first, then lowers the hit points, and at zero tries the life-saving skill before it lets the
 * unit die. IsSurvice is the state that the other steps depend on: Die clears it, ResetData sets
 * it, and damage and healing pass a dead unit by. Changes are announced as events on the unit's
 * own center.
 */
#include "battle/units/Logic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/DamageResult.h"
#include "battle/display/PlayerUI.h"
#include "battle/units/APlayer.h"
#include "core/events/PlayerEvents.h"
#include "core/events/UnitEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

constexpr int kLifeSavingPriority = -1;
constexpr float kCorpseSeconds = 0.75F;

}  // namespace

void Logic::OnDamage(DamageResult& dr) {
  if (!IsSurvice) {
    dr.TakeNothing();
    return;
  }
  const double amount = dr.Damage + dr.ExtendDamage;
  if (SelfPlayer.SP > 0) {
    DamageShield(amount);
    dr.TakeNothing();
    return;
  }

  SelfPlayer.HP = std::max(0.0, SelfPlayer.HP - amount);
  ShowDamage(dr);
  SelfPlayer.EventCenter.Raise(SetPlayerHPEvent{});
  if (SelfPlayer.HP > 0) return;

  // The unit still counts as alive while this skill runs, so OnRestore would take effect at zero
  // hit points.
  if (const auto lifeSaver = SelfPlayer.GetSkillByPriority(kLifeSavingPriority)) {
    lifeSaver->Do();
  } else {
    Die(dr.FromId);
  }
}

void Logic::DamageShield(double amount) {
  const AttributeBonus& store = SelfPlayer.AttributeBonus;
  if (const double firmness = store.GetTotalAttrDouble(AttributeEnum::SpRate); firmness > 0) {
    // Caps what one hit takes from the shield: with SpRate 40 and base hit points of 1000, at most
    // 600.
    amount = std::min(amount, (100 - firmness) * store.GetBaseAttr(AttributeEnum::HP) / 100);
  }
  SelfPlayer.SP = std::max(0.0, SelfPlayer.SP - amount);
  if (SelfPlayer.ShowsCombatText()) {
    SelfPlayer.ShowMsg(MsgType::SP, "-" + StringHelper::FormatNumber(amount));
  }
  SelfPlayer.EventCenter.Raise(SetPlayerHPEvent{});
}

void Logic::ShowDamage(const DamageResult& dr) {
  if (!SelfPlayer.ShowsCombatText() || !Player().ShowMonsterDamage) return;
  std::string text = "-" + StringHelper::FormatNumber(dr.Damage);
  if (dr.ExtendDamage > 0) text += "+" + StringHelper::FormatNumber(dr.ExtendDamage);
  SelfPlayer.ShowMsg(dr.Type, std::move(text));
}

void Logic::Die(int killerId) {
  // Cleared before the event, so listeners already find the unit dead, and a further hit cannot
  // kill it twice.
  IsSurvice = false;
  SelfPlayer.EventCenter.Raise(DeadRewarddEvent{.FromId = killerId, .ToId = SelfPlayer.ID});
  if (SelfPlayer.Camp != PlayerType::Hero && SelfPlayer.Transform) {
    SelfPlayer.Transform->LeaveAfter(kCorpseSeconds);
  }
}

void Logic::OnRestore(double hp) {
  const double maxHp = SelfPlayer.MaxHP();
  if (!SelfPlayer.IsSurvice() || SelfPlayer.HP >= maxHp) return;
  SelfPlayer.HP = std::min(SelfPlayer.HP + hp, maxHp);
  // Shows the full amount of the heal, even when the maximum cut off part of it.
  SelfPlayer.ShowMsg(MsgType::Restore, StringHelper::FormatNumber(hp));
  SelfPlayer.EventCenter.Raise(SetPlayerHPEvent{});
}

void Logic::SetData() {
  SelfPlayer.EventCenter.Raise(SetPlayerNameEvent{.Name = SelfPlayer.Name});
  SelfPlayer.EventCenter.Raise(SetPlayerLevelEvent{.Level = SelfPlayer.Level});
  SelfPlayer.EventCenter.Raise(SetPlayerHPEvent{});
}

void Logic::ResetData() {
  IsSurvice = true;
  // Must precede SetData, whose event makes the display show the hit points.
  SelfPlayer.HP = SelfPlayer.MaxHP();
  SetData();
}

}  // namespace idle
