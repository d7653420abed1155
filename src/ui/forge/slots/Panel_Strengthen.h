#pragma once

#include <cstdint>

#include "ui/forge/slots/SlotPanel.h"

namespace idle {

// Raises the strengthening level of an equipment slot for gold.
class Panel_Strengthen : public SlotPanel {
 public:
  Panel_Strengthen(Node* parent, std::string name);

 private:
  void Awake() override;
  std::int64_t LevelOf(int slot) const override;
  void ShowCost() override;
  void ShowAttributes() override;

  // Buys as many of `mostLevels` as the gold pays for.
  void Strengthen(std::int64_t mostLevels, std::string_view shortText, std::string doneText);

  Text Txt_Fee{this, "Txt_Fee"};
  Button Btn_Strengthen{this, "Btn_Strengthen"};
  Button Btn_Strengthen_Batch{this, "Btn_Strengthen_Batch"};
};

}  // namespace idle
