#pragma once

#include "core/IBattleLife.h"
#include "core/enums/UiEnums.h"
#include "engine/Node.h"

namespace idle {

struct ChangePageEvent;

// The base of the main pages, between which the bottom bar switches.
class AViewPage : public Component, public IBattleLife {
 public:
  using Component::Component;

  // A page that overrides this calls it first.
  void OnBattleStart() override;
  int Order() const override { return WiringOrder::kPage; }

 protected:
  // Whether this page is shown for that choice.
  virtual bool CheckPageType(ViewPageType page) const = 0;
  // At the first showing, and at each showing.
  virtual void OnInit() {}
  virtual void OnOpen() {}

 private:
  void OnChangePageEnvent(const ChangePageEvent& event);

  bool isInit = false;
  bool isOpen = false;
};

}  // namespace idle
