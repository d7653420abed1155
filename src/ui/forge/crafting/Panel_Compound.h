#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "ui/forge/common/ForgePanel.h"
#include "ui/forge/crafting/CraftRow.h"

namespace idle {

struct ChangeCompositeTypeEvent;
struct CompositeConfig;

// One recipe.
class Item_Composite : public CraftRow {
 public:
  Item_Composite(Node* parent, std::string name, const CompositeConfig& config);

  // Counts the inputs again. A recipe of the special pieces' ladder hides while one is absent.
  void Check();

 private:
  bool IsAffordable() const override;
  void Craft(bool asManyAsPossible) override;

  std::int64_t Held(std::size_t input) const;
  std::string InputName(std::size_t input) const;
  bool HidesItself() const;

  const CompositeConfig& Config;
};

// A category in the menu. Choosing it is announced on the global bus.
class Com_CompositeMenu : public Toggle {
 public:
  Com_CompositeMenu(Node* parent, std::string name, const std::string& compositeType);
};

// Turns materials and equipment into other items, by the recipes of one category at a time.
class Panel_Compound : public ForgePanel {
 public:
  using ForgePanel::ForgePanel;

 private:
  void Awake() override;
  void Load() override { ShowCost(); }
  void ShowCost() override;

  void InitComposite();
  void OnChangeCompositeTypeEvent(const ChangeCompositeTypeEvent& event);

  Rows<Com_CompositeMenu> menu{this, "menu"};
  ToggleGroup menuGroup_;
  Rows<Item_Composite> list{this, "list"};
  OrderedMap<std::string, std::vector<const CompositeConfig*>> allCompositeDatas;
};

}  // namespace idle
