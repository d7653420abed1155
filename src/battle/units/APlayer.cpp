// A unit's making, life and floating texts. Its actions are in APlayerActions.cpp.

#include "battle/units/APlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/DamageHelper.h"
#include "battle/display/PlayerUI.h"
#include "battle/grid/MapData.h"
#include "core/events/UnitEvents.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

namespace {

// Two 64-bit draws, each padded to 16 hex digits, make 32 characters. The first is drawn in its
// own statement because the order in which arguments are evaluated is not fixed.
std::string NewUuid() {
  RandomSource& random = Engine::Get().Random();
  const std::uint64_t high = random.NextBits();
  return fmt::format("{0:016x}{1:016x}", high, random.NextBits());
}

}  // namespace

APlayer::APlayer(PlayerType camp, int groupId, idle::RuleType ruleType)
    : UUID(NewUuid()), Camp(camp), GroupId(groupId), RuleType(ruleType) {}

// Also removes the model of a unit that is let go without OnDestroy.
APlayer::~APlayer() {
  if (Transform) Transform->Destroy();
}

void APlayer::Load() {
  PlayerUI& model = Game().PlayerRoot->Add<PlayerUI>("Model");
  model.SetParent(*this);
  Transform = &model;
}

// Runs inside a kind's constructor, so the virtual Load resolves to that kind's version and not to
// one of a class derived from it. The hit points come first so that the display can read them.
void APlayer::Enter(double hp) {
  HP = hp;
  Load();
  Logic.SetData();
}

void APlayer::OnDestroy() {
  Logic.IsSurvice = false;
  EventCenter.RemoveAllListeners();
  if (Transform) Transform->Destroy();
}

double APlayer::MaxHP() const { return AttributeBonus.GetTotalAttrDouble(AttributeEnum::HP); }

void APlayer::OnHit(DamageResult& dr) { Logic.OnDamage(dr); }

void APlayer::OnRestore(int /*fromId*/, double hp) {
  // Enemies under this rule never heal, not even through AutoRestore.
  if (Camp == PlayerType::Enemy && RuleType == idle::RuleType::Infinite) return;
  Logic.OnRestore(hp);
}

void APlayer::AutoRestore() {
  const auto whole = [this](AttributeEnum type) {
    return static_cast<double>(AttributeBonus.GetTotalAttr(type));
  };
  // With 50 flat, 2 percent and a maximum of 1000: 50 + 1000 / 100 * 2 = 70.
  const double amount =
      whole(AttributeEnum::RestoreHp) + MaxHP() / 100 * whole(AttributeEnum::RestoreHpPercent);
  if (amount > 0) OnRestore(0, amount);
}

void APlayer::ChangeMaxHp(int fromId, double total) {
  // Read before the attribute changes, since the share is taken of the old maximum: 300 of 600
  // becomes 450 of 900. An old maximum of 0 leaves HP as it is.
  const double before = MaxHP();
  AttributeBonus.SetAttr(AttributeEnum::PanelHp, fromId, total);
  if (before > 0) HP = HP / before * MaxHP();
  EventCenter.Raise(SetPlayerHPEvent{});
}

void APlayer::Move(idle::Cell cell) {
  // Not graphic, or the model would jump to the cell instead of walking there.
  SetPosition(cell, false);
  if (Transform) Transform->WalkTo(MapData::GetWorldPosition(Cell), MoveSpeed);
}

void APlayer::SetPosition(idle::Cell position, bool isGraphic) {
  Cell = {position.x, position.y};
  if (isGraphic && Transform) Transform->StandAt(MapData::GetWorldPosition(Cell));
}

void APlayer::HideFor(float seconds) {
  IsHide = true;
  // With 5 seconds left, a spell of 3 changes nothing and one of 8 extends it to 8.
  hiddenFor_ = std::max(hiddenFor_.value_or(0), seconds);
  EventCenter.Raise(ShowHideEvent{.IsHide = true});
}

void APlayer::RunStealth(float seconds) {
  // Without a deadline IsHide is left alone, and the end of stealth is announced only once.
  if (!hiddenFor_) return;
  *hiddenFor_ -= seconds;
  if (*hiddenFor_ > 0) return;
  hiddenFor_.reset();
  IsHide = false;
  EventCenter.Raise(ShowHideEvent{.IsHide = false});
}

double APlayer::GetRoleAttack(int role, bool haveBuff) const {
  return DamageHelper::GetRoleAttack(AttributeBonus, role, haveBuff);
}

std::int64_t APlayer::GetRolePercent(int role) const {
  return DamageHelper::GetRolePercent(AttributeBonus, role);
}

std::int64_t APlayer::GetRoleDamage(int role) const {
  return DamageHelper::GetRoleDamage(AttributeBonus, role);
}

void APlayer::ShowMsg(MsgType type, std::string content) {
  EventCenter.Raise(ShowMsgEvent{.Type = type, .Content = std::move(content)});
}

void APlayer::ShowMiss() {
  if (ShowsCombatText()) ShowMsg(MsgType::Miss, "MISS");
}

void APlayer::ShowMiss2() {
  if (ShowsCombatText()) ShowMsg(MsgType::Miss, "二次闪避");
}

bool APlayer::ShowsCombatText() const {
  return Camp == PlayerType::Enemy ? Player().ShowMonsterDamage : Player().ShowPlayerEffect;
}

}  // namespace idle
