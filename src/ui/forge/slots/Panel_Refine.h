#pragma once

#include <cstdint>

#include "ui/forge/slots/SlotPanel.h"

namespace idle {

// Raises the refine level of a slot for refine stones. It adds percentages to what is worn there.
class Panel_Refine : public SlotPanel {
 public:
  Panel_Refine(Node* parent, std::string name);

 private:
  void Awake() override;
  std::int64_t LevelOf(int slot) const override;
  void ShowCost() override;
  void ShowAttributes() override;

  void Refine();

  Text Refine_Txt_Fee{this, "Refine_Txt_Fee"};
  Text Txt_Held{this, "Txt_Held"};
  Button Btn_Refine{this, "Btn_Refine"};
};

}  // namespace idle
