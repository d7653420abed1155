#pragma once

#include "engine/Widgets.h"
#include "profile/ProfileFwd.h"

namespace idle {

// A slot of the skill bar. A tap takes its skill out of the current plan.
class Com_Skill : public Node {
 public:
  Com_Skill(Node* parent, std::string name);

  void SetItem(SkillDataPtr skillData);
  void Clear() { tran_Skill.SetActive(false); }

 private:
  void OnClick_RemoveSkill();

  Node tran_Skill{this, "tran_Skill"};
  Image Icon{&tran_Skill, "Icon"};
  Text tmp_Name{&tran_Skill, "tmp_Name"};
  Button btn_Skill{&tran_Skill, "btn_Skill"};
  SkillDataPtr SkillData;
};

}  // namespace idle
