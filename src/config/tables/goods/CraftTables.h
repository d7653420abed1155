#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"
#include "core/OrderedMap.h"

namespace idle {

// A synthesis recipe. Ids from 101 are the special-piece ladder; ids from 500 allow craft-all.
struct CompositeConfig {
  int Id{};
  std::string Type{};  // the name of its menu page
  std::vector<int> ItemTypeList{};
  std::vector<int> ItemIdList{};
  std::vector<std::int64_t> ItemCountList{};
  std::vector<int> ItemQualityList{};
  std::string TargetName{};
  int TargetId{};
  int TargetType{};
  int AutoHide{};  // 1: hidden while an ingredient is lacking (equipment only)
  TABLE_COLUMNS(CompositeConfig, Id, Type, ItemTypeList, ItemIdList, ItemCountList, ItemQualityList,
                TargetName, TargetId, TargetType, AutoHide);
};

class CompositeConfigCategory : public Table<CompositeConfigCategory, CompositeConfig> {
 public:
  // The recipes by menu page, both in file order.
  OrderedMap<std::string, std::vector<const CompositeConfig*>> GetList() const;
  // The stones that went into a special piece of that level.
  std::int64_t GetTotalFee(int level) const;
};

// An offer: one orange exclusive item and a material for a chosen item.
struct ExchangeConfig {
  int Id{};
  int ItemId{};
  int ItemCount{};
  std::string TargetName{};
  int TargetType{};
  int TargetId{};
  TABLE_COLUMNS(ExchangeConfig, Id, ItemId, ItemCount, TargetName, TargetType, TargetId);
};

class ExchangeConfigCategory : public Table<ExchangeConfigCategory, ExchangeConfig> {};

// A gem for the sockets of the equipment slots.
struct StoneConfig {
  int Id{};
  int Type{};    // its kind, as StoneSetConfig lists them
  int ItemId{};  // the material that levels it
  std::string Name{};
  int AttrId{};
  int AttrValue{};
  int AttrRise{};
  int RiseType{};  // 1 adds a triangular term to the linear growth
  TABLE_COLUMNS(StoneConfig, Id, Type, ItemId, Name, AttrId, AttrValue, AttrRise, RiseType);

  static constexpr int FeeRate = 2;

  // The material for the step to `level`, and for all the steps up to it.
  static std::int64_t GetFee(int level);
  static std::int64_t GetTotalFee(std::int64_t level);
  std::int64_t GetAttr(int level) const;
};

class StoneConfigCategory : public Table<StoneConfigCategory, StoneConfig> {};

// The gem kinds that a slot (the id) accepts.
struct StoneSetConfig {
  int Id{};
  std::string Name{};
  std::vector<int> TypeList{};
  TABLE_COLUMNS(StoneSetConfig, Id, Name, TypeList);
};

class StoneSetConfigCategory : public Table<StoneSetConfigCategory, StoneSetConfig> {};

}  // namespace idle
