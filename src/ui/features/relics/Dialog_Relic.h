#pragma once

#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Choices.h"
#include "ui/shell/common/Dialog.h"
#include "ui/shell/common/LevelCell.h"

namespace idle {

struct RelicShowEvent;

using Item_Relic = LevelCell;

// One group of relics: raises the chosen one for copies of its item, and shows the group's bonus.
class Panel_Relic : public Component {
 public:
  Panel_Relic(Node* parent, std::string name);

  // Shows a group, with its first relic chosen.
  void ChangePanel(int id);

 private:
  void OnEnable() override { Show(); }
  void Show();
  void ShowGroupBonus(int activeRelics);
  void SelectItem(int id);
  void OnStrong();

  Choices<Item_Relic> ItemList{this, "ItemList"};
  Text Txt_Title{this, "Txt_Title"};
  AttrRows AttrList{this, "AttrList"};
  Text txt_Fee{this, "txt_Fee"};
  // Its value is 1 while every relic of the group is active.
  Value Txt_Group{this, "Txt_Group"};
  Button Btn_Active{this, "Btn_Active"};
  int Rid = 1;
  int SelectId = 0;
};

// The relics, with a tab for each group.
class Dialog_Relic : public Dialog {
 public:
  Dialog_Relic(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void Awake() override;
  void OnShow(const RelicShowEvent&) { SetActive(true); }
  void ShowPanel(int id) { panel_Relic.ChangePanel(id); }

  Tabs toggles{this, "toggles"};
  Panel_Relic panel_Relic{this, "panel_Relic"};
};

}  // namespace idle
