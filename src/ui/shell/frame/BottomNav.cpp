/*
 * Turns a tap on the bar into a ChangePageEvent on the global bus, after noting the tapped
 * button's name.
 */
#include "ui/shell/frame/BottomNav.h"

#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"

namespace idle {

BottomNav::BottomNav(Node* parent, std::string name) : Component(parent, std::move(name)) {
  const auto leadTo = [this](Button& button, ViewPageType page) {
    // The button is held by reference, so leadTo must be given members that live as long as the
    // bar.
    button.OnClick.Add([this, &button, page] {
      Current.SetText(button.GetName());
      ChangePage(page);
    });
  };
  leadTo(btn_Bag, ViewPageType::View_Bag);
  leadTo(btn_Battle, ViewPageType::View_Battle);
  leadTo(btn_Map, ViewPageType::View_Map);
  leadTo(btn_Tower, ViewPageType::View_More);
  leadTo(btn_Skill, ViewPageType::View_Skill);
  leadTo(btn_Forge, ViewPageType::View_Forge);
}

// Called directly, this leaves Current at the button tapped last.
void BottomNav::ChangePage(ViewPageType page) { GlobalBus().Raise(ChangePageEvent{.Page = page}); }

}  // namespace idle
