#pragma once

#include <string>

#include "engine/Widgets.h"

namespace idle {

// The bag page's buttons to the growth features, and the dialogs that only they open.
class FeatureButtons : public Node {
 public:
  FeatureButtons(Node* parent, std::string name);

  // Hides the buttons of the features that the player has not reached.
  void ShowUnlocked();

 private:
  Button Btn_Attr{this, "Btn_Attr"};
  Button Btn_Achievement{this, "Btn_Achievement"};
  Button Btn_Cycle{this, "Btn_Cycle"};
  Button btn_SoulRing{this, "btn_SoulRing"};
  Button btn_Wing{this, "btn_Wing"};
  Button btn_Exclusive{this, "btn_Exclusive"};
  Button btn_Card{this, "btn_Card"};
  Button btn_Fashion{this, "btn_Fashion"};
  Button btn_Halidom{this, "btn_Halidom"};
  Button btn_Artifact{this, "btn_Artifact"};
  Button btn_Ring{this, "btn_Ring"};
  Button btn_Pill{this, "btn_Pill"};
  Button btn_Talent{this, "btn_Talent"};
  Button btn_Pet{this, "btn_Pet"};
  Button btn_Equip_Golden{this, "btn_Equip_Golden"};
  Button btn_Equip_Dark_Gold{this, "btn_Equip_Dark_Gold"};
  Button btn_Equip_Hundun{this, "btn_Equip_Hundun"};
  Button btn_Relic{this, "btn_Relic"};
};

}  // namespace idle
