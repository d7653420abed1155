#pragma once

#include "engine/Widgets.h"
#include "ui/shell/bag/Com_Box.h"

namespace idle {

// The cells of one tab of the bag.
class BagGrid : public Component {
 public:
  BagGrid(Node* parent, std::string name, int tab)
      : Component(parent, std::move(name)), tab_(tab) {}

 private:
  void Start() override;
  void OnEnable() override { BuildBag(); }
  void BuildBag();

  Rows<Com_Box> items{this, "items"};
  int tab_;
};

// The hero among the pieces of the current normal plan and of the special set.
class WornDisplay : public Component {
 public:
  using Component::Component;

  void ShowEquipPanel();

 private:
  void Start() override;
  void OnEnable() override { ShowEquipPanel(); }
  void ShowPortrait();

  Image Portrait{this, "Portrait"};
  Rows<SlotBox> slots{this, "slots"};
};

// The seven plans of a family, under the names that all families share.
class PlanTabs : public Tabs {
 public:
  using Tabs::Tabs;

  // Writes the names and marks the current plan, without notice.
  void InitPlanName(int current);
};

}  // namespace idle
