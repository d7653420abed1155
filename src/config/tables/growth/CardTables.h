#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Table.h"

namespace idle {

// A card, levelled with a counted material. A "rise" card boosts all cards of one quality.
struct CardConfig {
  int Id{};
  int Stage{};  // the page that shows it
  std::string Name{};
  int AttrId{};
  int AttrValue{};  // per level
  int RiseId{};     // the material's item id
  int Quality{};
  int RiseLevel{};  // levels per cost step; 0 keeps the cost flat
  int StartNubmer{};
  int RiseNumber{};
  int RiseQualilty{};  // on a rise card, the quality that it boosts
  std::string Des{};
  TABLE_COLUMNS(CardConfig, Id, Stage, Name, AttrId, AttrValue, RiseId, Quality, RiseLevel,
                StartNubmer, RiseNumber, RiseQualilty, Des);

  // The materials that the step from `currentLevel` costs.
  std::int64_t CalNewUpNumber(std::int64_t currentLevel) const;
  // The levels that a stock of materials buys; `useNumber` receives their cost.
  std::int64_t CalUpLevel(std::int64_t currentLevel, std::int64_t materialNubmer,
                          std::int64_t limitLevel, std::int64_t& useNumber) const;
  std::int64_t GetCardRiseValue(std::int64_t cardLevel, int groupLevel) const;
};

class CardConfigCategory : public Table<CardConfigCategory, CardConfig> {
 public:
  const CardConfig* GetQualityRiseConfig(int quality) const;
};

// A card with several attributes, levelled with one material a level.
struct CardSpecialConfig {
  int Id{};
  int Type{};
  int ItemId{};
  std::string Name{};
  std::vector<int> AttrIdList{};
  std::vector<int> AttrValueList{};
  std::vector<int> AttrRiseList{};
  TABLE_COLUMNS(CardSpecialConfig, Id, Type, ItemId, Name, AttrIdList, AttrValueList, AttrRiseList);

  static int GetFee(int level);
  double GetAttrValue(int index, int level) const;
};

class CardSpecialConfigCategory : public Table<CardSpecialConfigCategory, CardSpecialConfig> {};

}  // namespace idle
