#pragma once

#include "engine/Widgets.h"

namespace idle {

// How a pop-up panel is closed: by a tap outside it, by its own button, or by itself.
enum class TouchIgnoreType { HideWithTouchEmpty = 0, HideWithCloseBtn = 1, HideWithAuto = 2 };

// Marks its parent as a pop-up panel. The panel's view lays the button "TouchIgnore" over all that
// lies outside the panel (a kit Dialog does so with `outsideWidget: "TouchIgnore"`).
class TouchElement {
 public:
  explicit TouchElement(Node* panel, TouchIgnoreType type = TouchIgnoreType::HideWithTouchEmpty)
      : type_(type), TouchIgnore(panel, "TouchIgnore") {
    // A panel that closes by itself lets taps through.
    TouchIgnore.SetInteractable(type != TouchIgnoreType::HideWithAuto);
    TouchIgnore.OnClick.Add([this, panel] {
      if (TouchType() == TouchIgnoreType::HideWithTouchEmpty) panel->SetActive(false);
    });
  }

  TouchIgnoreType TouchType() const { return type_; }

 private:
  TouchIgnoreType type_;
  Button TouchIgnore;
};

}  // namespace idle
