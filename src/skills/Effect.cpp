/*
 * Runs one effect layer against its unit. Do gathers frame time and, once a full interval has
 * built up, grants an attribute value, deals damage or healing, or shows a message, depending on
 * the row's type. What was granted is remembered in granted_, which Reapply writes again and
 * Withdraw takes back. Attribute values are keyed by UID, one for each layer, while a maximum-HP
 * bonus is keyed by FromId and shared by the stack in the unit's EffectMap.
 */
#include "skills/Effect.h"

#include <algorithm>

#include "battle/DamageResult.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"

namespace idle {
namespace {

// Values of `SourceAttr` that name no attribute, with EffectData::kFromHit. Anything lower makes
// the percent a flat size.
constexpr int kFromCurrentHp = 0;
constexpr int kFromHit = EffectData::kFromHit;

}  // namespace

// The UID adds the layer to the source id, so the layers of one stack write separate attribute
// entries: source 400220 with layer 2 gives 400222.
Effect::Effect(APlayer& unit, const EffectData& effectData, double damage, std::int64_t rolePercent,
               int layer)
    : SelfPlayer(&unit),
      Data(effectData),
      FromId(effectData.FromId),
      Damage(damage),
      RolePercent(rolePercent),
      UID(layer + effectData.FromId),
      Duration(effectData.Duration),
      Layer(layer) {}

void Effect::Do(float seconds) {
  if (!Active) return;
  TotalTime += seconds;
  RunTime += seconds;
  if (RunTime < Interval) return;

  // Time beyond the interval is dropped from RunTime, not carried over, but it stays in TotalTime.
  RunTime = 0;
  ++RunCount;
  // With steps of exactly 1 second, a duration of 3 ends on the fourth run, where an attribute
  // granted on the first is withdrawn. A duration of 0 ends on the first.
  if (TotalTime > static_cast<float>(Duration)) Active = false;

  switch (Data.Type()) {
    case EffectType::Attr:
      ChangeAttr();
      break;
    case EffectType::HP:
      DamageAndRestore();
      break;
    case EffectType::Pause:
      SelfPlayer->ShowMsg(MsgType::Other, Data.Config->Name);
      break;
    case EffectType::IgnorePause:
      break;
  }
}

void Effect::Clear() {
  Active = false;
  Withdraw();
}

void Effect::Reapply() {
  if (!granted_) return;
  // The unit's hit points already count a maximum-HP bonus in, so they are not scaled again.
  SelfPlayer->AttributeBonus.SetAttr(static_cast<AttributeEnum>(Data.Config->TargetAttr),
                                     ChangesMaxHp() ? FromId : UID, *granted_);
}

double Effect::CalBaseValue() const {
  const EffectConfig& row = *Data.Config;
  double percent = Data.Percent;
  if (row.ExpertRise > 0) {
    // The fraction is dropped before the rise is added: 15 with a RolePercent of 250 adds 37, not
    // 37.5.
    const std::int64_t wholeRise = row.ExpertRise * RolePercent / 100;
    percent += static_cast<double>(wholeRise);
  }

  if (row.SourceAttr == kFromCurrentHp) return percent * SelfPlayer->HP / 100;
  // The percent plays no part here; the size is the Damage given at construction.
  if (row.SourceAttr == kFromHit) return Damage;
  if (row.SourceAttr < kFromHit) return percent;
  const auto source = static_cast<AttributeEnum>(row.SourceAttr);
  return percent * static_cast<double>(SelfPlayer->AttributeBonus.GetTotalAttr(source)) / 100;
}

void Effect::ChangeAttr() {
  // A one-shot ends on the run that grants its value, and keeps it.
  if (!Active && !IsOneShot()) {
    Withdraw();
    return;
  }
  if (RunCount > 1) return;

  granted_ = CalBaseValue() * Data.Config->CalType;
  if (ChangesMaxHp()) {
    SelfPlayer->ChangeMaxHp(FromId, *granted_);
  } else {
    Reapply();
  }
}

void Effect::DamageAndRestore() {
  const double amount = CalBaseValue();
  if (Data.Config->CalType > 0) {
    SelfPlayer->OnRestore(0, amount);
  } else {
    DamageResult tick = DamageResult::From(0, amount, MsgType::Damage, RoleType::All);
    SelfPlayer->OnHit(tick);
  }
}

void Effect::Withdraw() {
  if (!granted_) return;
  // Reset before the stack is searched, or this layer could count itself as a holder and keep the
  // bonus alive.
  granted_.reset();

  if (!ChangesMaxHp()) {
    SelfPlayer->AttributeBonus.SetAttr(static_cast<AttributeEnum>(Data.Config->TargetAttr), UID, 0);
  } else if (!AnotherLayerHoldsMaxHp()) {
    SelfPlayer->ChangeMaxHp(FromId, 0);
  }
}

bool Effect::IsOneShot() const { return Duration < 1; }

bool Effect::ChangesMaxHp() const {
  return Data.Config->TargetAttr == static_cast<int>(AttributeEnum::PanelHp);
}

// The layers of a stack share one maximum-HP bonus, which lasts as long as any of them.
bool Effect::AnotherLayerHoldsMaxHp() const {
  const auto stack = SelfPlayer->EffectMap.find(FromId);
  return stack != SelfPlayer->EffectMap.end() &&
         std::ranges::any_of(stack->second, [](const EffectPtr& layer) {
           return layer->granted_ && layer->ChangesMaxHp();
         });
}

}  // namespace idle
