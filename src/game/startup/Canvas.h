#pragma once

#include <string>

#include "engine/Node.h"

namespace idle {

// The layers of the interface, in the order their windows are loaded.
enum class UILayer { Top = 0, Center = 1, Bottom = 2 };

// Works out whether the interface is scaled to the screen's width or to its height.
class ScreenSizeSetting : public Component {
 public:
  using Component::Component;

  // 1 to match the height, 0 to match the width.
  double Match() const { return match_; }

 private:
  void Start() override;

  double match_ = 1;
};

// The root of the interface: Canvas/UIRoot/{Bottom, Center, Top}, drawn in that order.
class Canvas : public Node {
 public:
  Canvas(Node* parent, std::string name);

  // The canvas of the running engine, made on first use.
  static Canvas& Get();

  Node& Layer(UILayer layer);

  ScreenSizeSetting ScreenSize{this, "ScreenSizeSetting"};

 private:
  Node uiRoot_{this, "UIRoot"};
  Node bottom_{&uiRoot_, "Bottom"};
  Node center_{&uiRoot_, "Center"};
  Node top_{&uiRoot_, "Top"};
};

}  // namespace idle
