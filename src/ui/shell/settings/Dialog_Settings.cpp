/*
 * Switches between three settings tabs by activating the content whose toggle is on, and opens or
 * closes the dialog on DialogSettingEvent.
 */
#include "ui/shell/settings/Dialog_Settings.h"

#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"
#include "ui/shell/settings/Com_Other.h"
#include "ui/shell/settings/Com_Recovery.h"
#include "ui/shell/settings/Com_Settings.h"

namespace idle {

Dialog_Settings::Dialog_Settings(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/settings/Dialog_Settings"),
      com_Recovery(AddInactive<Com_Recovery>("com_Recovery")),
      com_Other(AddInactive<Com_Other>("com_Other")),
      com_Settings(AddInactive<Com_Settings>("com_Settings")) {
  Connect(tog_Recovery, com_Recovery);
  Connect(tog_Base, com_Settings);
  Connect(tog_Other, com_Other);
}

void Dialog_Settings::Connect(Toggle& tab, Node& content) {
  tab.SetGroup(tabs_);
  tab.OnValueChanged.Add([&content](bool on) { content.SetActive(on); });
}

void Dialog_Settings::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_Settings::OnEquipRecoveryEvent);
}

void Dialog_Settings::OnEquipRecoveryEvent(const DialogSettingEvent& event) {
  SetActive(event.IsOpen);
  if (!event.IsOpen) return;
  tog_Recovery.SetOn(true);
  // Refills both tabs at each opening, since their widgets outlive a closed dialog and would still
  // show edits that were never saved. Com_Settings needs no call, as its OnEnable reloads the
  // name.
  com_Recovery.Init();
  com_Other.Init();
}

}  // namespace idle
