#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/enums/Attributes.h"

namespace idle {

struct DefendBuffConfig;

// The attributes of the player or of one fighter: a value per attribute and source, and the rules
// that combine them into totals. Sums and products are ready made, as every hit reads several.
// A number that is no member of AttributeEnum throws std::out_of_range.
class AttributeBonus {
 public:
  using Attributes = std::initializer_list<AttributeEnum>;

  // Storing. A key holds one value: storing under it again replaces that value.
  void SetAttr(AttributeEnum attrType, AttributeFrom attrKey, double attrValue);
  void SetAttr(AttributeEnum attrType, AttributeFrom attrKey, int position, double attrValue);
  void SetAttr(AttributeEnum attrType, int attrKey, double attrValue);
  // Battle-only bonuses, left out of a total whose `haveBuff` is false.
  void SetSkillAttr(AttributeEnum attrType, int attrKey, double attrValue);
  void SetBuffList(const std::vector<const DefendBuffConfig*>& list);

  // Totals, with every increase and multiplier that belongs to the attribute.
  double GetTotalAttrDouble(AttributeEnum attrType, bool haveBuff = true) const;
  double GetAttackDoubleAttr(AttributeEnum attrType) const { return GetTotalAttrDouble(attrType); }
  std::int64_t GetTotalAttr(AttributeEnum attrType) const;
  std::int64_t GetAttackAttr(AttributeEnum attrType) const { return GetTotalAttr(attrType); }
  // The attribute's own values alone: no buffs, increases or other attributes' multipliers.
  double GetBaseAttr(AttributeEnum attrType) const;
  // The total as a factor: 50 gives 1.5.
  double CalPercent(AttributeEnum type) const;

  double GetPower() const;
  std::string GetPowerText() const;

  // The building blocks of the totals. All results but CalTotal's are percentages.
  double CalTotal(AttributeEnum type, bool haveBuff, Attributes increaTypes = {}) const;
  double CalMulTotal(bool haveBuff, Attributes mulTypes) const;
  double CalMulDamageResist(bool haveBuff) const;
  static double CalMulDamageResistLimit(double pc, std::int64_t rmdr);
  double CalMulDamageResistAttack() const;

 private:
  // One attribute's values by key. Their sum and product are kept current by every write.
  class Values {
   public:
    struct Entry {
      int key;
      double value;
    };

    void Set(int key, double value);
    const std::vector<Entry>& Entries() const { return entries_; }
    double Sum() const { return sum_; }
    // 100, raised by each value in turn as by a percentage.
    double Compounded() const { return percent_; }

   private:
    void Accumulate(double value);

    std::vector<Entry> entries_;
    double sum_ = 0;
    double percent_ = 100;
  };

  // The values of every attribute. Most fighters use few attributes, so only those take room.
  class Table {
   public:
    Values& Edit(AttributeEnum type);
    const Values& operator[](AttributeEnum type) const;

   private:
    static constexpr std::size_t kMaxAttributes = 128;

    std::array<std::uint8_t, kMaxAttributes> places_{};
    std::vector<Values> values_ = std::vector<Values>(1);  // The first stays empty.
  };

  double Sum(AttributeEnum type, bool haveBuff) const;
  double PanelTotal(AttributeEnum type, bool haveBuff, Attributes increaTypes, AttributeEnum panel,
                    Attributes mulTypes) const;
  double DamageRise(AttributeEnum type, bool haveBuff, AttributeEnum mulType) const;
  double AttackPower() const;
  double DefencePower() const;

  Table AllAttrDict;
  Table BuffDict;
  Table SkillDict;
};

}  // namespace idle
