#pragma once

#include "core/events/Event.h"
#include "ui/shell/common/Dialog.h"
#include "ui/shell/common/StrenthAttrItem.h"
#include "ui/shell/common/TouchElement.h"

namespace idle {

class User;

// On the global bus: open the attribute sheet.
struct ShowPlayerInfoEvent : Event {};

// The hero's attribute sheet.
class PlayerInfo : public Dialog {
 public:
  PlayerInfo(Node* parent, std::string name);

  void OnBattleStart() override;
  void UpdateAttrInfo(const User& user);

 private:
  void OnEnable() override;

  // Each is named for its attribute.
  Rows<StrenthAttrItem> lines{this, "lines"};
  TouchElement touch_{this};
};

}  // namespace idle
