#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/Table.h"

namespace idle {

class Pet;

// A flair that a pet may roll.
struct PetConfig {
  int Id{};
  int AttrId{};
  double AttrValue{};  // per flair point
  int StartQuality{};  // the first flair position that may roll it
  int EndQuality{};
  int Role{};  // 0 for every role
  std::string Desc{};
  TABLE_COLUMNS(PetConfig, Id, AttrId, AttrValue, StartQuality, EndQuality, Role, Desc);
};

class PetConfigCategory : public Table<PetConfigCategory, PetConfig> {
 public:
  const PetConfig* GetByAttrId(int attrId) const;

  // Experience for the step from `level`, and for all the steps up to it.
  static std::int64_t GetPetFee(std::int64_t level);
  static std::int64_t GetFeeTotal(std::int64_t level);
  // Materials for the step from `layer`, and for all the steps up to it.
  static std::int64_t GetPetLayerFee(std::int64_t layer);
  static std::int64_t GetPetLayerFeeTotal(std::int64_t layer);

  // Defined in items/.
  std::shared_ptr<Pet> BuildPet(int configId) const;
  std::vector<std::pair<int, int>> BuildPetAttr(int configId, int role) const;
  std::shared_ptr<Pet> BuildByPack(int configId) const;
};

// Shipped with the other tables; no rule reads it.
struct PetFeeConfig {
  int Id{};
  int StartLevel{};
  int EndLevel{};
  std::int64_t BaseFee{};
  std::int64_t RiseFee{};
  TABLE_COLUMNS(PetFeeConfig, Id, StartLevel, EndLevel, BaseFee, RiseFee);
};

class PetFeeConfigCategory : public Table<PetFeeConfigCategory, PetFeeConfig> {};

}  // namespace idle
