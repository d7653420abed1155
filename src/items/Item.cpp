/*
 * Fills the derived fields of plain items, skill books and gift packs from their table rows, with
 * each constructor running the same AfterRead step that restores a saved item.
 */
#include "items/Item.h"

#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ItemTables.h"
#include "items/ItemHelper.h"

namespace idle {
namespace {

constexpr int kGiftPackQuality = 4;
constexpr int kGiftPackStack = 999;

}  // namespace

// During base construction only the Item part exists, so derived kinds must run their own
// AfterRead.
Item::Item(int configId) : Count(1), ConfigId(configId) { Item::AfterRead(); }

int Item::GetQuality() const { return ItemConfig != nullptr ? ItemConfig->Quality : 0; }

bool Item::IsStackable() const { return ItemHelper::IsStackable(Type); }

void Item::AfterRead() {
  ItemConfig = &ItemConfigCategory::Instance().Get(ConfigId);
  Name = ItemConfig->Name;
  Des = ItemConfig->Des;
  Type = static_cast<ItemType>(ItemConfig->Type);
  Level = ItemConfig->LevelRequired;
  Gold = ItemConfig->Price;
  MaxNum = ItemConfig->MaxNum;
}

SkillBook::SkillBook(int configId) : Item(configId) { AfterRead(); }

void SkillBook::AfterRead() {
  Item::AfterRead();
  // Must follow Item::AfterRead, which sets Type from the item table.
  Type = ItemType::SkillBox;
  SkillConfig = &SkillConfigCategory::Instance().Get(ConfigId);
}

// Starts from the blank Item, as the id belongs to the gift pack table. Count therefore stays 0
// until the caller sets it.
GiftPack::GiftPack(int configId) {
  ConfigId = configId;
  AfterRead();
}

int GiftPack::GetQuality() const { return kGiftPackQuality; }

void GiftPack::AfterRead() {
  Config = &GiftPackConfigCategory::Instance().Get(ConfigId);
  Type = ItemType::GiftPack;
  Name = Config->Name;
  Des = Config->Name;
  Level = Config->LevelRequired;
  MaxNum = kGiftPackStack;
}

}  // namespace idle
