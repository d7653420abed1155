/*
 * Shows the legacies of one role and sells levels for stones and layers for points. Which legacy
 * is selected is kept only in the rows' toggles, and Selected finds it again for each purchase.
 * Both purchases hide the buttons, pay, store the gain with the player and meet in FinishUpgrade,
 * where ShowItem draws the new state and brings back the buttons that can be afforded. The dialog
 * opens on OpenLegacyDialogEvent, which it listens for from the start of the battle.
 */
#include "ui/features/legacy/Dialog_Legacy.h"

#include <fmt/format.h>

#include "config/ConfigHelper.h"
#include "config/tables/modes/LegacyTables.h"
#include "core/Numeric.h"
#include "core/events/ModeEvents.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/LegacyPowers.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kStone = ItemHelper::SpecialId_Legacy_Stone;
constexpr std::int64_t kStonesPerLevel = 5;
constexpr std::int64_t kPointsPerWorth = 200;

void ShowFee(Text& fee, Button& buy, std::int64_t need, std::int64_t held) {
  fee.SetText(fmt::format("{0} /{1}", PriceText(std::to_string(need), held > need), held));
  buy.SetActive(held >= need);
}

}  // namespace

// Also used to refresh a row with the Config it already has, as layer and level are read from the
// player each time.
void Item_Legacy::Change(const LegacyConfig& config) {
  Config = &config;
  Txt_Name.SetText(config.Name);
  SetContent(Player().GetLegacyLayer(config.Id), Player().GetLegacyLevel(config.Id));
}

void Item_Legacy::SetContent(std::int64_t layer, std::int64_t level) {
  Txt_Layer.SetText(layer > 0 ? fmt::format("{0}阶", layer) : "");
  Txt_Level.SetText(level > 0 ? fmt::format("{0}级", level) : "");
}

Dialog_Legacy::Dialog_Legacy(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/legacy/Dialog_Legacy") {
  toggles.SetLabels({ConfigHelper::RoleName.begin(), ConfigHelper::RoleName.end()});
  toggles.OnSelect.Add([this](int tab) { ShowSuit(tab + 1); });
  items.OnRowAdded.Add([this](Item_Legacy& row, int) {
    // The shared group keeps one row selected at a time. The row that loses the selection reports
    // a change too, hence the test for on below.
    row.toggle.SetGroup(itemGroup_);
    row.toggle.OnValueChanged.Add([this, &row](bool on) {
      if (on) ShowItem(row);
    });
  });
  Btn_Ok.OnClick.Add([this] { OnClick_Ok(); });
  Btn_Layer_Up.OnClick.Add([this] { OnClick_Layer_Up(); });
}

void Dialog_Legacy::OnBattleStart() { GlobalBus().AddListener(this, &Dialog_Legacy::OpenDialog); }

void Dialog_Legacy::OpenDialog(const OpenLegacyDialogEvent&) { SetActive(true); }

// The step from level 0 costs 5 stones, and the step from level 3 costs 4 * 5 = 20.
std::int64_t Dialog_Legacy::GetNeedNumber(std::int64_t level) {
  return (level + 1) * kStonesPerLevel;
}

// Depends on the legacy and not on its layer: a RecoveryNubmer of 3 makes every layer cost 3 * 200
// = 600 points.
std::int64_t Dialog_Legacy::GetNeedLayerNumber(const LegacyConfig& config) {
  return config.RecoveryNubmer * kPointsPerWorth;
}

void Dialog_Legacy::OnEnable() { ShowSuit(CurrentSuit); }

void Dialog_Legacy::ShowSuit(int role) {
  CurrentSuit = role;
  const auto legacies = LegacyConfigCategory::Instance().GetRoleList(role);
  items.Resize(legacies.size());
  for (std::size_t i = 0; i < legacies.size(); ++i) items[i].Change(*legacies[i]);

  Item_Legacy& row = Selected();
  // Turns on the first row if none was selected. Without notice, since ShowItem is called directly
  // below.
  row.toggle.SetOnWithoutNotify(true);
  ShowItem(row);
}

// Falls back to the first row, so it must not be called before ShowSuit has filled the list, nor
// for a role without legacies.
Item_Legacy& Dialog_Legacy::Selected() const {
  for (Item_Legacy* row : items.All()) {
    if (row->toggle.IsOn()) return *row;
  }
  return items[0];
}

void Dialog_Legacy::ShowItem(Item_Legacy& row) {
  const LegacyConfig& legacy = *row.Config;
  // Brings the row in the list up to date as well, which matters after a purchase.
  row.Change(legacy);
  Txt_Title.SetText(legacy.Name);
  ShowLayer(legacy, Player().GetLegacyLayer(legacy.Id));
  ShowLevel(legacy, Player().GetLegacyLevel(legacy.Id));
}

// The powers grow in proportion to the layer: 40 in PowerList at layer 3 shows 120, and layer 0
// shows 0. The rise is passed as 0, while ShowLevel passes a real one.
void Dialog_Legacy::ShowLayer(const LegacyConfig& legacy, std::int64_t layer) {
  LayerAttrList.Resize(legacy.LayerIdList.size());
  for (int i = 0; i < std::ssize(legacy.LayerIdList); ++i) {
    const auto value = static_cast<double>(legacy.GetLayerAttr(i, layer));
    LayerAttrList[i].SetContent(legacy.LayerIdList[i], value, 0);
  }

  TxtPowerList.Resize(legacy.PowerList.size());
  for (std::size_t i = 0; i < TxtPowerList.size(); ++i) {
    TxtPowerList[i].SetText(
        fmt::format("{0} {1}", PowerNameList.at(i), layer * legacy.PowerList[i]));
  }
  ShowFee(Txt_Fee2, Btn_Layer_Up, GetNeedLayerNumber(legacy), Player().LegacyPoint.Data);
}

void Dialog_Legacy::ShowLevel(const LegacyConfig& legacy, std::int64_t level) {
  LevelAttrList.Resize(legacy.AttrIdList.size());
  for (int i = 0; i < std::ssize(legacy.AttrIdList); ++i) {
    const auto value = static_cast<double>(legacy.GetLevelAttr(i, level));
    LevelAttrList[i].SetContent(legacy.AttrIdList[i], value, legacy.AttrRiseList.at(i));
  }
  ShowFee(Txt_Fee, Btn_Ok, GetNeedNumber(level), Player().GetMaterialCount(kStone));
}

// Keeps a second tap from buying again while a purchase is under way. Only ShowFee shows the
// buttons again, so each path from here has to reach ShowItem.
void Dialog_Legacy::HideButtons() {
  Btn_Ok.SetActive(false);
  Btn_Layer_Up.SetActive(false);
}

void Dialog_Legacy::OnClick_Ok() {
  HideButtons();
  Item_Legacy& row = Selected();
  const int id = row.Config->Id;
  // Taken from the level before the purchase; SaveLegacyLevel is called only once these stones are
  // paid.
  const std::int64_t need = GetNeedNumber(Player().GetLegacyLevel(id));
  // A refusal leaves the dialog as it was.
  if (!TryPay(Cost().Material(kStone, need), fmt::format("材料数量不足{0}个", need))) {
    return ShowItem(row);
  }
  Player().SaveLegacyLevel(id);
  FinishUpgrade(row);
}

void Dialog_Legacy::OnClick_Layer_Up() {
  User& user = Player();
  Item_Legacy& row = Selected();
  const LegacyConfig& legacy = *row.Config;
  const std::int64_t layer = user.GetLegacyLayer(legacy.Id);
  // The map is looked up by the role's number. If it has opened layer 3, a legacy can go from 2 to
  // 3 but is refused at 3.
  if (layer >= OpenLegacyLayer(user, LegacyMapConfigCategory::Instance().Get(legacy.Role))) {
    return Toast("祝福升阶不能超过当前副本等阶", ToastTypeEnum::Failure);
  }
  const std::int64_t need = GetNeedLayerNumber(legacy);
  if (user.LegacyPoint.Data < need) return Toast("祝福值不够", ToastTypeEnum::Failure);

  // Comes after both refusals, which return without ShowItem and so must leave the buttons alone.
  HideButtons();
  user.LegacyPoint.Data -= need;
  // Takes the new layer itself, unlike SaveLegacyLevel, which is given just the id.
  user.SaveLegacyLayer(legacy.Id, Saturate<int>(layer + 1));
  FinishUpgrade(row);
}

// Saves last, so that the payment and what it bought go into the same save.
void Dialog_Legacy::FinishUpgrade(Item_Legacy& row) {
  ShowItem(row);
  ApplyGain(Reach::Player);
  Game().SaveData();
}

}  // namespace idle
