#pragma once

#include <cstdint>

#include "ui/forge/slots/SlotPanel.h"

namespace idle {

struct EquipReformFeeConfig;

// Raises the reform level of a slot for reform stones and gold, as far as its strengthening allows.
class Panel_Reform : public SlotPanel {
 public:
  Panel_Reform(Node* parent, std::string name);

 private:
  void Awake() override;
  std::int64_t LevelOf(int slot) const override;
  void ShowCost() override;
  void ShowAttributes() override;

  // The band of the next level; null at the cap.
  const EquipReformFeeConfig* BandOnSale() const;
  double GoldFee(const EquipReformFeeConfig& band) const;
  void Reform();

  Text Reform_Txt_Fee{this, "Reform_Txt_Fee"};
  Text Reform_Txt_Fee1{this, "Reform_Txt_Fee1"};
  Node AtCap{this, "AtCap"};
  Button Btn_Reform{this, "Btn_Reform"};
};

}  // namespace idle
