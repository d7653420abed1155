// Strengthening, achievements and rebirth.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "config/ConfigHelper.h"
#include "config/tables/growth/GoalTables.h"
#include "game/GameProcessor.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"

namespace idle {
namespace {

// Spends what the hero has earned, through three independent errands that first check the profile
// and open a screen only if there is something to do. Strengthening raises the weakest slot again
// and again, achievements are claimed until the button gives out, and rebirth waits for the
// maximum level.
constexpr int kSlotCount = 10;
constexpr int kRebirthsPerTrack = 10;

std::int64_t StrengthOf(int slot) { return ValueOr(Player().MagicEquipStrength, slot).Data; }

int WeakestSlot() {
  std::array<int, kSlotCount> slots{};
  std::iota(slots.begin(), slots.end(), 1);
  // On a tie the lowest slot number wins.
  return std::ranges::min(slots, {}, StrengthOf);
}

void Strengthen(PlayHour& hour) {
  // If even the weakest slot is at the limit, so are the others.
  if (StrengthOf(WeakestSlot()) >= Player().GetStrengthLimit()) return;
  hour.GoTo(Page::Forge);
  hour.SetToggle("toggle_Slot", true);
  hour.SetToggle("toggle_Strengthen", true);
  while (true) {
    const int slot = WeakestSlot();
    const auto before = StrengthOf(slot);
    hour.SetToggle(fmt::format("Panel_Strengthen/items/{}/toggle", slot - 1), true);
    // A tap that leaves the strength unchanged must end the loop, or the same slot would be chosen
    // forever.
    if (!hour.TryTap("Btn_Strengthen_Batch") || StrengthOf(slot) == before) return;
    hour.Used("strengthen");
  }
}

bool IsClaimable(const AchievementConfig& step) {
  return !Player().AchievementData.contains(step.Id) &&
         Player().GetAchievementProgeress(AchievementSourceType{step.Type}) >= step.Condition;
}

void ClaimAchievements(PlayHour& hour) {
  if (!AchievementConfigCategory::Instance().Find(IsClaimable)) return;
  hour.OpenFeature("Btn_Achievement");
  while (hour.TryTap("Btn_Active")) hour.Used("achievement");
}

void BeReborn(PlayHour& hour) {
  const User& user = Player();
  if (user.MagicLevel.Data < user.GetMaxLevel() || user.Cycle.Data >= ConfigHelper::Cycle_Max)
    return;
  if (!hour.OpenFeature("Btn_Cycle")) return;
  // Ten rebirths share a track: cycle 9 selects track 0 and cycle 10 selects track 1.
  hour.SetToggle(fmt::format("tracks/{}", user.Cycle.Data / kRebirthsPerTrack), true);
  hour.Tap("Btn_Ok");
  hour.Used("rebirth");
}

}  // namespace

Errands HeroErrands() {
  return {
      {Strengthen, {"strengthen"}}, {ClaimAchievements, {"achievement"}}, {BeReborn, {"rebirth"}}};
}

}  // namespace idle
