#pragma once

#include "ui/shell/common/Dialog.h"

namespace idle {

struct OfflineSettledEvent;

// Tells a returning player what the time away has paid. The gains are the player's already.
class Dialog_OfflineExp : public Dialog {
 public:
  Dialog_OfflineExp(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void ShowOffline(const OfflineSettledEvent& event);
  void OnClick_OK() { SetActive(false); }

  Text Txt_Msg{this, "Txt_Msg"};
  Button Btn_OK{this, "Btn_OK"};
};

}  // namespace idle
