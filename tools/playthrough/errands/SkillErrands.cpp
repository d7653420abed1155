// Choosing the skills for battle and raising them with pages.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "config/tables/combat/SkillTables.h"
#include "game/GameProcessor.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/Errands.h"
#include "profile/SkillData.h"
#include "profile/User.h"

namespace idle {
namespace {

// The warrior's skills, best first: the lasting bonuses, then the blows that strike many.
constexpr std::array kFavourites{1011, 1006, 1012, 1009, 1002, 1003,
                                 1007, 1001, 1010, 1005, 1008, 1004};
constexpr int kPagesPerLevel = 20;

std::vector<int> WantedSkills() {
  std::vector<int> wanted;
  std::ranges::copy_if(kFavourites, std::back_inserter(wanted),
                       [](int id) { return Player().FindSkill(id) != nullptr; });
  wanted.resize(std::min<std::size_t>(wanted.size(), Player().SkillNumber));
  return wanted;
}

// The page lists the learned skills in the player's order.
std::string CardOf(int skillId) {
  const auto& skills = Player().SkillList;
  const auto place = std::ranges::find(skills, skillId, &SkillData::SkillId);
  return fmt::format("sr_AllSkill/{}", place - skills.begin());
}

void FillTheBar(PlayHour& hour) {
  const std::vector<int> wanted = WantedSkills();
  const std::vector<int>& bar = Player().GetCurrentSkillList();
  if (std::ranges::is_permutation(wanted, bar)) return;
  hour.GoTo(Page::Skills);
  for (auto slot = std::ssize(bar) - 1; slot >= 0; --slot) {
    if (std::ranges::count(wanted, bar[slot]) > 0) continue;
    hour.Tap(fmt::format("tran_EquipSkills/{}/btn_Skill", slot));
  }
  for (const int skillId : wanted) {
    if (std::ranges::count(bar, skillId) == 0) hour.Tap(CardOf(skillId) + "/Btn_Equip");
  }
  hour.Used("skill bar");
}

bool CanRaise(const SkillData& skill) {
  const SkillConfig& row = *skill.SkillConfig;
  return row.UpItemId > 0 && skill.MagicLevel.Data < Player().GetSkillLimit(row) &&
         Player().GetMaterialCount(row.UpItemId) >= kPagesPerLevel;
}

// A level each in turn, so that the pages are shared.
void RaiseSkills(PlayHour& hour) {
  for (bool raised = true; std::exchange(raised, false);) {
    for (const int skillId : WantedSkills()) {
      if (!CanRaise(*Player().FindSkill(skillId))) continue;
      if (!hour.Find("sr_AllSkill")) hour.GoTo(Page::Skills);
      if (!hour.TryTap(CardOf(skillId) + "/Btn_UpLevel")) continue;
      hour.Used("skill pages");
      raised = true;
    }
  }
}

}  // namespace

Errands SkillErrands() { return {{FillTheBar, {"skill bar"}}, {RaiseSkills, {"skill pages"}}}; }

}  // namespace idle
