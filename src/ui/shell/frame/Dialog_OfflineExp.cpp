/*
 * Opens with the message of an OfflineSettledEvent and closes on OK, with no change to the player
 * in between.
 */
#include "ui/shell/frame/Dialog_OfflineExp.h"

#include "game/GameProcessor.h"
#include "game/offline/OfflineGains.h"

namespace idle {

Dialog_OfflineExp::Dialog_OfflineExp(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/frame/Dialog_OfflineExp") {
  Btn_OK.OnClick.Add([this] { OnClick_OK(); });
}

void Dialog_OfflineExp::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_OfflineExp::ShowOffline);
}

void Dialog_OfflineExp::ShowOffline(const OfflineSettledEvent& event) {
  SetActive(true);
  Txt_Msg.SetText(event.Message);
}

}  // namespace idle
