#pragma once

#include <initializer_list>

#include "profile/AttributeBonus.h"

namespace idle {

// In the duel with the mirror, hit points are multiplied so that no first blow decides it.
inline constexpr double kDuelHpFactor = 200;

// Fills the store of a summon, a clone or a mirror image from its master's.
class Inheritance {
 public:
  using Attributes = std::initializer_list<AttributeEnum>;

  Inheritance(const AttributeBonus& master, AttributeBonus& heir) : master_(master), heir_(heir) {}

  // The master's values.
  double Total(AttributeEnum type) const { return master_.GetTotalAttrDouble(type); }
  double Whole(AttributeEnum type) const { return static_cast<double>(master_.GetTotalAttr(type)); }
  double Unbuffed(AttributeEnum type) const { return master_.GetTotalAttrDouble(type, false); }

  // The heir's values.
  void Set(AttributeEnum type, double value) const {
    heir_.SetAttr(type, AttributeFrom::HeroPanel, value);
  }
  void SetAttacks(double value) const {
    using enum AttributeEnum;
    for (const AttributeEnum type : {PhyAtt, MagicAtt, SpiritAtt}) Set(type, value);
  }
  void TakeTotals(Attributes types, double share = 1) const {
    for (const AttributeEnum type : types) Set(type, share * Total(type));
  }
  void TakeWhole(Attributes types) const {
    for (const AttributeEnum type : types) Set(type, Whole(type));
  }
  void TakeUnbuffed(Attributes types, double share = 1) const {
    for (const AttributeEnum type : types) Set(type, share * Unbuffed(type));
  }

 private:
  const AttributeBonus& master_;
  AttributeBonus& heir_;
};

}  // namespace idle
