#pragma once

#include "ui/features/dungeons/choosers/Chooser.h"

namespace idle {

struct PhantomConfig;

// A phantom, the player's level against it and what beating it has earned. A tap fights it.
class Item_Phantom : public Node {
 public:
  Item_Phantom(Node* parent, std::string name);

  void SetContent(const PhantomConfig& config, int level);

 private:
  void OnClick() const;

  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
  Text Txt_Attr_Current{this, "Txt_Attr_Current"};
  Text Txt_Attr_Rise{this, "Txt_Attr_Rise"};
  Button button{this, "button"};
  int ConfigId = 0;
};

// The chooser of the phantom mode.
class Dialog_Phantom : public Chooser {
 public:
  Dialog_Phantom(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnEnable() override { UpadateItem(); }
  void UpadateItem();

  Rows<Item_Phantom> items{this, "items"};
  Toggle toggle_Auto{this, "toggle_Auto"};
};

}  // namespace idle
