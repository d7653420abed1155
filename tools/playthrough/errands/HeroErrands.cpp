// Strengthening, achievements and rebirth.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "config/ConfigHelper.h"
#include "config/tables/growth/GoalTables.h"
#include "game/GameProcessor.h"
#include "playthrough/Session.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kSlotCount = 10;
constexpr int kRebirthsPerTrack = 10;

std::int64_t StrengthOf(int slot) { return ValueOr(Player().MagicEquipStrength, slot).Data; }

int WeakestSlot() {
  std::array<int, kSlotCount> slots{};
  std::iota(slots.begin(), slots.end(), 1);
  return std::ranges::min(slots, {}, StrengthOf);
}

void Strengthen(Session& session) {
  if (StrengthOf(WeakestSlot()) >= Player().GetStrengthLimit()) return;
  session.GoTo(Page::Forge);
  session.SetToggle("toggle_Slot", true);
  session.SetToggle("toggle_Strengthen", true);
  while (true) {
    const int slot = WeakestSlot();
    const auto before = StrengthOf(slot);
    session.SetToggle(fmt::format("Panel_Strengthen/items/{}/toggle", slot - 1), true);
    if (!session.TryTap("Btn_Strengthen_Batch") || StrengthOf(slot) == before) return;
    session.Used("strengthen");
  }
}

bool IsClaimable(const AchievementConfig& step) {
  return !Player().AchievementData.contains(step.Id) &&
         Player().GetAchievementProgeress(AchievementSourceType{step.Type}) >= step.Condition;
}

void ClaimAchievements(Session& session) {
  if (!AchievementConfigCategory::Instance().Find(IsClaimable)) return;
  session.OpenFeature("Btn_Achievement");
  while (session.TryTap("Btn_Active")) session.Used("achievement");
}

void BeReborn(Session& session) {
  const User& user = Player();
  if (user.MagicLevel.Data < user.GetMaxLevel() || user.Cycle.Data >= ConfigHelper::Cycle_Max)
    return;
  if (!session.OpenFeature("Btn_Cycle")) return;
  session.SetToggle(fmt::format("tracks/{}", user.Cycle.Data / kRebirthsPerTrack), true);
  session.Tap("Btn_Ok");
  session.Used("rebirth");
}

}  // namespace

Errands HeroErrands() {
  return {
      {Strengthen, {"strengthen"}}, {ClaimAchievements, {"achievement"}}, {BeReborn, {"rebirth"}}};
}

}  // namespace idle
