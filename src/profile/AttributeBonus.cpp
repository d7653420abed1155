/*
 * Holds attribute bonuses by source and works out the totals, up to a single power figure. There
 * are three tables: AllAttrDict for own bonuses, SkillDict, and BuffDict, of which the last two
 * count only when buffs are asked for. Each table finds an attribute's Values through a dense
 * number, and Values keeps its sum and its compounded percentage up to date on every change, so
 * that reading is cheap. GetTotalAttrDouble picks the formula for an attribute, and the power
 * methods combine its results.
 */
#include "profile/AttributeBonus.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "config/tables/modes/DefendTables.h"
#include "core/Numeric.h"
#include "core/PlayerHelper.h"
#include "core/text/StringHelper.h"
#include "items/random/MathHelper.h"

namespace idle {
namespace {

using enum AttributeEnum;

// Positions must stay within 0 to 99,998, or the keys of two sources meet: source 3 at position 2
// and source 2 at position 100,001 both give 299,999.
constexpr int kPositionsPerSource = 99'999;
// Attributes numbered up to this one add their bonuses; those above it compound them.
constexpr int kLastAdditiveAttribute = 2000;
// The most percent that one source may resist while the limit is not lifted.
constexpr double kResistLimit = 70;
// Stays just below 100, so that DefencePower never divides by zero.
constexpr double kHighestResist = 99.9999999999999;

// Gives the attributes, whose own numbers are far apart, the numbers 0, 1, 2 ...
class DenseNumbers {
 public:
  // The table spans lowest to highest, with kNone in the gaps. Attributes 10, 12 and 2001 would
  // need 1992 places, with 0, 1 and 2 at offsets 0, 2 and 1991. As kNone is 255, there is room for
  // 255 attributes at most.
  DenseNumbers() {
    const auto& all = PlayerHelper::AllAttributes();
    const auto [lowest, highest] = std::ranges::minmax(all);
    lowest_ = static_cast<int>(lowest);
    numbers_.assign(Offset(highest) + 1, kNone);
    std::uint8_t next = 0;
    for (const AttributeEnum type : all) numbers_[Offset(type)] = next++;
  }

  std::size_t Of(AttributeEnum type) const {
    const std::size_t offset = Offset(type);
    // An attribute below the lowest has a negative offset, which turns into a huge unsigned
    // number, so the one comparison catches both ends.
    if (offset >= numbers_.size() || numbers_[offset] == kNone) {
      throw std::out_of_range(fmt::format("unknown attribute {}", static_cast<int>(type)));
    }
    return numbers_[offset];
  }

 private:
  static constexpr std::uint8_t kNone = UINT8_MAX;

  std::size_t Offset(AttributeEnum type) const {
    return static_cast<std::size_t>(static_cast<std::int64_t>(type) - lowest_);
  }

  int lowest_ = 0;
  std::vector<std::uint8_t> numbers_;
};

std::size_t DenseNumber(AttributeEnum type) {
  static const DenseNumbers numbers;
  return numbers.Of(type);
}

bool IsMultiplier(AttributeEnum type) { return static_cast<int>(type) > kLastAdditiveAttribute; }

// Raises 200 by 15 percent to 230.
double Raised(double value, double percent) { return value * (percent + 100) / 100; }

}  // namespace

// Keeps one value per key: setting a key again replaces its value, and 0 removes it.
void AttributeBonus::Values::Set(int key, double value) {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  if (entry == entries_.end()) {
    if (value == 0) return;
    entries_.push_back({key, value});
    Accumulate(value);
    return;
  }
  // A 0 changes no total. Dropping it keeps ended effects from piling up in a long fight.
  if (value == 0) {
    entries_.erase(entry);
  } else {
    entry->value = value;
  }
  // Subtracting the old value would leave its rounding error behind.
  sum_ = 0;
  percent_ = 100;
  for (const Entry& kept : entries_) Accumulate(kept.value);
}

void AttributeBonus::Values::Accumulate(double value) {
  sum_ += value;
  percent_ = Raised(percent_, value);
}

// Place 0 means that the attribute was never set, so values_ must hold an empty entry there before
// the first call. The reference is for immediate use, as a later call may grow values_.
AttributeBonus::Values& AttributeBonus::Table::Edit(AttributeEnum type) {
  std::uint8_t& place = places_.at(DenseNumber(type));
  if (place == 0) {
    place = static_cast<std::uint8_t>(values_.size());
    values_.emplace_back();
  }
  return values_[place];
}

// Attributes never set share the empty entry at place 0, so reading one adds nothing to the table.
const AttributeBonus::Values& AttributeBonus::Table::operator[](AttributeEnum type) const {
  return values_[places_.at(DenseNumber(type))];
}

void AttributeBonus::SetAttr(AttributeEnum attrType, AttributeFrom attrKey, double attrValue) {
  SetAttr(attrType, static_cast<int>(attrKey), attrValue);
}

void AttributeBonus::SetAttr(AttributeEnum attrType, AttributeFrom attrKey, int position,
                             double attrValue) {
  // Multiplied in 64 bits; the key still has to fit an int, which it does for sources up to
  // 21,474.
  const auto key = static_cast<std::int64_t>(attrKey) * kPositionsPerSource + position;
  SetAttr(attrType, static_cast<int>(key), attrValue);
}

void AttributeBonus::SetAttr(AttributeEnum attrType, int attrKey, double attrValue) {
  AllAttrDict.Edit(attrType).Set(attrKey, attrValue);
}

void AttributeBonus::SetSkillAttr(AttributeEnum attrType, int attrKey, double attrValue) {
  SkillDict.Edit(attrType).Set(attrKey, attrValue);
}

// Replaces the former buffs altogether. Keys simply count up, so two buffs of 10 on the same
// attribute both stay and sum to 20 instead of one replacing the other.
void AttributeBonus::SetBuffList(const std::vector<const DefendBuffConfig*>& list) {
  BuffDict = {};
  int key = 0;
  for (const DefendBuffConfig* buff : list) {
    if (!PlayerHelper::IsAttribute(buff->AttrId)) continue;
    BuffDict.Edit(AttributeEnum{buff->AttrId}).Set(key++, buff->AttrValue);
  }
}

double AttributeBonus::GetTotalAttrDouble(AttributeEnum attrType, bool haveBuff) const {
  switch (attrType) {
    case HP:
      return PanelTotal(HP, haveBuff, {HpIncrea}, PanelHp, {MulHp});
    case PhyAtt:
      return PanelTotal(PhyAtt, haveBuff, {AttIncrea, PhyAttIncrea}, PanelPhyAtt,
                        {MulAttr, MulAttrPhy});
    case MagicAtt:
      return PanelTotal(MagicAtt, haveBuff, {AttIncrea, MagicAttIncrea}, PanelMagicAtt,
                        {MulAttr, MulAttrMagic});
    case SpiritAtt:
      return PanelTotal(SpiritAtt, haveBuff, {AttIncrea, SpiritAttIncrea}, PanelSpiritAtt,
                        {MulAttr, MulAttrSpirit});
    case Def:
      return PanelTotal(Def, haveBuff, {DefIncrea}, PanelDef, {MulDef});
    case Lucky:
      return CalTotal(Lucky, haveBuff, {LuckyFinal});
    case CritRate:
      return CalTotal(CritRate, haveBuff, {CritFinal});
    case ExpIncrea:
      return CalTotal(ExpIncrea, haveBuff, {ExpFinal});
    case BurstIncrea:
      return CalTotal(BurstIncrea, haveBuff, {BurstFinal});
    case GoldIncrea:
      return CalTotal(GoldIncrea, haveBuff, {GoldFinal});
    case QualityIncrea:
      return CalTotal(QualityIncrea, haveBuff, {QualityFinal});
    case SecondExp:
      // The increase is the plain sum of ExpIncrea, not its total, so ExpFinal has no part in it.
      // SecondGold treats GoldIncrea the same way.
      return CalTotal(SecondExp, haveBuff, {ExpIncrea});
    case SecondGold:
      return CalTotal(SecondGold, haveBuff, {GoldIncrea});
    case PhyDamage:
      return DamageRise(PhyDamage, haveBuff, MulPhyDamageRise);
    case MagicDamage:
      return DamageRise(MagicDamage, haveBuff, MulMagicDamageRise);
    case SpiritDamage:
      return DamageRise(SpiritDamage, haveBuff, MulSpiritDamageRise);
    case Strong:
      // A sum of 50 with a StrongMul of 20 gives 60.
      return Sum(Strong, haveBuff) * (CalMulTotal(haveBuff, {StrongMul}) / 100 + 1);
    case MulDamageResist:
      return CalMulDamageResist(haveBuff);
    default:
      return IsMultiplier(attrType) ? CalMulTotal(haveBuff, {attrType}) : Sum(attrType, haveBuff);
  }
}

std::int64_t AttributeBonus::GetTotalAttr(AttributeEnum attrType) const {
  return Saturate<std::int64_t>(GetTotalAttrDouble(attrType));
}

// Leaves buffs and skills out. For an additive attribute it also leaves out the increases and
// multipliers that the total would apply.
double AttributeBonus::GetBaseAttr(AttributeEnum attrType) const {
  return IsMultiplier(attrType) ? GetTotalAttrDouble(attrType, false) : Sum(attrType, false);
}

// Turns a total in percent into a factor: 25 becomes 1.25.
double AttributeBonus::CalPercent(AttributeEnum type) const {
  return Raised(1, GetTotalAttrDouble(type));
}

double AttributeBonus::GetPower() const { return (AttackPower() + DefencePower()) / 20; }

std::string AttributeBonus::GetPowerText() const { return StringHelper::FormatNumber(GetPower()); }

// Increases are added together before they are applied once: 200 with increases of 10 and 20 gives
// 260, not 264.
double AttributeBonus::CalTotal(AttributeEnum type, bool haveBuff, Attributes increaTypes) const {
  double increase = 0;
  for (const AttributeEnum increaType : increaTypes) increase += Sum(increaType, haveBuff);
  return Raised(Sum(type, haveBuff), increase);
}

// Returns the gain over 100 percent: multipliers of 10 and 20 compound to 132, so the result is
// 32. With no bonuses it is 0.
double AttributeBonus::CalMulTotal(bool haveBuff, Attributes mulTypes) const {
  double percent = 100;
  for (const AttributeEnum type : mulTypes) {
    percent = percent * AllAttrDict[type].Compounded() / 100;
    if (!haveBuff) continue;
    percent = percent * BuffDict[type].Compounded() / 100;
    percent = percent * SkillDict[type].Compounded() / 100;
  }
  return percent - 100;
}

// Each entry lets through a share of the damage, and the shares are multiplied. With the limit in
// force, 80 and 50 count as 70 and 50, so 0.3 * 0.5 = 0.15 passes and the result is 85.
// RealMulDamageResist lifts the limit for own entries only; buffs and skills pass 0 and stay
// capped.
double AttributeBonus::CalMulDamageResist(bool haveBuff) const {
  const std::int64_t rmdr = GetTotalAttr(RealMulDamageResist);
  double passing = 1;
  const auto resist = [&passing](const Table& table, std::int64_t limitLifted) {
    for (const auto& entry : table[MulDamageResist].Entries()) {
      passing *= 1 - CalMulDamageResistLimit(entry.value, limitLifted) / 100;
    }
  };
  resist(AllAttrDict, rmdr);
  if (haveBuff) {
    resist(BuffDict, 0);
    resist(SkillDict, 0);
  }
  const double total = (1 - passing) * 100;
  return total >= 100 ? kHighestResist : total;
}

// Only the upper end is capped here: a negative value comes back unchanged and lets more damage
// through.
double AttributeBonus::CalMulDamageResistLimit(double pc, std::int64_t rmdr) {
  return rmdr < 1 ? std::min(kResistLimit, pc) : MathHelper::CalRealResist(pc);
}

// Takes own entries alone, with no limit on each or on the total: 80 and 50 give 90 here, against
// 85 in CalMulDamageResist.
double AttributeBonus::CalMulDamageResistAttack() const {
  double passing = 1;
  for (const auto& entry : AllAttrDict[MulDamageResist].Entries()) passing *= 1 - entry.value / 100;
  return (1 - passing) * 100;
}

double AttributeBonus::Sum(AttributeEnum type, bool haveBuff) const {
  const double own = AllAttrDict[type].Sum();
  return haveBuff ? own + BuffDict[type].Sum() + SkillDict[type].Sum() : own;
}

// Applies three stages in turn. A base of 1000 with increases of 50, a panel bonus of 10 and a
// multiplier of 20 goes to 1500, 1650 and 1980.
double AttributeBonus::PanelTotal(AttributeEnum type, bool haveBuff, Attributes increaTypes,
                                  AttributeEnum panel, Attributes mulTypes) const {
  return Raised(CalTotal(type, haveBuff, increaTypes), Sum(panel, haveBuff)) *
         (CalMulTotal(haveBuff, mulTypes) / 100 + 1);
}

// The multiplier acts on the whole factor, not just on the rise: 50 with a multiplier of 20 is 150
// * 1.2 - 100 = 80.
double AttributeBonus::DamageRise(AttributeEnum type, bool haveBuff, AttributeEnum mulType) const {
  return (Sum(type, haveBuff) + 100) * (CalMulTotal(haveBuff, {mulType}) / 100 + 1) - 100;
}

double AttributeBonus::AttackPower() const {
  const auto total = [this](AttributeEnum type) { return GetTotalAttrDouble(type); };
  const auto critical = [&](AttributeEnum rate, AttributeEnum damage, double basePercent) {
    // The rate counts up to 1. A rate of 0.5 with damage 50 and base 150 gives 0.5 * 200 / 100 + 1
    // = 2.
    return std::min(total(rate), 1.0) * (total(damage) + basePercent) / 100 + 1;
  };
  // Of equal attacks the earlier role counts.
  const std::array roles{std::pair{PhyAtt, PhyDamage}, std::pair{MagicAtt, MagicDamage},
                         std::pair{SpiritAtt, SpiritDamage}};
  // Only the role with the highest attack counts, together with the damage rise paired with it.
  const auto [attack, rise] =
      *std::ranges::max_element(roles, {}, [&](const auto& role) { return total(role.first); });
  return total(attack) * CalPercent(AurasAttrIncrea) * CalPercent(DamageIncrea) *
         CalPercent(AurasDamageIncrea) * (total(Lucky) * 0.1 + 1) *
         critical(CritRate, CritDamage, 150) * CalPercent(rise) * CalPercent(MulDamageIncrea) *
         critical(CritRateResist, CritDamageResist, 100);
}

// Dividing by the share of damage that passes makes resistance count steeply: 75 percent
// quadruples the result. That share leaves out buffs and skills.
double AttributeBonus::DefencePower() const {
  const double body = GetTotalAttrDouble(HP) / 10 + GetTotalAttrDouble(Def) * 3;
  return body * (CalPercent(DamageResist) * CalPercent(AurasDamageResist) + 1) *
         (CalPercent(Miss) + 1) * (GetTotalAttrDouble(Strong) + 1) /
         (1 - CalMulDamageResist(false) / 100);
}

}  // namespace idle
