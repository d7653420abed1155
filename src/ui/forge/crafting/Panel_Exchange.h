#pragma once

#include "ui/forge/common/ForgePanel.h"
#include "ui/forge/crafting/CraftRow.h"

namespace idle {

struct ExchangeConfig;

// One offer: any untouched orange exclusive item and a material for the product.
class Item_Exchange : public CraftRow {
 public:
  Item_Exchange(Node* parent, std::string name, const ExchangeConfig& config)
      : CraftRow(parent, std::move(name)), Config(config) {}

  // Counts the inputs again.
  void Check();

 private:
  bool IsAffordable() const override;
  void Craft(bool asManyAsPossible) override;

  const ExchangeConfig& Config;
};

// Trades spare orange exclusive items for the goods of the exchange table.
class Panel_Exchange : public ForgePanel {
 public:
  using ForgePanel::ForgePanel;

 private:
  void Awake() override;
  void Load() override { ShowCost(); }
  void ShowCost() override;

  Rows<Item_Exchange> list{this, "list"};
};

}  // namespace idle
