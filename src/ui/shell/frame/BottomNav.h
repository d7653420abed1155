#pragma once

#include "core/IBattleLife.h"
#include "core/enums/UiEnums.h"
#include "engine/Widgets.h"

namespace idle {

// The bar that switches between the main pages.
class BottomNav : public Component, public IBattleLife {
 public:
  BottomNav(Node* parent, std::string name);

  void OnBattleStart() override { SetActive(true); }
  int Order() const override { return WiringOrder::kNavigationBar; }

  void ChangePage(ViewPageType page);

 private:
  Button btn_Bag{this, "btn_Bag"};
  Button btn_Battle{this, "btn_Battle"};
  Button btn_Map{this, "btn_Map"};
  Button btn_Tower{this, "btn_Tower"};
  Button btn_Skill{this, "btn_Skill"};
  Button btn_Forge{this, "btn_Forge"};
  // The name of the button that was tapped last, for the view to mark.
  Text Current{this, "Current", "btn_Battle"};
};

}  // namespace idle
