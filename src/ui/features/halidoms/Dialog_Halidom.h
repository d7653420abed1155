#pragma once

#include <cstdint>

#include "ui/shell/common/Dialog.h"

namespace idle {

class Cost;
struct HalidomConfig;

// One halidom. A tap raises it: up to the limit for copies of its item or, once it is active, for
// dust; past the limit for twice the dust.
class Item_Halidom : public Node {
 public:
  Item_Halidom(Node* parent, std::string name);

  void SetContent(const HalidomConfig& config);

  Signal<> OnRaised;

 private:
  void Show(std::int64_t level);
  std::string FeeText(std::int64_t level) const;

  void OnClick();
  void RaiseWithinLimit(std::int64_t level);
  void Raise(const Cost& cost, std::string_view shortText, std::string doneText);

  Button button{this, "button"};
  Text Txt_Name{this, "Txt_Name"};
  Value Txt_Level{this, "Txt_Level"};
  Text Txt_Attr_Current{this, "Txt_Attr_Current"};
  Text Txt_Attr_Rise{this, "Txt_Attr_Rise"};
  Text Txt_Fee{this, "Txt_Fee"};
  const HalidomConfig* Config = nullptr;
};

// The halidoms, a stage at a time, and the reset that turns their highest levels back into dust.
class Dialog_Halidom : public Dialog {
 public:
  Dialog_Halidom(Node* parent, std::string name);

  void ChangePanel(int index);

 private:
  void Awake() override;
  void OnEnable() override { Show(); }
  void Show();

  void OnClickReset();
  void Reset();

  Tabs toggleStageList{this, "toggleStageList"};
  Rows<Item_Halidom> items{this, "items"};
  Text Txt_Limit{this, "Txt_Limit"};
  Text Txt_Dust{this, "Txt_Dust"};
  Button btn_Reset{this, "btn_Reset"};
  int SelectStage = 1;
};

}  // namespace idle
