#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A piece of a fashion suit.
struct FashionConfig {
  int Id{};
  int ItemId{};
  std::string Name{};
  int Part{};
  int SuitId{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  std::vector<int> AttrRiseList{};
  TABLE_COLUMNS(FashionConfig, Id, ItemId, Name, Part, SuitId, AttrIdList, AttrValueList,
                AttrRiseList);
};

class FashionConfigCategory
    : public Table<FashionConfigCategory, FashionConfig, &FashionConfig::SuitId> {
 public:
  const FashionConfig* GetBySuitAndPart(int suitId, int part) const;
};

// The bonus of a suit, whose level is that of its lowest piece.
struct FashionSuitConfig {
  int Id{};
  std::string Name{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  std::vector<int> AttrRiseList{};
  int MaxLevel{};
  TABLE_COLUMNS(FashionSuitConfig, Id, Name, AttrIdList, AttrValueList, AttrRiseList, MaxLevel);

  std::int64_t GetAttrValue(int index, std::int64_t suitLevel) const;
};

class FashionSuitConfigCategory : public Table<FashionSuitConfigCategory, FashionSuitConfig> {};

// An outfit, bought once with fashion essence.
struct FashionSpecialConfig {
  int Id{};
  std::string Name{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  int UpAttrId{};  // given only while it is worn
  int UpAttrValue{};
  int Fee{};
  TABLE_COLUMNS(FashionSpecialConfig, Id, Name, AttrIdList, AttrValueList, UpAttrId, UpAttrValue,
                Fee);
};

class FashionSpecialConfigCategory
    : public Table<FashionSpecialConfigCategory, FashionSpecialConfig> {};

}  // namespace idle
