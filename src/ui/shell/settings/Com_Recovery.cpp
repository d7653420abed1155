/*
 * Builds a five-tab form over the player's RecoveryNew rules, using lists that pair a widget with
 * a pointer to the rule it edits. Start fills those lists through the Add helpers, Init copies
 * rules into widgets, and SaveSetting copies widgets back, so both directions cover the same
 * rules. Edits live only in the widgets until SaveSetting, which then announces the change, saves
 * the game and closes the dialog.
 */
#include "ui/shell/settings/Com_Recovery.h"

#include "config/ConfigHelper.h"
#include "core/Log.h"
#include "core/events/BagEvents.h"
#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"
#include "profile/TaskHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/settings/QualityNames.h"

namespace idle {
namespace {

using Rules = RecoverySettingNew;
using enum QualityColor;

// White is 1 and AddChoice puts "无" at index 0, so in these lists an option's index equals its
// QualityColor value: with Orange as best, index 5 is Orange.
auto RecycleUpTo(QualityColor best) { return QualityNames(White, best); }
// These lists start at Purple, so the index is the quality less 3, not the quality itself: 1 is
// Purple, 2 is Orange and 5 is DarkGold.
auto KeepUpTo(QualityColor best) { return QualityNames(Purple, best); }

}  // namespace

Com_Recovery::Com_Recovery(Node* parent, std::string name) : Component(parent, std::move(name)) {
  Panel_Toggles.OnSelect.Add([this](int index) { ShowPanel(index); });
  btn_Done.OnClick.Add([this] { SaveSetting(); });
}

void Com_Recovery::Start() {
  Panel_Toggles.SetLabels({"普通装备", "红装", "高阶装备", "专属", "杂项"});
  // ShowPanel picks a panel by the index of its tab, so the panels must be added in the order of
  // the labels above.
  AddNormalPanel(Panels.Add<Node>("Normal"));
  AddRedPanel(Panels.Add<Node>("Red"));
  AddHighTierPanel(Panels.Add<Node>("HighTier"));
  AddExclusivePanel(Panels.Add<Node>("Exclusive"));
  AddOtherPanel(Panels.Add<Node>("Other"));
  ShowPanel(0);
  // Comes last because Init loops only over widgets already in the lists; run before the panels
  // are built, it would show nothing.
  Init();
}

void Com_Recovery::AddNormalPanel(Node& panel) {
  AddChoice(panel, "Dp_Equip_Base", &Rules::EquipQualityRecovery, RecycleUpTo(Orange));
  AddNumber(panel, "if_EquipLevel", &Rules::EquipLevel);
  // The roles are entries of the EquipRole container, not bool members, so their toggles get a
  // list of their own instead of going into switches_. A toggle's place in it gives the role
  // number.
  auto& roles = panel.Add<Rows<Toggle>>("tran_EquipRoleList");
  for (const char* role : ConfigHelper::RoleName) equipRoleToggles.push_back(&roles.Add(role));

  AddChoice(panel, "dp_Equip_Skill", &Rules::EquipQualityKeep, KeepUpTo(Orange));
  AddNumber(panel, "if_Lucky", &Rules::LuckyTotal);
  AddNumber(panel, "if_Gold", &Rules::GoldTotal);
  AddNumber(panel, "if_Exp", &Rules::ExpTotal);
  AddNumber(panel, "if_DropRate", &Rules::DropRate);
  AddNumber(panel, "if_DropQuality", &Rules::DropQuality);
}

void Com_Recovery::AddRedPanel(Node& panel) {
  AddSwitch(panel, "Equip_Red_Recovery", &Rules::RedRecovery);
  AddSwitch(panel, "Equip_Red_Keep", &Rules::RedKeep);
  AddNumber(panel, "if_Red_Gold", &Rules::RedGoldTotal);
  AddNumber(panel, "if_Red_Exp", &Rules::RedExpTotal);
  AddNumber(panel, "if_Red_DropRate", &Rules::RedDropRate);
  AddNumber(panel, "if_Red_DropQuality", &Rules::RedDropQuality);
}

void Com_Recovery::AddHighTierPanel(Node& panel) {
  AddSwitch(panel, "Equip_Golden_Recovery", &Rules::EquipiGoldenRecovery);
  AddSwitch(panel, "Equip_Golden_Keep", &Rules::EquipiGoldenKeep);
  AddNumber(panel, "if_Golden_Total", &Rules::EquipGoldenTotal);

  AddSwitch(panel, "Equip_Dark_Recovery", &Rules::EquipiDarkRecovery);
  AddSwitch(panel, "Equip_Dark_Keep", &Rules::EquipiDarkKeep);
  AddNumber(panel, "if_Dark_Total", &Rules::EquipDarkTotal);

  AddChoice(panel, "dp_Equip_Recovery_Hundun", &Rules::Equip_Hundun_Recovery,
            RecycleUpTo(DarkGold));
  AddSwitch(panel, "tg_Equip_Keep_Hundun", &Rules::Equip_Hundun_Keep);
  AddNumber(panel, "if_Equip_Total_Hundun", &Rules::Equip_Hundun_Total);
}

void Com_Recovery::AddExclusivePanel(Node& panel) {
  AddChoice(panel, "dp_Exclusive_Recovery", &Rules::Exclusive_Recovery, RecycleUpTo(Orange));
  AddChoice(panel, "dp_Exclusive_Keep", &Rules::Exclusive_Keep, KeepUpTo(Orange));

  AddChoice(panel, "dp_Exclusive_Golden_Recovery", &Rules::Exclusive_Recovery_Golden,
            RecycleUpTo(Golden));
  AddChoice(panel, "dp_Exclusive_Golden_Keep", &Rules::Exclusive_Keep_Golden, KeepUpTo(Golden));

  AddChoice(panel, "dp_Exclusive_Dark_Recovery", &Rules::Exclusive_Recovery_Dark,
            RecycleUpTo(DarkGold));
  AddChoice(panel, "dp_Exclusive_Dark_Keep", &Rules::Exclusive_Keep_Dark, KeepUpTo(DarkGold));
}

void Com_Recovery::AddOtherPanel(Node& panel) {
  AddNumber(panel, "ifSpeicalLevel", &Rules::SpecailLevel);
  AddNumber(panel, "if_Halidom", &Rules::HalidomLevel);
  AddNumber(panel, "if_RedStone", &Rules::RedStoneLevel);
  AddChoice(panel, "dp_Pet", &Rules::PetQuality, RecycleUpTo(Red));
}

void Com_Recovery::AddNumber(Node& panel, std::string name, int Rules::*rule) {
  numbers_.emplace_back(&panel.Add<InputField>(std::move(name), InputField::Content::Integer),
                        rule);
}

void Com_Recovery::AddSwitch(Node& panel, std::string name, bool Rules::*rule) {
  switches_.emplace_back(&panel.Add<Toggle>(std::move(name)), rule);
}

void Com_Recovery::AddChoice(Node& panel, std::string name, int Rules::*rule,
                             std::span<const char* const> qualities) {
  std::vector<std::string> options{"无"};
  options.insert(options.end(), qualities.begin(), qualities.end());
  auto& list = panel.Add<Dropdown>(std::move(name));
  list.SetOptions(std::move(options));
  choices_.emplace_back(&list, rule);
}

void Com_Recovery::Init() {
  Log::Debug("Init Recovery");
  const Rules& rules = Player().RecoveryNew;
  for (const auto& [input, rule] : numbers_) input->SetText(std::to_string(rules.*rule));
  for (const auto& [toggle, rule] : switches_) toggle->SetOn(rules.*rule);
  for (const auto& [list, rule] : choices_) list->SetValue(rules.*rule);
  // Role numbers start at 1, so the first toggle shows role 1. SaveSetting must count the same
  // way, or each choice would land on a neighbouring role.
  for (int role = 1; Toggle * toggle : equipRoleToggles) {
    toggle->SetOn(ValueOr(rules.EquipRole, role++));
  }
}

void Com_Recovery::ShowPanel(int index) {
  const Node* chosen = Panels.Children().at(index);
  for (Node* panel : Panels.Children()) panel->SetActive(panel == chosen);
}

void Com_Recovery::SaveSetting() {
  Rules& rules = Player().RecoveryNew;
  for (const auto& [input, rule] : numbers_) {
    rules.*rule = NumberIn(*input);
    // Rewrites the field from the stored rule, so that the player sees the number that took effect
    // even where the typed text read differently.
    input->SetText(std::to_string(rules.*rule));
  }
  for (const auto& [toggle, rule] : switches_) rules.*rule = toggle->IsOn();
  for (const auto& [list, rule] : choices_) rules.*rule = list->GetValue();
  for (int role = 1; const Toggle* toggle : equipRoleToggles) {
    rules.EquipRole[role++] = toggle->IsOn();
  }

  // Raised once all the rules are written, so that a listener reading them finds the new values.
  GlobalBus().Raise(AutoRecoveryEvent{.RuleType = RuleType::Normal});
  TaskHelper::CheckTask(TaskType::Recovery, 1);
  // Follows the task check, so that the save is made with both the rules and the task already
  // updated.
  Game().SaveData();
  GlobalBus().Raise(DialogSettingEvent{.IsOpen = false});
}

}  // namespace idle
