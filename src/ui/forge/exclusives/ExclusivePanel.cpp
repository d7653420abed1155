/*
 * Runs the shared flow of picking a worn item, picking a material item, previewing and paying, and
 * leaves the rules and the change itself to the derived panel's overrides. Choosing a main item
 * runs down one chain: ShowMain relists the materials and drops the chosen one, and ShowMaterial
 * then redraws the preview and the cost. Choosing a material enters that chain at ShowMaterial.
 */
#include "ui/forge/exclusives/ExclusivePanel.h"

#include "core/events/ForgeEvents.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/ExclusiveItem.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Materials.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Slots.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int MaxMain = 6;

}  // namespace

Box_Ready::Box_Ready(Node* parent, std::string name, std::string caption)
    : Node(parent, std::move(name)) {
  Txt_Name.SetText(std::move(caption));
  Down();
}

void Box_Ready::Up(BoxItemPtr boxItem, int cycle) {
  Txt_Name.SetActive(false);
  BoxSelect.SetItem(std::move(boxItem), ComBoxType::Box_Ready, cycle);
  BoxSelect.SetActive(true);
}

void Box_Ready::Down() {
  Txt_Name.SetActive(true);
  BoxSelect.SetActive(false);
}

ExclusivePanel::ExclusivePanel(Node* parent, std::string name, const ExclusiveSet& set,
                               MaterialCells cells)
    : ForgePanel(parent, std::move(name)), set_(set), cells_(cells) {
  mainList.OnRowAdded.Add([this](Item_Forge_Main& cell, int /*index*/) {
    cell.selectEvent.Add([this](const ItemPtr& item) {
      OnSelectMain(std::static_pointer_cast<ExclusiveItem>(item));
    });
  });
  Btn_OK.OnClick.Add([this] { OnClickOK(); });
  Box_Ready_Material.SetActive(TakesMaterial());
}

void ExclusivePanel::Start() {
  ForgePanel::Start();
  GlobalBus().AddListener(this, &ExclusivePanel::OnBoxSelect);
}

void ExclusivePanel::Load() {
  SelectMain = nullptr;
  mainList.Fill(Player().CurrentExclusivePlan(), set_.StartPart, MaxMain,
                [this](const ExclusiveItem& item) {
                  return item.GetQuality() >= set_.MinQuality && IsOffered(item);
                });
  Txt_Hint.SetText(mainList.OffersAny() ? "请选择一件主专属" : "需要穿戴" + Requirement());
  ShowMain();
}

void ExclusivePanel::OnSelectMain(ExclusiveItemPtr item) {
  // The selection stays as it was after a refusal, so the mark goes back to it.
  if (!Accept(*item)) return mainList.Mark(SelectMain);
  SelectMain = std::move(item);
  ShowMain();
}

void ExclusivePanel::OnBoxSelect(const BoxSelectEvent& event) {
  // Each of these panels listens on the same global bus, so the cycle and the cell type tell
  // whether the box belongs to this one. Without a main item a material has nothing to go into.
  if (event.Cycle != set_.Cycle || event.Type != cells_.type || !SelectMain) return;
  ShowMaterial(event.Box->BoxItem);
}

const ExclusiveItem* ExclusivePanel::Material() const {
  return SelectMaterial ? static_cast<const ExclusiveItem*>(SelectMaterial->Item.get()) : nullptr;
}

bool ExclusivePanel::IsMaterial(const BoxItem& entry) const {
  // The cast is valid only for an exclusive item, so IsSpareExclusive must come first and cut the
  // rest short.
  return IsSpareExclusive(*entry.Item, set_.MinQuality) &&
         IsSuitable(static_cast<const ExclusiveItem&>(*entry.Item));
}

void ExclusivePanel::ShowMain() {
  mainList.Refresh();
  Txt_Hint.SetActive(!SelectMain);
  SelectMain ? Box_Ready_Main.Up(EntryOutsideBag(SelectMain), set_.Cycle) : Box_Ready_Main.Down();
  ListMaterials();
  ShowMaterial(nullptr);
}

void ExclusivePanel::ListMaterials() {
  std::vector<BoxItemPtr> entries;
  for (const BoxItemPtr& entry : Player().Bags) {
    // With no main item, one at its cap, or a count of 0, the loop ends at the first entry. That
    // also keeps IsSuitable from running without SelectMain.
    if (!CanGrow() || entries.size() == cells_.count) break;
    if (IsMaterial(*entry)) entries.push_back(entry);
  }
  sourceList.SetActive(TakesMaterial() && CanGrow());
  sourceList.Resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    sourceList[i].SetItem(entries[i], cells_.type, set_.Cycle);
  }
}

void ExclusivePanel::ShowMaterial(BoxItemPtr entry) {
  SelectMaterial = std::move(entry);
  SelectMaterial ? Box_Ready_Material.Up(SelectMaterial, set_.Cycle) : Box_Ready_Material.Down();
  // Must come before ShowResult, as ShowGains only appends rows.
  AttrList.Clear();
  ShowResult();
  ShowCost();
}

void ExclusivePanel::ShowGains(const ExclusiveItem& next) {
  const auto after = next.GetBaseAttrList();
  for (const auto& [attrId, value] : SelectMain->GetBaseAttrList()) {
    // Shows the current value and the difference: 100 now and 130 after give a gain of 30. An
    // attribute missing from `after` falls back to its present value and gains 0, and one that
    // only `next` has is not listed.
    AttrList.Add().SetContent(attrId, static_cast<double>(value),
                              static_cast<double>(ValueOr(after, attrId, value) - value));
  }
}

void ExclusivePanel::ShowCost() {
  // Bill may read SelectMain, so it is asked only once CanGrow has found one.
  const MaterialBill bill = CanGrow() ? Bill() : MaterialBill{};
  metailList.Resize(bill.size());
  for (std::size_t i = 0; const auto& [id, count] : bill) {
    metailList[i++].SetCounts(MaterialName(id), Player().GetMaterialCount(id), count);
  }
  const bool chosen = CanGrow() && (SelectMaterial || !TakesMaterial());
  Btn_OK.SetActive(chosen && Player().Bag().Check(CostOf(bill)));
}

void ExclusivePanel::OnClickOK() {
  if (!CanGrow()) return;
  Cost cost = CostOf(Bill());
  if (TakesMaterial()) {
    // Since it was chosen, the tower may have recycled it or the player locked it.
    if (!Player().Bag().Contains(SelectMaterial) || !IsMaterial(*SelectMaterial)) {
      Refuse("材料专属已不可用,请重新选择");
      return ShowMain();
    }
    cost.Entry(SelectMaterial);
  }
  if (!TryPay(cost, "材料不足")) return;
  // Apply may still read the material item after it is paid, which SelectMaterial keeps alive.
  // AfterApply must therefore come later, since it clears that choice.
  Apply();
  ApplyOutfit();
  AfterApply();
  Game().SaveData();
}

}  // namespace idle
