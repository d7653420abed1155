/*
 * Turns an item into the name, quality frame and two tags of a cell, and handles taps on the cells
 * that react. The subclasses choose the tags and pass them to ItemBox::Show, which hides the empty
 * ones. Box_Select keeps its entry and answers a tap with a details event or a BoxSelectEvent.
 * Gift_Item keeps its entry too, while Box_Drop only draws.
 */
#include "ui/shell/common/ItemBoxes.h"

#include "config/tables/combat/RuneTables.h"
#include "core/events/BagEvents.h"
#include "core/events/ForgeEvents.h"
#include "core/text/Utf8.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Slots.h"

namespace idle {
namespace {

// Level 1 gives no tag; level 5 gives "5级".
std::string LevelTag(const ExclusiveItem& item) {
  return item.GetLevel() > 1 ? std::to_string(item.GetLevel()) + "级" : "";
}

// What a reward shows in its lower corner: an exclusive item's level, a stack's size.
std::string RewardTag(const Item& item, std::int64_t smallestCount) {
  // Exclusive items are tested first, so their tag is the level whatever their count.
  if (const auto* exclusive = dynamic_cast<const ExclusiveItem*>(&item))
    return LevelTag(*exclusive);
  if (item.Type == ItemType::Equip || item.Count < smallestCount) return "";
  return std::to_string(item.Count);
}

}  // namespace

void ItemBox::ShowEmpty(std::string caption) { Show(std::move(caption), 0, "", ""); }

std::string ItemBox::LayerTag(const Item& item) {
  if (const auto* equip = dynamic_cast<const Equip*>(&item)) {
    // Both conditions are needed: equipment of the golden and later sets has higher part numbers
    // and gets no tag, however good it is.
    const bool graded = equip->GetQuality() >= kRedQuality && equip->Part <= Slots::kSetSize;
    return graded ? LayerName(equip->Layer) : "";
  }
  const auto* exclusive = dynamic_cast<const ExclusiveItem*>(&item);
  // The layer counts from 1 for an item that has devoured nothing, hence the step down: layer 4 is
  // shown as LayerName(3).
  return exclusive && exclusive->GetLayer() > 1 ? LayerName(exclusive->GetLayer() - 1) : "";
}

std::string ItemBox::RuneTag(const ExclusiveItem& item) {
  constexpr std::string_view kMastery = "阶·专精";
  if (!item.SkillRuneConfig || Utf8::Length(item.SkillRuneConfig->Name) < 2) return "";
  std::string name = item.SkillRuneConfig->Name;
  // Shortens the mastery suffix before the cut, so that it survives in two characters: "三阶·专精"
  // becomes "三专", where a plain cut would give "三阶".
  if (const auto at = name.find(kMastery); at != std::string::npos) {
    name.replace(at, kMastery.size(), "专");
  }
  return Utf8::Substring(name, 0, 2);
}

// Picks the event by the item's type. The entry and its item must not be null, and the position
// goes only into the events for exclusive items and equipment.
void ItemBox::OpenDetails(const BoxItemPtr& entry, ComBoxType type, int position) {
  const ItemType kind = entry->Item->Type;
  EventManager& bus = GlobalBus();
  if (kind == ItemType::Exclusive) {
    bus.Raise(ShowExclusiveCardEvent{.Type = type, .boxItem = entry, .EquipPosition = position});
  } else if (kind == ItemType::Equip) {
    bus.Raise(ShowEquipDetailEvent{.Type = type, .boxItem = entry, .EquipPosition = position});
  } else if (kind == ItemType::Pet && type != ComBoxType::Box_Ready) {
    // The pet's own dialog is never read-only, so the forge does not use it.
    bus.Raise(ShowPetDetailEvent{.boxItem = entry});
  } else {
    bus.Raise(ShowDetailEvent{.Type = type, .boxItem = entry});
  }
}

void ItemBox::Show(std::string name, int quality, std::string layerTag, std::string levelTag) {
  Quality.Set(quality);
  Txt_Name.SetText(std::move(name));
  // Emptiness is tested before the text is moved out on the next line.
  Txt_Layer.SetActive(!layerTag.empty());
  Txt_Layer.SetText(std::move(layerTag));
  Txt_Level.SetActive(!levelTag.empty());
  Txt_Level.SetText(std::move(levelTag));
}

Box_Select::Box_Select(Node* parent, std::string name) : ItemBox(parent, std::move(name)) {
  button.OnClick.Add([this] { OnClick(); });
}

void Box_Select::SetItem(BoxItemPtr item, ComBoxType type, int cycle) {
  BoxItem = std::move(item);
  Type = type;
  Cycle = cycle;
  BoxItem ? ShowName() : ShowEmpty();
}

void Box_Select::ShowName() {
  // OnEnable also comes here, possibly before SetItem has given the cell an entry.
  if (!BoxItem) return;
  const Item& item = *BoxItem->Item;
  const std::string layer = LayerTag(item);
  std::string level;
  // The lower tag is used only by an exclusive item without a layer tag: its level if above 1,
  // otherwise its rune.
  if (const auto* exclusive = dynamic_cast<const ExclusiveItem*>(&item);
      exclusive && layer.empty()) {
    level = exclusive->GetLevel() > 1 ? LevelTag(*exclusive) : RuneTag(*exclusive);
  }
  Show(item.Name, item.GetQuality(), layer, level);
}

void Box_Select::OnClick() {
  // Empty cells and those of type Bag or Gift ignore taps. Box_Ready opens the details, and the
  // remaining types report the cell itself, with its cycle, to the listening panel.
  if (!BoxItem || Type == ComBoxType::Bag || Type == ComBoxType::Gift) return;
  if (Type == ComBoxType::Box_Ready) return OpenDetails(BoxItem, Type);
  GlobalBus().Raise(BoxSelectEvent{.Cycle = Cycle, .Box = this, .Type = Type});
}

void Box_Drop::SetItem(const Item& item) {
  // The threshold of 0 lets a stack of one show "1".
  Show(item.Name, item.GetQuality(), LayerTag(item), RewardTag(item, 0));
}

void Box_Drop::SetItem(std::string name, int quality, std::int64_t count) {
  Show(std::move(name), quality, "", count >= 2 ? std::to_string(count) : "");
}

void Gift_Item::SetItem(BoxItemPtr box, ToggleGroup& group) {
  BoxItem = std::move(box);
  // Joining the caller's group ties this toggle to the other choices of the pack.
  toggle.SetGroup(group);
  const Item& item = *BoxItem->Item;
  // The threshold of 2 hides the count of a single item. The box must not be null, as its item is
  // read above.
  Show(item.Name, item.GetQuality(), LayerTag(item), RewardTag(item, 2));
}

}  // namespace idle
