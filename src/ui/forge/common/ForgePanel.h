#pragma once

#include <string>

#include "engine/Node.h"
#include "ui/shell/common/Redraw.h"

namespace idle {

// The base of the forge's tabs. The tower goes on paying while one is open, so its cost lines
// follow what the player holds.
class ForgePanel : public Component {
 public:
  using Component::Component;

 protected:
  // The fixed gold fee of the operations on a whole plan, and its refusal.
  static constexpr double kBatchFee = 1e17;
  static constexpr const char* kBatchFeeShort = "金币不足10京";

  // Fills the panel, each time it comes on show.
  virtual void Load() = 0;
  // Redraws whatever depends on the player's holdings.
  virtual void ShowCost() = 0;

  // A panel that overrides this calls it first.
  void Start() override;
  // Has ShowCost called for that event, too, while the panel is on show.
  template <class Event>
  void ShowCostOn(EventManager& bus) {
    RedrawOn<Event>(bus, *this, [this] { ShowCost(); });
  }

  // For a worn item whose runes or suits have changed: attributes and skills follow as they do when
  // it is put on.
  static void ApplyOutfit();

 private:
  void OnEnable() final;
};

}  // namespace idle
