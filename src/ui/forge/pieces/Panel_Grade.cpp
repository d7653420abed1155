/*
 * Drives the panel that raises equipment layers, with one row of kRules setting which pieces a
 * family lists, accepts and batches. Load lists the worn pieces and clears the selection, a select
 * event from the global bus sets it, and Show redraws the preview and the cost from it. NextStep
 * is the one source of prices: the preview, the cost rows and the payment in Grade all ask it, so
 * what is shown and what is charged agree. After a successful change the game info is updated and
 * Load starts over.
 */
#include "ui/forge/pieces/Panel_Grade.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "core/events/ForgeEvents.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Recycling.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Slots.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {

// What sets one family's grading apart.
struct GradeRules {
  EquipFamily Family;
  const char* Name;
  EquipTier Tier;  // of the pieces that the panel takes
  int StartPosition;
  int MaxCount;
  // Lower bound for the list in Load. It is separate from Quality, so a family can list pieces
  // that its batch passes over.
  int LowestListed;  // quality
  int Quality;       // of the cost rows, and of the pieces that a batch touches
  // Also the most layers that one batch can add to a piece, since each pass adds at most one.
  int BatchPasses;   // 0: there are no batch operations
};

namespace {

constexpr int kAnyQuality = 0;
// The special slots follow the first set, so with a set of 10 and a last special slot of 14 they
// would be 11 to 14, which makes 14 - 10 = 4.
constexpr int kSpecialSlots = Slots::kLastSpecial - Slots::kSetSize;

// A family given to the constructor must have its row here. The special row's Quality goes unused,
// because NextStep prices that family by ConfigId and its batches are off.
constexpr GradeRules kRules[] = {
    {EquipFamily::Normal, "红装", EquipTier::Red, 1, Slots::kSetSize, kRedQuality, kRedQuality, 22},
    {EquipFamily::Golden, "金装", EquipTier::Golden, Slots::kFirstGolden, Slots::kSetSize,
     kAnyQuality, kGoldenQuality, 21},
    {EquipFamily::DarkGold, "暗金装备", EquipTier::DarkGold, Slots::kFirstDarkGold, Slots::kSetSize,
     kAnyQuality, kDarkGoldQuality, 14},
    {EquipFamily::Hundun, "混沌装备", EquipTier::Hundun, Slots::kFirstHundun, Slots::kSetSize,
     kHundunQuality, kHundunQuality, 7},
    {EquipFamily::Special, "特殊装备", EquipTier::Special, Slots::kSetSize + 1, kSpecialSlots,
     kAnyQuality, kAnyQuality, 0}};

}  // namespace

void GradePreview::SetItem(const Equip& piece) {
  Show(piece.Name, piece.GetQuality(), LayerName(piece.Layer), "");
}

// rules_ refers straight into kRules, which has static storage and so outlives the panel.
Panel_Grade::Panel_Grade(Node* parent, std::string name, EquipFamily family)
    : ForgePanel(parent, std::move(name)),
      rules_(*std::ranges::find(kRules, family, &GradeRules::Family)) {
  Btn_OK.OnClick.Add([this] { OnClickOK(); });
  Btn_Batch.OnClick.Add(
      [this] { AskToConfirm("一键进阶消耗10京金币。是否确认？", [this] { BatchGrade(); }); });
  Btn_Batch_Restore.OnClick.Add(
      [this] { AskToConfirm("一键重生消耗10京金币。是否确认？", [this] { BatchRestore(); }); });
  Btn_Batch.SetActive(rules_.BatchPasses > 0);
  Btn_Batch_Restore.SetActive(rules_.BatchPasses > 0);
}

void Panel_Grade::Start() {
  ForgePanel::Start();
  GlobalBus().AddListener(this, &Panel_Grade::OnSelect);
}

void Panel_Grade::Load() {
  SelectEquip = nullptr;
  items.Fill(Player().CurrentPlan(rules_.Family), rules_.StartPosition, rules_.MaxCount,
             [this](const Equip& piece) { return piece.GetQuality() >= rules_.LowestListed; });
  Txt_Hint.SetText(items.OffersAny() ? "请选择一件装备"
                                     : fmt::format("穿戴{}后可以升阶", rules_.Name));
  Show();
}

// The bus carries selections for other tiers too, so a piece of another tier is ignored and the
// current selection stays.
void Panel_Grade::OnSelect(const GradeSelectEvent& event) {
  if (EquipTier{event.Equip->EquipConfig->Cycle} != rules_.Tier) return;
  SelectEquip = event.Equip;
  Show();
  if (!NextStep(*SelectEquip) && rules_.Family != EquipFamily::Special) {
    Refuse("已经满级了");
  }
}

void Panel_Grade::Show() {
  Txt_Title.SetText(SelectEquip ? SelectEquip->Name : std::string(rules_.Name) + "升阶");
  Txt_Hint.SetActive(!SelectEquip);
  Btn_OK.SetActive(SelectEquip != nullptr);
  ShowResult();
  ShowCost();
}

// Grades a copy, so the worn piece keeps its layer while both are shown. At the top layer the copy
// stays as it is, the second box is hidden and the gains come out as 0.
void Panel_Grade::ShowResult() {
  AttrList.Clear();
  if (!SelectEquip) return;
  Equip graded = *SelectEquip;
  const bool rises = NextStep(graded).has_value();
  if (rises) graded.Grade();
  Box_Now.SetItem(*SelectEquip);
  Box_Next.SetItem(graded);
  Box_Next.SetActive(rises);
  AttrList.Add().SetContent("等阶", LayerName(SelectEquip->Layer),
                            rises ? "→ " + LayerName(graded.Layer) : "");
  const auto next = graded.GetBaseAttrList();
  // The lookup in next throws on a missing key, so grading must keep each base attribute that the
  // piece had.
  for (const auto& [attrId, value] : SelectEquip->GetBaseAttrList()) {
    AttrList.Add().SetContent(attrId, value, next.at(attrId) - value);
  }
}

// A piece at the top layer still gets one row, which says so in place of a price.
void Panel_Grade::ShowCost() {
  if (!SelectEquip) return metailList.Clear();
  const auto bill = NextStep(*SelectEquip);
  metailList.Resize(bill ? bill->size() : 1);
  if (!bill) return metailList[0].SetContent("升阶材料", "已经满级");
  for (std::size_t i = 0; const auto& [id, count] : *bill) metailList[i++].SetContent(id, count);
}

std::optional<MaterialBill> Panel_Grade::NextStep(const Equip& equip) const {
  if (rules_.Family == EquipFamily::Special) {
    const auto* row = EquipSpeicalConfigCategory::Instance().GetStep(equip.ConfigId, equip.Layer);
    if (!row) return std::nullopt;
    return MaterialBill{{row->FeeItemId, row->Fee}};
  }
  const auto* row =
      EquipGradeConfigCategory::Instance().GetStep(equip.Part, equip.Layer, rules_.Quality);
  if (!row) return std::nullopt;
  return MaterialBill{{row->MetailId, row->MetailCount}, {row->MetailId1, row->MetailCount1}};
}

// The price is read before the layer rises, because NextStep goes by the current layer.
bool Panel_Grade::Grade(Equip& equip) const {
  const auto bill = NextStep(equip);
  if (!bill || !Player().Bag().Pay(CostOf(*bill))) return false;
  equip.Grade();
  return true;
}

void Panel_Grade::OnClickOK() {
  if (!SelectEquip) return;
  if (!Grade(*SelectEquip)) return Refuse("您的升阶材料不足");
  Toast("升阶成功", ToastTypeEnum::Success);
  Game().UpdateInfo();
  Load();
}

// The fee is taken once, up front. With equal prices and materials for four layers, three pieces
// get one layer each in the first pass and the first piece gets the fourth in the second.
void Panel_Grade::BatchGrade() {
  if (!TryPay(Cost().Fee(kBatchFee), kBatchFeeShort)) return;
  // A layer a pass, so that materials which run short are spread over the pieces.
  for (int pass = 0; pass < rules_.BatchPasses; ++pass) {
    for (const auto& [slot, piece] : Player().CurrentPlan(rules_.Family)) {
      if (piece->GetQuality() == rules_.Quality) Grade(*piece);
    }
  }
  Game().UpdateInfo();
  Load();
}

// The fee and the bag space are checked before anything changes, so a refusal leaves the pieces as
// they were.
void Panel_Grade::BatchRestore() {
  User& user = Player();
  const Cost fee = Cost().Fee(kBatchFee);
  if (!user.Bag().Check(fee)) return Refuse(kBatchFeeShort);

  std::vector<EquipPtr> pieces;
  for (const auto& [slot, piece] : user.CurrentPlan(rules_.Family)) pieces.push_back(piece);
  // Must be worked out while the pieces still have their upgrades, since UndoUpgrades below
  // removes what the refund is based on.
  const ItemList refund = Recycling::UpgradeRefund(pieces);
  if (user.GetBagIdleCount(BoxItem::kMaterialTab) < std::ssize(refund)) {
    return Refuse(fmt::format("请保留{}个包裹空额", refund.size()));
  }
  if (!TryPay(fee, kBatchFeeShort, refund)) return;

  for (const EquipPtr& piece : pieces) Recycling::UndoUpgrades(*piece);
  Game().UpdateInfo();
  Load();
}

}  // namespace idle
