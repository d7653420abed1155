#pragma once

#include "items/ItemFwd.h"
#include "ui/shell/common/Dialog.h"
#include "ui/shell/common/ItemBoxes.h"

namespace idle {

struct ShowDetailEvent;

// The OpenType of the gift packs of which a whole stack may be opened at once.
inline constexpr int kOpensWholeStack = 1;

// An ordinary item, such as a material, a book or a pack, with the actions that fit it. Each
// action is a request to the bag page.
class Dialog_Detail : public Dialog {
 public:
  Dialog_Detail(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  // What the count panel confirms.
  enum class Counted { Recovery = 1, Use = 2 };

  void OnShow(const ShowDetailEvent& event);
  void ShowButtons(bool usable);

  void OnUse(int quantity);
  void OnLearnSkill();
  void OnRecovery();
  void Recover(int quantity);
  void OnLose();
  void AskCount(Counted type);
  void OnConfirm();

  Text Txt_Title{this, "Txt_Title"};
  Box_Drop Box{this, "Box"};
  Text Txt_NeedLevel{this, "Txt_NeedLevel"};
  Text Txt_Memo{this, "Txt_Memo"};
  Button Btn_Recovery{this, "Btn_Recovery"};
  Button Btn_Recovery_All{this, "Btn_Recovery_All"};
  Button Btn_Lose{this, "Btn_Lose"};
  Button Btn_Learn{this, "Btn_Learn"};
  Button Btn_Use{this, "Btn_Use"};
  Button Btn_Use_Batch{this, "Btn_Use_Batch"};
  Button Btn_UseAll{this, "Btn_UseAll"};

  Node tf_Count{this, "tf_Count"};
  Text Txt_Action{&tf_Count, "Txt_Action"};
  Text Placeholder{&tf_Count, "Placeholder"};
  InputField if_Count{&tf_Count, "if_Count", InputField::Content::Integer};
  Button Btn_Confirm{&tf_Count, "Btn_Confirm"};
  Button Btn_Cancle{&tf_Count, "Btn_Cancle"};

  BoxItemPtr boxItem;
  Counted Type = Counted::Use;
};

}  // namespace idle
