#pragma once

#include "ui/shell/common/Dialog.h"

namespace idle {

class Com_Other;
class Com_Recovery;
class Com_Settings;
struct DialogSettingEvent;

// The settings: the recycling rules, the name and code, and the other options, one tab each.
class Dialog_Settings : public Dialog {
 public:
  Dialog_Settings(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void Connect(Toggle& tab, Node& content);
  void OnEquipRecoveryEvent(const DialogSettingEvent& event);

  Com_Recovery& com_Recovery;
  Com_Other& com_Other;
  Com_Settings& com_Settings;
  Toggle tog_Recovery{this, "tog_Recovery"};
  Toggle tog_Base{this, "tog_Base"};
  Toggle tog_Other{this, "tog_Other"};
  ToggleGroup tabs_;
};

}  // namespace idle
