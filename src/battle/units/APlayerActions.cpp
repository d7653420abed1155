// What a unit does when its turn comes: targets, steps, skills and timed effects.

#include <algorithm>
#include <memory>

#include "battle/PlayerManager.h"
#include "battle/grid/MapData.h"
#include "battle/units/APlayer.h"
#include "battle/units/SkillLoadout.h"
#include "config/tables/combat/SkillTables.h"
#include "core/Lists.h"
#include "skills/Effect.h"
#include "skills/SkillEnums.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

constexpr float kIdleSeconds = 1;
constexpr float kShortestDelay = 0.2F;
constexpr int kOrdinaryPriority = 0;
// The least row priority a skill needs to be cast while a pause effect holds the unit.
constexpr int kThroughHoldPriority = 200;
// One use weighs as much as 1000 points of Priority. A skill with Priority 300 that was used once
// has turn 1300, so one with Priority 500 and no use goes first.
constexpr std::int64_t kTurnPerUse = 1000;
constexpr std::size_t kEnemiesTried = 3;

// A percent of -100 has no delay of its own, and shares the floor with those below it.
float DelayOf(int percent) {
  // At -100 the division below would be by zero, and beneath that the delay would turn negative.
  // Elsewhere 0 gives 1 second, 100 gives 0.5 and -50 gives 2; from 400 up the floor of 0.2 holds.
  if (percent <= -100) return kShortestDelay;
  return std::max(100.0F / (static_cast<float>(percent) + 100), kShortestDelay);
}

bool CanTarget(const APlayer& self, const APlayer& other) {
  return other.GroupId != self.GroupId && other.IsSurvice() && !other.IsHide;
}

bool HoldsActive(const std::vector<EffectPtr>& stack, EffectType type) {
  return std::ranges::any_of(stack, [type](const EffectPtr& effect) {
    return effect->Active && effect->Data.Type() == type;
  });
}

}  // namespace

float APlayer::DoEvent() {
  // Counted for a dead unit too, because HalfLife measures the wait for revival by it. After a
  // second death in round 10, the unit may rise once this reaches 13.
  ++RoundCounter;
  if (!IsSurvice()) return kIdleSeconds;
  // Skills that work through a pause get the first chance every turn, paused or not. A result of 0
  // means that none was cast, so the turn goes on.
  if (const float delay = AttackIgnorePause(); delay > 0) return delay;
  // A paused unit does nothing, but looks again after the shorter of its two delays.
  if (GetIsPause()) return std::min(AttckSpeed, MoveSpeed);
  return AttackLogic();
}

float APlayer::AttackIgnorePause() { return CastReadySkill(kThroughHoldPriority) ? AttckSpeed : 0; }

float APlayer::AttackLogic() {
  if (CalcEnemy() != nullptr && CastReadySkill(kOrdinaryPriority)) return AttckSpeed;
  // A skill that cannot reach the kept target may reach a nearer one.
  SetEnemy(FindNearestEnemy());
  // Without an enemy no skill is asked for, and the unit waits one attack delay before it searches
  // again.
  if (Enemy() == nullptr || CastReadySkill(kOrdinaryPriority)) return AttckSpeed;
  return MoveToEnemy();
}

bool APlayer::CastReadySkill(int priority) {
  const SkillStatePtr skill = GetSkill(priority);
  if (skill) skill->Do();
  return skill != nullptr;
}

float APlayer::MoveToEnemy() {
  // A blocked way to the nearest enemy does not stop the unit: it tries the next nearest, and
  // idles only when no first step is free.
  for (const APlayer* enemy : FindNearestEnemys()) {
    if (StepToward(*enemy)) return MoveSpeed;
  }
  return kIdleSeconds;
}

bool APlayer::StepToward(const APlayer& target) {
  // The type needs its qualified name here, since the member of the same name hides it.
  const idle::Cell step = CurrentMap().GetPath(Cell, target.Cell);
  if (!Units().IsCellCanMove(step)) return false;
  Move(step);
  return true;
}

void APlayer::SetAttackSpeed(int percent) { AttckSpeed = DelayOf(percent); }

void APlayer::SetMoveSpeed(int percent) { MoveSpeed = DelayOf(percent); }

APlayer* APlayer::Enemy() const { return enemy_.Get(); }

void APlayer::SetEnemy(APlayer* enemy) { enemy_ = enemy; }

APlayer* APlayer::CalcEnemy() {
  // A target that hid or died is dropped before anyone uses it, so callers get either null or a
  // unit that can still be fought.
  if (enemy_ && (enemy_->IsHide || !enemy_->IsSurvice())) ClearEnemy();
  return Enemy();
}

APlayer* APlayer::FindNearestEnemy() const {
  APlayer* nearest = nullptr;
  for (const auto& other : Units().All()) {
    if (!CanTarget(*this, *other)) continue;
    // The strict comparison keeps the unit listed first when two are equally far.
    if (nearest == nullptr || Distance(Cell, other->Cell) < Distance(Cell, nearest->Cell)) {
      nearest = other.get();
    }
  }
  return nearest;
}

std::vector<APlayer*> APlayer::FindNearestEnemys() const {
  const auto steps = [this](const APlayer* other) { return Distance(Cell, other->Cell); };
  std::vector<APlayer*> nearest;
  nearest.reserve(kEnemiesTried + 1);
  for (const auto& other : Units().All()) {
    if (!CanTarget(*this, *other)) continue;
    // Keeps the list sorted by distance, with ties in the order of the unit list. Distances 5, 2,
    // 4, 3 grow into 2, 3, 4, 5, and then the 5 is dropped. That brief fourth entry is why one
    // more place is reserved.
    nearest.insert(std::ranges::upper_bound(nearest, steps(other.get()), {}, steps), other.get());
    if (nearest.size() > kEnemiesTried) nearest.pop_back();
  }
  return nearest;
}

// Picks the ready skill with the lowest turn among those whose row priority is at least the given
// one. The result already counts as used, so a caller should cast it. Rows with a negative
// priority are passed over for both priorities used here; Logic asks for its life-saving skill
// through GetSkillByPriority.
SkillStatePtr APlayer::GetSkill(int priority) {
  // A skill waits behind every skill that was used less often, so they take turns.
  const auto turn = [](const SkillState& state) {
    return state.Priority + state.UserCount * kTurnPerUse;
  };
  SkillStatePtr next;
  SkillStatePtr basicAttack;
  for (const SkillStatePtr& state : SelectSkillList) {
    const SkillPanel& panel = *state->SkillPanel;
    if (panel.SkillId == kBasicAttackId) {
      if (!basicAttack) basicAttack = state;
    } else if (panel.Config().Priority >= priority && (!next || turn(*state) < turn(*next)) &&
               state->IsCanUse()) {
      next = state;
    }
  }
  if (next) {
    ++next->UserCount;
    return next;
  }
  // The basic attack is the last resort of an ordinary turn. It is not offered at the higher
  // priority, so a paused unit cannot fall back on it, and its uses are not counted.
  const bool fallsBack = priority == kOrdinaryPriority && basicAttack && basicAttack->IsCanUse();
  return fallsBack ? basicAttack : nullptr;
}

SkillStatePtr APlayer::GetSkillByPriority(int priority) {
  // Looks for an exact match and considers the first one only. If that is not ready, the answer is
  // null even when a later skill has the same priority.
  const auto found = std::ranges::find(SelectSkillList, priority, [](const SkillStatePtr& state) {
    return state->SkillPanel->Config().Priority;
  });
  if (found == SelectSkillList.end() || !(*found)->IsCanUse()) return nullptr;
  ++(*found)->UserCount;
  return *found;
}

void APlayer::DoCD(float seconds) {
  for (const SkillStatePtr& state : SelectSkillList) state->RunCD(seconds);
  for (OrbState& orb : OrbList) orb.RunCD(seconds);
}

void APlayer::SetSkillAfter() {
  // The zero must be written while ss2012 still names the old skill. Once it is cleared,
  // WriteStacks does nothing, and the old bonus would stay if the new list lacks this skill.
  state2012Count = 0;
  WriteStacks();
  ss2012 = nullptr;
  for (const SkillStatePtr& state : SelectSkillList) {
    if (state->SkillPanel->SkillId == SkillIds::kGrowth) ss2012 = state;
  }
}

void APlayer::SkillAfter() {
  if (!ss2012) return;
  const SkillPanel& panel = *ss2012->SkillPanel;
  // With EnemyMax 2 and Duration 10, five calls reach the limit; later calls only write the same
  // totals again.
  if (state2012Count < panel.Duration) state2012Count += panel.EnemyMax;
  WriteStacks();
}

void APlayer::WriteStacks() {
  if (!ss2012) return;
  const SkillPanel& panel = *ss2012->SkillPanel;
  AttributeBonus.SetSkillAttr(AttributeEnum::MulAttrMagic, SkillIds::kGrowth,
                              panel.Percent * state2012Count);
  AttributeBonus.SetSkillAttr(AttributeEnum::MulHp, SkillIds::kGrowth,
                              panel.Damage * state2012Count);
}

void APlayer::AddEffect(APlayer& /*attacher*/, const EffectData& data, double damage,
                        std::int64_t rolePercent) {
  // Leaves one place for the new effect: with Max 3, old ones go until two are left. A Max below 1
  // counts as 1.
  const auto room = static_cast<std::size_t>(std::max(data.Max, 1) - 1);
  while (EffectMap[data.FromId].size() > room) {
    auto& stack = EffectMap[data.FromId];
    // This copy keeps the effect alive after it has left the stack, so that it can still be
    // cleared.
    const EffectPtr oldest = stack.front();
    stack.erase(stack.begin());
    oldest->Clear();
  }

  auto& stack = EffectMap[data.FromId];
  // Layers go round: with Max 3 they run 0, 1, 2, 0. With a Max of 0 the loop above has emptied
  // the stack, so the remainder is not computed.
  const int layer = stack.empty() ? 0 : (stack.back()->Layer + 1) % data.Max;
  const auto effect = std::make_shared<Effect>(*this, data, damage, rolePercent, layer);
  stack.push_back(effect);
  // This run type acts at once, for one full interval, instead of waiting for DoEffect.
  if (data.Config->RunType == 0) effect->Do(Effect::Interval);
}

void APlayer::RunEffect(APlayer& /*attacher*/, const EffectData& data, double damage,
                        std::int64_t rolePercent) {
  // The effect is never stored in EffectMap, so it acts for a single interval and is gone.
  Effect(*this, data, damage, rolePercent, 0).Do(Effect::Interval);
}

void APlayer::DoEffect(float seconds) {
  if (!IsSurvice()) return;
  // A lethal tick can cast the life-saving skill, which adds effects of its own.
  std::vector<EffectPtr> running;
  for (const auto& [source, stack] : EffectMap) Append(running, stack);
  for (const EffectPtr& effect : running) {
    effect->Do(seconds);
    // Removal is by value, so nothing happens if AddEffect has already pushed this effect out of
    // its stack during the loop.
    if (!effect->Active) std::erase(EffectMap[effect->FromId], effect);
  }
}

bool APlayer::GetIsPause() const {
  for (const auto& [source, stack] : EffectMap) {
    if (HoldsActive(stack, EffectType::IgnorePause)) return false;
    if (HoldsActive(stack, EffectType::Pause)) return true;
  }
  return false;
}

void APlayer::RestoreBattleBonuses() {
  // Called after the attribute store was replaced. The growth stacks and the running effects write
  // their shares again from their own state, which the replacement did not touch.
  WriteStacks();
  for (const auto& [source, stack] : EffectMap) {
    for (const EffectPtr& effect : stack) effect->Reapply();
  }
}

}  // namespace idle
