#pragma once

#include <cstdint>
#include <string>

#include "core/enums/ItemEnums.h"
#include "items/ItemFwd.h"

namespace idle {

struct GiftPackConfig;
struct ItemConfig;
struct SkillConfig;

// Anything the player can own: a table row, a count and a few flags. Only what `Members` lists is
// saved; the rest is rebuilt from the tables by `AfterRead`.
class Item {
 public:
  // Blank, for derived kinds and the save reader.
  Item() = default;
  explicit Item(int configId);
  Item& operator=(const Item&) = delete;
  virtual ~Item() = default;

  // The quality that colours and sorts the item.
  virtual int GetQuality() const;
  // False for equipment, exclusives and pets: each piece is its own and fills a cell.
  bool IsStackable() const;

  void Members(auto& visit) {
    visit("Count", Count);
    visit("IsLock", IsLock);
    visit("IsNew", IsNew);
    visit("IsKeep", IsKeep);
    visit("Seed", Seed);
    visit("ConfigId", ConfigId);
  }
  // Fills in what follows from the saved fields. Throws when an id has no row.
  virtual void AfterRead();

  std::int64_t Count = 0;
  bool IsLock = false;
  bool IsNew = true;
  bool IsKeep = false;
  int Seed = -1;
  int ConfigId = 0;

  // Null for the kinds that have a table of their own.
  const idle::ItemConfig* ItemConfig = nullptr;
  std::string Name;
  std::string Des;
  ItemType Type = ItemType::Normal;
  int Level = 0;
  std::int64_t Gold = 0;
  std::int64_t MaxNum = 0;

 protected:
  // Only as a whole piece of a derived kind, so that no copy is cut down to a plain item.
  Item(const Item&) = default;
};

// Teaches the skill of the same id, or feeds it once it is learned.
class SkillBook final : public Item {
 public:
  SkillBook() = default;
  explicit SkillBook(int configId);

  void Members(auto& visit) {
    Item::Members(visit);
    visit("Exp", Exp);
    visit("EquipBoxId", EquipBoxId);
  }
  void AfterRead() override;

  std::int64_t Exp = 0;
  int EquipBoxId = 0;

  const idle::SkillConfig* SkillConfig = nullptr;
};

// A bundle of items that the bag opens.
class GiftPack final : public Item {
 public:
  GiftPack() = default;
  explicit GiftPack(int configId);

  int GetQuality() const override;
  void AfterRead() override;

  const GiftPackConfig* Config = nullptr;
};

}  // namespace idle
