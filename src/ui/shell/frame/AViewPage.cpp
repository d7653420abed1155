/*
 * Shows or hides a page at each page change, and runs its one-time setup just before its first
 * opening.
 */
#include "ui/shell/frame/AViewPage.h"

#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"

namespace idle {

void AViewPage::OnBattleStart() {
  GlobalBus().AddListener(this, &AViewPage::OnChangePageEnvent);
  OnChangePageEnvent({.Page = ViewPageType::View_Battle});
}

void AViewPage::OnChangePageEnvent(const ChangePageEvent& event) {
  const bool show = CheckPageType(event.Page);
  SetActive(show);
  // Updated before the early return, so that hiding is recorded too; choosing the page already
  // open then does not call OnOpen again.
  const bool wasOpen = std::exchange(isOpen, show);
  if (!show) return;
  if (!std::exchange(isInit, true)) OnInit();
  if (!wasOpen) OnOpen();
}

}  // namespace idle
