#pragma once

#include "engine/Widgets.h"
#include "ui/forge/common/ForgePanel.h"
#include "ui/forge/common/MaterialNeeds.h"
#include "ui/forge/common/WornItems.h"
#include "ui/forge/pieces/RefreshSettings.h"
#include "ui/shell/details/DetailRows.h"

namespace idle {

struct RefershSelectEvent;

// The entries, rune and suit of a piece, or of the candidate that may replace them.
class RefreshAttr : public Node {
 public:
  using Node::Node;

  void Show(const AttrEntries& entries, int runeId, int suitId);

 private:
  Rows<Text> AttrList{this, "AttrList"};
  Item_Rune ItemRune{this, "ItemRune"};
  Item_Suit ItemSuit{this, "ItemSuit"};
};

// Rolls the entries, rune and suit of a worn piece anew. A roll pays for a look at the piece's next
// candidate, which the player keeps or drops; an automatic run rolls until one has what is wanted.
class Panel_Refresh : public ForgePanel {
 public:
  Panel_Refresh(Node* parent, std::string name);

 private:
  // Only a candidate that was paid for is ever up for decision.
  enum class State { Idle, Deciding, Auto };

  void Start() override;
  void Update() override;
  void Load() override;
  void OnSelect(const RefershSelectEvent& event);

  void Show();
  void ShowCost() override;
  void Enter(State state);

  // Pays for a look at the candidate on offer.
  bool DoFrefresh();
  // Shows the candidate now on offer: after a run's drops, the one that the next roll would pay
  // for. A run that ends without a match therefore shows what it refilled, not what it threw away.
  void ShowResult(int saveInterval);
  void RollByHand();
  void Decide(bool keep);
  void StartAuto();
  void RunPass();
  // Counts a result and now and then saves, so that quitting does not undo a bad streak.
  void NoteResult(int saveInterval);

  WornItems<ItemRefresh> items{this, "items"};
  Text Txt_Title{this, "Txt_Title"};
  Text Txt_Hint{this, "Txt_Hint"};
  RefreshAttr AttrOld{this, "AttrOld"};
  RefreshAttr AttrNew{this, "AttrNew"};
  Text txt_Total{this, "txt_Total"};
  Item_Metail_Need cost{this, "cost"};
  Button Btn_Refesh{this, "Btn_Refesh"};
  Button Btn_OK{this, "Btn_OK"};
  Button Btn_Cancle{this, "Btn_Cancle"};
  Button Btn_Setting{this, "Btn_Setting"};
  Button Btn_Auto{this, "Btn_Auto"};
  Button Btn_Auto_Close{this, "Btn_Auto_Close"};
  RefreshSettings Tf_Setting{this, "Tf_Setting"};

  EquipPtr SelectEquip;
  State state_ = State::Idle;
  int AutoCount = 0;      // Passes of this run.
  int AutoTotal = 0;      // Frames since the last pass.
  int RefreshCount = 0;   // Results shown since the app started.
  int AutoSaveCount = 0;  // RefreshCount at the last upload.
};

}  // namespace idle
