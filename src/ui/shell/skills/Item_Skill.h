#pragma once

#include "engine/Widgets.h"
#include "skills/SkillFwd.h"
#include "ui/shell/common/Com_Progress.h"

namespace idle {

// A rune or a suit that a skill can have, and how often it is worn. A tap unfolds what it does.
class Item_Skill_Rune : public Node {
 public:
  Item_Skill_Rune(Node* parent, std::string name);

  void SetRune(int runeId, int count);
  void SetSuit(int suitId, int count);

 private:
  void Show(const std::string& name, const std::string& description, int count);
  void OnClick_Show() { Txt_Desc.SetActive(!Txt_Desc.IsActive()); }

  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Count{this, "Txt_Count"};
  Text Txt_Desc{this, "Txt_Desc"};
  Button Btn_Show{this, "Btn_Show"};
};

// The card of a learned skill. A tap puts the skill on the bar.
class Item_Skill : public Node {
 public:
  Item_Skill(Node* parent, std::string name);

  // Shows the skill with what the player's runes, suits and pets add to it.
  void SetItem(const SkillDataPtr& skill);
  // Marks the card if its skill is in the current plan.
  void ShowEquipped();

  // A rune's or suit's name and count as one line.
  static std::string formatText(const std::pair<std::string, int>& pair);

  SkillPanelPtr SkillPanel;

 private:
  void ShowNumbers();
  void ShowDivine();
  void ShowRunesAndSuits();

  void OnPointerClick() const;
  void Click_UpLevel();
  void OnClickDivine() const;

  Button Btn_Equip{this, "Btn_Equip"};
  Node Equipped{this, "Equipped"};
  Image Icon{this, "Icon"};
  Text tmp_Name{this, "tmp_Name"};
  Text tmp_Level{this, "tmp_Level"};
  Text tmp_CD{this, "tmp_CD"};
  Text txt_Dis{this, "txt_Dis"};
  Text tmp_Des{this, "tmp_Des"};
  Com_Progress Exp{this, "Exp", ProgressType::SkillExp};
  Toggle Recovery{this, "Recovery"};
  Button Btn_UpLevel{this, "Btn_UpLevel"};
  Button Btn_Divine{this, "Btn_Divine"};
  Text Txt_Divine{this, "Txt_Divine"};
  Rows<Item_Skill_Rune> rList{this, "Tf_Rune"};
  Rows<Item_Skill_Rune> sList{this, "Tf_Suit"};
};

}  // namespace idle
