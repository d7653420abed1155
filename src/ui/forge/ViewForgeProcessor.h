#pragma once

#include "engine/Widgets.h"
#include "ui/shell/frame/AViewPage.h"

namespace idle {

// The forge page: a toggle for each operation, which shows that operation's panel.
class ViewForgeProcessor : public AViewPage {
 public:
  ViewForgeProcessor(Node* parent, std::string name);

 private:
  bool CheckPageType(ViewPageType page) const override { return page == ViewPageType::View_Forge; }

  Toggle toggle_Strengthen{this, "toggle_Strengthen"};
};

}  // namespace idle
