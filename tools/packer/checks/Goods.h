#pragma once

#include <string_view>
#include <vector>

#include "core/enums/ItemEnums.h"
#include "packer/GameData.h"

// Items as rewards and recipes name them: a type, and an id in the table of that type.
namespace idle::packer {

struct Good {
  ItemType type;
  int id;

  std::string_view Table() const;
};

// Where a table names goods. A type column that is no list holds for all the ids.
struct GoodsColumns {
  std::string_view table;
  std::string_view types;
  std::string_view ids;

  std::vector<Good> In(const SheetRow& row) const;
};

inline constexpr GoodsColumns kDropGroupGoods{"DropConfig", "ItemType", "ItemIdList"};
inline constexpr GoodsColumns kGiftPackGoods{"GiftPackConfig", "ItemTypeList", "ItemIdList"};
inline constexpr GoodsColumns kIngredients{"CompositeConfig", "ItemTypeList", "ItemIdList"};
inline constexpr GoodsColumns kProducts{"CompositeConfig", "TargetType", "TargetId"};
inline constexpr GoodsColumns kExchangeGoods{"ExchangeConfig", "TargetType", "TargetId"};

// What the festive token buys.
const std::vector<GoodsColumns>& TokenOffers();
// What tasks and modes pay outright.
const std::vector<GoodsColumns>& DirectRewards();

}  // namespace idle::packer
