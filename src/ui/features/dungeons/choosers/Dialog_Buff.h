#pragma once

#include "ui/shell/common/Dialog.h"

namespace idle {

struct DefendBuffConfig;
struct DefendBuffSelectEvent;

// One buff on offer.
class Item_Buff : public Node {
 public:
  using Node::Node;

  void SetContent(const DefendBuffConfig& config);

  Toggle toggle{this, "toggle"};
  const DefendBuffConfig* Config = nullptr;

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Des{this, "Txt_Des"};
};

// Offers a few buffs for every ten waves of a defend run, of which the player keeps one. The first
// is marked from the start, and the marked one is taken when the next offer finds it unanswered.
class Dialog_Buff : public Dialog {
 public:
  Dialog_Buff(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnShow(const DefendBuffSelectEvent& event);
  void DrawOffers();
  void SelectBuff() const;
  void OnClick_OK();

  Text Txt_Progress{this, "Txt_Progress"};
  Rows<Item_Buff> ItemList{this, "ItemList"};
  ToggleGroup offerGroup_;
  Button btn_Ok{this, "btn_Ok"};
  int Level = 0;
  // The buff slot on offer; 0 for none.
  int Progress = 0;
};

}  // namespace idle
