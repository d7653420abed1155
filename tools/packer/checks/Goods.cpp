/*
 * Turns the type and id columns of a row into goods and names the table that holds each good.
 * Checks pick a GoodsColumns, call In on a row of its table, and may then ask each Good for its
 * Table.
 */
#include "packer/checks/Goods.h"

namespace idle::packer {

std::string_view Good::Table() const {
  switch (type) {
    case ItemType::Equip:
      return "EquipConfig";
    case ItemType::Exclusive:
      return "ExclusiveConfig";
    case ItemType::GiftPack:
      return "GiftPackConfig";
    case ItemType::GiftPackEquip:
      return "GiftPackEquipConfig";
    case ItemType::GiftPackExclusive:
      return "GiftPackExclusiveConfig";
    case ItemType::GiftPackPet:
      return "GiftPackPet";
    // Types without a table of their own are looked up in ItemConfig.
    default:
      return "ItemConfig";
  }
}

std::vector<Good> GoodsColumns::In(const SheetRow& row) const {
  const std::vector<int> typeList = row.Ints(types);
  std::vector<Good> goods;
  for (const int id : row.Ints(ids)) {
    // A single type serves all ids, otherwise goods.size() is the position of the current id.
    // Types 1 and 4 with ids 7, 8 and 9 give two goods, and 9 is dropped for want of a type. With
    // no types the result is empty.
    const std::size_t index = typeList.size() == 1 ? 0 : goods.size();
    if (index < typeList.size()) goods.push_back({static_cast<ItemType>(typeList[index]), id});
  }
  return goods;
}

const std::vector<GoodsColumns>& TokenOffers() {
  static const std::vector<GoodsColumns> kOffers{
      {"FestiveConfig", "TargetType", "TargetId"},
      {"FestiveWeekConfig", "TargetType", "TargetId"},
      {"SevenDayConfig", "TargetType", "TargetId"},
  };
  return kOffers;
}

const std::vector<GoodsColumns>& DirectRewards() {
  static const std::vector<GoodsColumns> kRewards{
      {"BabelConfig", "ItemType", "ItemId"},
      {"BabelConfig", "ItemType1", "ItemId1"},
      {"BabelConfig", "ItemType2", "ItemId2"},
      {"MythConfig", "ItemType", "ItemIdList"},
      {"TaskConfig", "RewardTypeList", "RewardIdList"},
  };
  return kRewards;
}

}  // namespace idle::packer
