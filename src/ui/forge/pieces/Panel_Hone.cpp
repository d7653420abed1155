/*
 * Drives the panel that hones the random entries of worn pieces. Choosing a piece resets the entry
 * index and redraws everything, while choosing an entry only redraws the cost. SelectEquip and
 * SelectAttrIndex are the shared state, and HasEntry must hold before the price can be read from
 * them. A single hone raises the chosen entry by one level; a batch is first simulated by
 * HoneBatch on copied levels, then paid for as one cost and written back.
 */
#include "ui/forge/pieces/Panel_Hone.h"

#include "config/tables/goods/ForgeTables.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/forge/common/MaterialNeeds.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Slots.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

// Each pass adds at most one level to an entry, so a batch raises an entry by 25 levels at most.
constexpr int kBatchPasses = 25;
constexpr int kStone = ItemHelper::SpecialId_Red_Stone;

// 0 for an attribute that cannot be honed.
int MaxLevel(const AttrEntry& entry, int layer) {
  const auto& table = EquipHoneConfigCategory::Instance();
  return table.GetByAttrId(entry.first) ? table.GetMaxLevel(entry.first, entry.second, layer) : 0;
}

// The hone levels that a batch arrives at, worked out before anything is paid.
class HoneBatch {
 public:
  // Works on copies of the hone lists, so building a batch changes no piece. Passing over all
  // pieces once per level spreads scarce stones instead of filling the first piece.
  HoneBatch(const EquipPlan& plan, std::int64_t stonesHeld) : held_(stonesHeld) {
    for (const auto& [slot, equip] : plan) pieces_.push_back({equip, equip->HoneList});
    for (int pass = 0; pass < kBatchPasses; ++pass) {
      for (Piece& piece : pieces_) HoneEachEntry(piece);
    }
  }

  std::int64_t Stones() const { return spent_; }
  // Replaces each hone list whole, so the pieces must not be honed between building the batch and
  // this call.
  void Apply() const {
    for (const auto& [equip, levels] : pieces_) equip->HoneList = levels;
  }

 private:
  struct Piece {
    EquipPtr equip;
    OrderedMap<int, int> levels;
  };

  // The first entry that the stones do not cover ends this piece's turn.
  void HoneEachEntry(Piece& piece) {
    const AttrEntries& entries = piece.equip->AttrEntryList;
    for (int index = 0; index < std::ssize(entries); ++index) {
      const int level = ValueOr(piece.levels, index);
      if (level >= MaxLevel(entries[index], piece.equip->Layer)) continue;
      const int need = EquipHoneConfigCategory::GetNeedNumber(level);
      if (spent_ + need > held_) return;
      spent_ += need;
      ++piece.levels[index];
    }
  }

  std::vector<Piece> pieces_;
  std::int64_t held_;
  std::int64_t spent_ = 0;
};

}  // namespace

Item_Hone::Item_Hone(Node* parent, std::string name) : Node(parent, std::move(name)) {
  Txt_Rise.SetActive(false);
  toggle.OnValueChanged.Add([this](bool on) { Txt_Rise.SetActive(on); });
}

// The bonus is the level times the gain per level: level 3 at 2 a level shows 6. An attribute
// without a hone row shows its base value alone.
void Item_Hone::SetItem(int attrId, std::int64_t attrValue, int honeLvel, int layer) {
  const auto base = StringHelper::FormatAttrText(attrId, static_cast<double>(attrValue));
  const auto* hone = EquipHoneConfigCategory::Instance().GetByAttrId(attrId);
  if (!hone) {
    Txt_Base.SetText(base);
    return Txt_Rise.SetText("无法淬炼");
  }
  Txt_Base.SetText(base + "+" +
                   StringHelper::FormatAttrValueText(attrId, honeLvel * hone->AttrValue));
  Txt_Rise.SetText(honeLvel >= MaxLevel({attrId, attrValue}, layer)
                       ? "已满,请提升装备等阶"
                       : fmt::format("+ {}%", hone->AttrValue));
}

// The row handler has to be attached before Load fills the list, so that new cells get their
// select event connected.
Panel_Hone::Panel_Hone(Node* parent, std::string name) : ForgePanel(parent, std::move(name)) {
  mainList.OnRowAdded.Add([this](Item_Forge_Main& cell, int /*index*/) {
    // An item that is not equipment casts to null, which clears the selection.
    cell.selectEvent.Add(
        [this](const ItemPtr& item) { OnSelectMain(std::dynamic_pointer_cast<Equip>(item)); });
  });
  honeList.OnSelect.Add([this](int index) { OnSelectAttr(index); });
  Btn_OK.OnClick.Add([this] { OnClickOK(); });
  Btn_Batch.OnClick.Add(
      [this] { AskToConfirm("一键淬炼消耗10京金币。是否确认？", [this] { BatchHone(); }); });
}

void Panel_Hone::Load() {
  mainList.Fill(Player().CurrentPlan(EquipFamily::Normal), 1, Slots::kSetSize,
                [](const Equip& piece) { return piece.GetQuality() >= kRedQuality; });
  Txt_Hint.SetText(mainList.OffersAny() ? "请选择一件装备" : "穿戴红装后可以淬炼");
  Txt_FeeName.SetText(MaterialName(kStone));
  OnSelectMain(nullptr);
}

// The index goes back to 0 because the new piece may have fewer entries than the last one.
void Panel_Hone::OnSelectMain(EquipPtr equip) {
  SelectEquip = std::move(equip);
  SelectAttrIndex = 0;
  Show();
}

void Panel_Hone::OnSelectAttr(int index) {
  SelectAttrIndex = index;
  ShowCost();
}

// Also runs with no piece selected: the list is then sized to 0, so the loop never touches the
// null pointer.
void Panel_Hone::Show() {
  Txt_Title.SetText(SelectEquip ? SelectEquip->Name : "词条淬炼");
  Txt_Hint.SetActive(!SelectEquip);
  honeList.Resize(SelectEquip ? SelectEquip->AttrEntryList.size() : 0);
  for (int index = 0; Item_Hone * row : honeList.All()) {
    const auto& [attrId, value] = SelectEquip->AttrEntryList[index];
    row->SetItem(attrId, value, SelectEquip->GetHoneLevel(index++), SelectEquip->Layer);
  }
  if (HasEntry()) honeList[SelectAttrIndex].toggle.SetOn(true);
  ShowCost();
}

// The early return guards GetNeedNumber, which reads the piece unchecked. At the highest level the
// price stays visible but the button is hidden.
void Panel_Hone::ShowCost() {
  Txt_Fee.SetActive(HasEntry());
  if (!HasEntry()) return Btn_OK.SetActive(false);
  const auto held = Player().GetMaterialCount(kStone);
  const int need = GetNeedNumber();
  Txt_Fee.SetText(BracketedCounts(std::to_string(need), std::to_string(held), held >= need));
  Btn_OK.SetActive(held >= need && CanRise());
}

bool Panel_Hone::HasEntry() const {
  return SelectEquip && SelectAttrIndex < std::ssize(SelectEquip->AttrEntryList);
}

bool Panel_Hone::CanRise() const {
  return HasEntry() &&
         SelectEquip->GetHoneLevel(SelectAttrIndex) <
             MaxLevel(SelectEquip->AttrEntryList[SelectAttrIndex], SelectEquip->Layer);
}

int Panel_Hone::GetNeedNumber() const {
  return EquipHoneConfigCategory::GetNeedNumber(SelectEquip->GetHoneLevel(SelectAttrIndex));
}

// CanRise comes first because it also proves that there is a piece and an entry to price. Show,
// unlike Load, keeps both selected for another hone.
void Panel_Hone::OnClickOK() {
  if (!CanRise()) return;
  Upgrade(Cost().Material(kStone, GetNeedNumber()), {},
          [this] { SelectEquip->Hone(SelectAttrIndex); });
  Show();
}

// The fee and the stones form one cost. The callback holds a reference to the local batch, so it
// has to run before this method returns.
void Panel_Hone::BatchHone() {
  const HoneBatch batch(Player().CurrentPlan(EquipFamily::Normal),
                        Player().GetMaterialCount(kStone));
  const Cost cost = Cost().Fee(kBatchFee).Material(kStone, batch.Stones());
  if (Upgrade(cost, kBatchFeeShort, [&batch] { batch.Apply(); })) Load();
}

}  // namespace idle
