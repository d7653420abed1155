/*
 * Draws one slot of the skill bar and, on a tap, removes its skill from the player's current plan
 * and raises SkillDownEvent.
 */
#include "ui/shell/skills/Com_Skill.h"

#include <algorithm>

#include "config/tables/combat/SkillTables.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/skills/SkillLook.h"

namespace idle {

Com_Skill::Com_Skill(Node* parent, std::string name) : Node(parent, std::move(name)) {
  btn_Skill.OnClick.Add([this] { OnClick_RemoveSkill(); });
}

void Com_Skill::SetItem(SkillDataPtr skillData) {
  SkillData = std::move(skillData);
  tmp_Name.SetText(InTwoLines(SkillData->SkillConfig->Name));
  Icon.SetSprite(SkillLook::Picture(*SkillData->SkillConfig));
  tran_Skill.SetActive(true);
}

void Com_Skill::OnClick_RemoveSkill() {
  // A cleared slot still remembers its last skill, which may now sit in another slot.
  if (!SkillData || !tran_Skill.IsActive()) return;
  // The slot is hidden before the event goes out: a listener that redraws the bar may fill this
  // slot again, and hiding it afterwards would blank the new skill. SkillData stays set, so its id
  // can still be read below.
  Clear();
  std::vector<int>& ids = Player().GetCurrentSkillList();
  if (const auto id = std::ranges::find(ids, SkillData->SkillId); id != ids.end()) ids.erase(id);
  Player().EventCenter.Raise(SkillDownEvent{});
}

}  // namespace idle
