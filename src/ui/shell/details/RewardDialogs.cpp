/*
 * Shows the choices of a gift pack and the list of granted items, each dialog opening on its own
 * event from the global bus. For a pack, OnShow stores the entry and builds the cells, and the
 * buttons then find the chosen cell through RequireChoice. Taking raises a SelectGiftEvent with
 * the pack, the chosen item and the number of packs; the dialog itself grants nothing. The drop
 * dialog only displays what its event carries.
 */
#include "ui/shell/details/RewardDialogs.h"

#include "config/tables/goods/ItemTables.h"
#include "core/Log.h"
#include "core/events/BagEvents.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Slots.h"
#include "ui/shell/details/Dialog_Detail.h"

namespace idle {
namespace {

// Free cells required before a choice can be taken. The refusal text in Take spells out the same
// number, so the two must change together.
constexpr int kSpareCellsToChoose = 10;

}  // namespace

Dialog_Detail_Select::Dialog_Detail_Select(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/details/Dialog_Detail_Select") {
  Btn_OK.OnClick.Add([this] { Take(1); });
  // The stack size is read at the tap, not when the dialog was shown.
  Btn_OK_All.OnClick.Add([this] { Take(boxItem->MagicNubmer.Data); });
  Btn_Query.OnClick.Add([this] { OnClick_Query(); });
}

void Dialog_Detail_Select::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_Detail_Select::OnShow);
}

void Dialog_Detail_Select::OnShow(const ShowSelectEvent& event) {
  boxItem = event.boxItem;
  // Throws std::bad_cast if the entry is not a GiftPack.
  const auto& pack = dynamic_cast<const GiftPack&>(*boxItem->Item);
  const GiftPackConfig& row = *pack.Config;
  Log::Debug(fmt::format("{} {}{}", row.Id, row.Name, row.OpenType));
  Txt_Title.SetText(pack.Name);
  Btn_OK_All.SetActive(row.OpenType == kOpensWholeStack);
  // The dialog is reused, so the choice and the cells of the pack shown before have to go first.
  toggleGroup.SetAllTogglesOff();
  ItemList.Clear();
  for (std::size_t i = 0; i < row.ItemIdList.size(); ++i) {
    // The three lists run in parallel; at() throws if the types or counts are shorter than the
    // ids.
    ItemPtr choice = ItemHelper::BuildItem(ItemType{row.ItemTypeList.at(i)}, row.ItemIdList[i], 1,
                                           row.ItemCountList.at(i));
    // A choice that cannot be built gets no cell, so a cell's index may differ from the row's.
    // RequireChoice therefore returns the cell's own entry.
    if (choice) ItemList.Add().SetItem(EntryOutsideBag(std::move(choice)), toggleGroup);
  }
  SetActive(true);
}

BoxItemPtr Dialog_Detail_Select::RequireChoice() const {
  for (const Gift_Item* cell : ItemList.All()) {
    if (cell->toggle.IsOn()) return cell->BoxItem;
  }
  Refuse("请先选择一个道具");
  return nullptr;
}

void Dialog_Detail_Select::Take(std::int64_t packs) {
  const BoxItemPtr chosen = RequireChoice();
  if (!chosen) return;
  // Counts the bag that the chosen item belongs to, with the same minimum for one pack as for the
  // whole stack. A refusal leaves the dialog and the choice as they are.
  if (Player().GetBagIdleCount(chosen->GetBagType()) < kSpareCellsToChoose) {
    return Refuse("请保留10个对应的包裹格子");
  }
  SetActive(false);
  GlobalBus().Raise(SelectGiftEvent{.BoxItem = boxItem, .Item = chosen->Item, .Nubmer = packs});
}

void Dialog_Detail_Select::OnClick_Query() {
  if (const BoxItemPtr chosen = RequireChoice()) {
    // Either the gift type or the preview slot is enough to make WearableDialog::ShowActions
    // read-only.
    ItemBox::OpenDetails(chosen, ComBoxType::Gift, Slots::kPreview);
  }
}

Dialog_Drop::Dialog_Drop(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/details/Dialog_Drop") {
  Btn_OK.OnClick.Add([this] { OnClick_Close(); });
}

void Dialog_Drop::OnBattleStart() { GlobalBus().AddListener(this, &Dialog_Drop::OnShow); }

// Fashion pieces and cards come by the dozen, so each kind gets one cell, after the rest.
void Dialog_Drop::OnShow(const ShowDropEvent& event) {
  Txt_Msg.SetText(event.Message);
  ItemList.Clear();
  OrderedMap<std::string, int> merged;
  for (const ItemPtr& item : event.Items) {
    if (item->Type == ItemType::Fashion) {
      // A new key starts at 0, so three fashion pieces end up as one cell with a count of 3.
      ++merged["时装"];
    } else if (item->Type == ItemType::Card) {
      ++merged["图鉴"];
    } else {
      ItemList.Add().SetItem(*item);
    }
  }
  for (const auto& [name, count] : merged) ItemList.Add().SetItem(name, 1, count);
  SetActive(true);
}

}  // namespace idle
