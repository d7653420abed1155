/*
 * Declares the dialog for a skill's divine parts and the row that stands for one part. Rows hold
 * only their part's config, while levels live in the shared skillData and are looked up through
 * LevelOf.
 */
#pragma once

#include <cstdint>

#include "profile/ProfileFwd.h"
#include "ui/shell/common/Choices.h"
#include "ui/shell/common/Dialog.h"
#include "ui/shell/common/StrenthAttrItem.h"

namespace idle {

struct OpenDivineEvent;
struct SkillDivineConfig;

// One divine part of a skill.
class Item_Divine : public Node {
 public:
  using Node::Node;

  // Comes before SetContent, which reads the name from Config.
  void Init(const SkillDivineConfig& config);
  void SetContent(std::int64_t level);

  Toggle toggle{this, "toggle"};
  const SkillDivineConfig* Config = nullptr;

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
};

// Raises the divine parts of one skill, or takes them all back for their materials.
class Dialog_Divine : public Dialog {
 public:
  Dialog_Divine(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void Start() override;
  void OnOpenDivine(const OpenDivineEvent& event);

  void Show();
  void ShowItem(const Item_Divine& currentItem);
  // Needs the rows that Start adds, as the index is not checked here.
  const Item_Divine& SelectedItem() const { return items[selectedRow_]; }
  std::int64_t LevelOf(const Item_Divine& item) const;

  void OnClick_Ok();
  void OnClick_Batch();
  void OnClick_Restore();
  void OnPartsChanged();

  Text Txt_Title{this, "Txt_Title"};
  Image Icon{this, "Icon"};
  Choices<Item_Divine> items{this, "Tran_Item_List"};
  StrenthAttrItem AttrItem{this, "AttrItem"};
  Text Txt_Desc{this, "Txt_Desc"};
  Text Txt_Metail{this, "Txt_Metail"};
  Text Txt_Fee{this, "Txt_Fee"};
  Button Btn_Ok{this, "Btn_Ok"};
  Button Btn_Batch{this, "Btn_Batch"};
  Button Btn_Restore{this, "Btn_Restore"};
  // Null until OnOpenDivine has found a skill. LevelOf and ShowItem use it without a test.
  SkillDataPtr skillData;
  // Stays the same when another skill is opened, so the same part remains selected.
  int selectedRow_ = 0;
};

}  // namespace idle
