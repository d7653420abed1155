#pragma once

#include <functional>
#include <vector>

#include "engine/Widgets.h"
#include "ui/shell/frame/AViewPage.h"

namespace idle {

class User;

// The forge page: bars of toggles, each of which shows one operation's panel. The toggle of an
// operation that the player has not unlocked is simply absent.
class ViewForgeProcessor : public AViewPage {
 public:
  ViewForgeProcessor(Node* parent, std::string name);

 private:
  using Unlock = std::function<bool(const User&)>;
  class Bar;

  struct Gate {
    Toggle* toggle;
    Unlock isOpen;
  };

  bool CheckPageType(ViewPageType page) const override { return page == ViewPageType::View_Forge; }
  void OnEnable() override;

  void AddSlotOperations(Bar& bar);
  void AddEquipOperations(Bar& bar);
  void AddExclusiveOperations(Bar& bar);
  // A toggle on `bar` that shows `target`; without `unlock` it is always there.
  void Offer(Bar& bar, std::string name, std::string label, Node& target, Unlock unlock = {});

  std::vector<Gate> gates_;
};

}  // namespace idle
