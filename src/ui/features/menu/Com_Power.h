#pragma once

#include <string>

#include "core/IBattleLife.h"
#include "engine/Widgets.h"

namespace idle {

struct ChangeMapEvent;

// The lock screen: a clock over the running game, until its slider is pushed to the end.
class Com_Power : public Component, public IBattleLife {
 public:
  Com_Power(Node* parent, std::string name);

  void OnBattleStart() override;
  int Order() const override { return WiringOrder::kDialog; }

  void Open();

 private:
  void Update() override;
  void OnChangeMapEvent(const ChangeMapEvent& event);

  idle::Slider Slider{this, "Slider"};
  Text Time{this, "Time"};
  Text Date{this, "Date"};
  Text Map{this, "Map"};
};

}  // namespace idle
