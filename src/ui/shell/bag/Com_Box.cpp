/*
 * Shows an entry as a cell with its name, tags, lock and new mark, and picks the dialog that a tap
 * opens. SetItem redraws everything for an entry or empties the cell. SlotBox builds on it for
 * worn items, which it wraps in entries outside the bag.
 */
#include "ui/shell/bag/Com_Box.h"

#include "config/tables/goods/ItemTables.h"
#include "core/events/BagEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Slots.h"

namespace idle {
namespace {

constexpr std::int64_t kSmallestShortenedCount = 1'000'000'000;
constexpr int kChooseOneGift = 1;

// One piece gets no tag and 2 reads 2, while 1,000,000,000 is the first count to be shortened.
std::string CountTag(std::int64_t count) {
  if (count >= kSmallestShortenedCount) return StringHelper::FormatNumber(count);
  return count > 1 ? std::to_string(count) : "";
}

// The level comes first, so level 3 reads 3级 whatever the layer. Without a level, layer 2 and
// above leave the tag empty and the others show the rune tag.
std::string ExclusiveTag(const ExclusiveItem& item) {
  if (item.GetLevel() > 0) return std::to_string(item.GetLevel()) + "级";
  return item.GetLayer() > 1 ? "" : ItemBox::RuneTag(item);
}

bool IsChooseOnePack(const Item& item) {
  const auto* pack = dynamic_cast<const GiftPack*>(&item);
  return pack && pack->Config->GiftType == kChooseOneGift;
}

}  // namespace

Com_Box::Com_Box(Node* parent, std::string name) : ItemBox(parent, std::move(name)) {
  button.OnClick.Add([this] { OnClick(); });
}

void Com_Box::SetItem(BoxItemPtr item, std::string caption) {
  BoxItem = std::move(item);
  // Runs before the null check, so that an emptied cell loses its lock mark too.
  SetLock(BoxItem && BoxItem->Item->IsLock);
  if (!BoxItem) {
    Tag.SetActive(false);
    return ShowEmpty(std::move(caption));
  }
  ShowNewMark();
  ShowName();
}

void Com_Box::ShowName() {
  const Item& item = *BoxItem->Item;
  const auto* equip = dynamic_cast<const Equip*>(&item);
  const auto* exclusive = dynamic_cast<const ExclusiveItem*>(&item);
  // The layer is named only for equipment of at least red quality in a graded slot. Other items
  // take the tag from LayerTag.
  const bool graded = equip && equip->Quality >= kRedQuality && !Slots::IsUngraded(equip->Part);
  Show(item.Name, std::max(item.GetQuality(), 1), graded ? LayerName(equip->Layer) : LayerTag(item),
       exclusive ? ExclusiveTag(*exclusive) : CountTag(BoxItem->MagicNubmer.Data));
}

void Com_Box::ShowNewMark() {
  Item& item = *BoxItem->Item;
  const auto* equip = dynamic_cast<const Equip*>(&item);
  // Clears the flag on the item itself, and before the mark below reads it.
  if (equip && Slots::IsNeverNew(equip->Part)) item.IsNew = false;
  Tag.SetActive(item.IsNew && (equip || item.Type == ItemType::Exclusive));
  if (!Tag.IsActive()) return;
  Tag.SetText(StringHelper::Colored(QualityConfigHelper::GetEquipTagColor(item.IsKeep), "New"));
}

void Com_Box::OnClick() {
  if (!BoxItem) return;
  Item& item = *BoxItem->Item;
  // A tap counts as having seen the item, whichever dialog follows.
  item.IsNew = false;
  Tag.SetActive(false);
  if (IsChooseOnePack(item)) return GlobalBus().Raise(ShowSelectEvent{.boxItem = BoxItem});
  OpenDetails(BoxItem, Type, EquipPosition);
}

void SlotBox::Init(int slot) { SetPart(slot, Slots::Caption(slot)); }

void SlotBox::SetPart(int part, std::string name) {
  Part = part;
  Name = std::move(name);
  // Hands the part to the cell, so that a tap opens the details for this slot and not for the bag.
  SetEquipPosition(part);
}

void SlotBox::Equip(const ItemPtr& item) { item ? SetItem(EntryOutsideBag(item)) : UnEquip(); }

}  // namespace idle
