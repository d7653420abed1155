#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Widgets.h"

namespace idle {

class RecoverySettingNew;

// The editor of the automatic recycling rules. Each time the settings open it shows the rules in
// force, and it keeps the player's edits while they stay open; only the done button writes them
// back.
class Com_Recovery : public Component {
 public:
  Com_Recovery(Node* parent, std::string name);

  // Shows the stored rules, dropping edits that were not saved.
  void Init();

 private:
  // A widget and the rule that it edits.
  template <class Kind, class Rule>
  using Bindings = std::vector<std::pair<Kind*, Rule RecoverySettingNew::*>>;

  void Start() override;

  // The sub-panels, in the order of their tabs.
  void AddNormalPanel(Node& panel);
  void AddRedPanel(Node& panel);
  void AddHighTierPanel(Node& panel);
  void AddExclusivePanel(Node& panel);
  void AddOtherPanel(Node& panel);

  void AddNumber(Node& panel, std::string name, int RecoverySettingNew::*rule);
  void AddSwitch(Node& panel, std::string name, bool RecoverySettingNew::*rule);
  // Offers "none" and then the given qualities; the rule holds the option's index.
  void AddChoice(Node& panel, std::string name, int RecoverySettingNew::*rule,
                 std::span<const char* const> qualities);

  void ShowPanel(int index);
  void SaveSetting();

  Tabs Panel_Toggles{this, "Panel_Toggles"};
  Node Panels{this, "Panels"};
  Button btn_Done{this, "btn_Done"};
  std::vector<Toggle*> equipRoleToggles;
  Bindings<InputField, int> numbers_;
  Bindings<Toggle, bool> switches_;
  Bindings<Dropdown, int> choices_;
};

}  // namespace idle
