#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A plain item: material, ticket, pack of gold or experience, skill book, egg and the like.
struct ItemConfig {
  int Id{};
  std::string Name{};
  int Type{};  // an ItemType
  std::string Des{};
  int Price{};
  std::int64_t MaxNum{};  // stack size
  int LevelRequired{};    // rebirths needed to use it
  int Quality{};
  int UseParam{};        // its strength when used, or its tier when recycled
  int RecoveryItemId{};  // what recycling gives in place of gold
  int RecoveryCount{};
  TABLE_COLUMNS(ItemConfig, Id, Name, Type, Des, Price, MaxNum, LevelRequired, Quality, UseParam,
                RecoveryItemId, RecoveryCount);
};

class ItemConfigCategory : public Table<ItemConfigCategory, ItemConfig> {};

// What opening a gift pack gives.
struct GiftPackConfig {
  int Id{};
  std::string Name{};
  int GiftType{};       // 1: the player chooses one entry
  int LevelRequired{};  // rebirths needed to open it
  int OpenType{};       // 1: a whole stack may be opened at once
  std::vector<int> ItemTypeList{};
  std::vector<int> ItemIdList{};
  std::vector<int> ItemCountList{};
  std::string Des{};
  TABLE_COLUMNS(GiftPackConfig, Id, Name, GiftType, LevelRequired, OpenType, ItemTypeList,
                ItemIdList, ItemCountList, Des);
};

class GiftPackConfigCategory : public Table<GiftPackConfigCategory, GiftPackConfig> {};

// A fixed piece of equipment that can be given as a reward.
struct GiftPackEquipConfig {
  int Id{};
  int EquipId{};
  int RuneId{};
  int SuitId{};
  std::vector<int> AttrIdList{};  // its entries, each at the highest value of pool Cycle
  int Quality{};
  int Cycle{};
  TABLE_COLUMNS(GiftPackEquipConfig, Id, EquipId, RuneId, SuitId, AttrIdList, Quality, Cycle);
};

class GiftPackEquipConfigCategory : public Table<GiftPackEquipConfigCategory, GiftPackEquipConfig> {
};

// A fixed exclusive item that can be given as a reward.
struct GiftPackExclusiveConfig {
  int Id{};
  int Type{};
  int ExclusiveId{};
  int Quality{};
  int RuneId{};
  int SuitId{};
  int DoubeId{};  // its double hit; 0 for none
  TABLE_COLUMNS(GiftPackExclusiveConfig, Id, Type, ExclusiveId, Quality, RuneId, SuitId, DoubeId);
};

class GiftPackExclusiveConfigCategory
    : public Table<GiftPackExclusiveConfigCategory, GiftPackExclusiveConfig> {};

// A fixed pet that can be given as a reward.
struct GiftPackPet {
  int Id{};
  std::string Name{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  int Role{};
  TABLE_COLUMNS(GiftPackPet, Id, Name, AttrIdList, AttrValueList, Role);
};

class GiftPackPetCategory : public Table<GiftPackPetCategory, GiftPackPet> {};

}  // namespace idle
