/*
 * Treats a pill track as one fixed sequence of row ids that is walked again and again, each
 * completed pass adding a layer. GetByLevel finds the row of a single step, while ParseLevel sums
 * per attribute what the first `total` steps give. On the first track both values and fees grow
 * with the layer; on the other two only the fees do. The tables must hold a row for each id in the
 * sequence.
 */
#include "config/tables/growth/PillTables.h"

#include <array>

#include "core/Numeric.h"

namespace idle {
namespace {

constexpr int kBlockLength = 10;
constexpr int kStepsPerPointRow = 100;

// What each completed sequence adds, as a share of a row's value or fee.
constexpr double kFirstTrackValueRise = 0.1;
constexpr double kFirstTrackFeeRise = 0.5;
constexpr double kLaterTrackFeeRise = 0.2;

// Layer 0 leaves the value as it is. In layer 3, a rise of 0.5 turns 40 into (1.5 + 1) x 40 = 100.
double Scaled(int value, std::int64_t layer, double rise) {
  return (static_cast<double>(layer) * rise + 1) * value;
}

int RowOfStep(std::int64_t level) {
  // Wraps at the end of the sequence, so levels 0 and kLength share a row. A negative level leaves
  // a negative remainder or 0, and at() throws on the negative one.
  return PillSequence::AllList().at(level % PillSequence::kLength);
}

// How often each row, by id, occurs in the first `steps` of one sequence.
using RowCounts = std::array<int, PillSequence::kRowCount + 1>;

// `steps` must not exceed the sequence's length, as the index is unchecked. Ids start at 1, so
// slot 0 stays at zero.
RowCounts CountRows(std::int64_t steps) {
  RowCounts counts{};
  const std::vector<int>& sequence = PillSequence::AllList();
  for (std::int64_t step = 0; step < steps; ++step) ++counts[sequence[step]];
  return counts;
}

// Sums a sequence at a time: attributes are rebuilt often, and a track has some 40,000 steps.
template <class Value, class Category>
OrderedMap<int, Value> SumSteps(const Category& table, std::int64_t total, auto valueOf) {
  static const RowCounts kWholeSequence = CountRows(PillSequence::kLength);
  OrderedMap<int, Value> sums;
  // Gives every attribute in the table an entry, even if `total` is 0 or its rows are not reached.
  for (const auto& row : table.GetAll()) sums[row.AttrId] = 0;
  for (std::int64_t layer = 0; total > 0; ++layer, total -= PillSequence::kLength) {
    // Only the last layer can be partial and need its own count; full layers reuse the stored one.
    const RowCounts counts = total >= PillSequence::kLength ? kWholeSequence : CountRows(total);
    for (int id = 1; id <= PillSequence::kRowCount; ++id) {
      if (counts[id] == 0) continue;
      const auto& row = table.Get(id);
      // A row is worth the same throughout a layer, so one product covers all its occurrences. The
      // cast comes first so that the product is computed in Value and not in int.
      sums[row.AttrId] += static_cast<Value>(valueOf(row, layer)) * counts[id];
    }
  }
  return sums;
}

constexpr auto kFlatValue = [](const auto& row, std::int64_t /*layer*/) { return row.AttrValue; };

}  // namespace

const std::vector<int>& PillSequence::AllList() {
  static const std::vector<int> kSequence = [] {
    std::vector<int> ids;
    for (int step = 0; step < kLength; ++step) {
      const int place = step % kBlockLength + 1;
      // Each block of ten steps runs through rows 1 to 9 and ends on a point row, which changes
      // every 100 steps: step 9 gives row 10 and step 109 gives row 11. kRowCount must cover the
      // highest id made here, because CountRows uses the ids as indexes.
      ids.push_back(place < kBlockLength ? place : kBlockLength + step / kStepsPerPointRow);
    }
    return ids;
  }();
  return kSequence;
}

int PillConfig::GetAttr(std::int64_t layer) const {
  return Saturate<int>(Scaled(AttrValue, layer, kFirstTrackValueRise));
}

std::int64_t PillConfig::GetFee(std::int64_t layer) const {
  return Saturate<std::int64_t>(Scaled(FeeRise, layer, kFirstTrackFeeRise));
}

const PillConfig& PillConfigCategory::GetByLevel(std::int64_t level) const {
  return Get(RowOfStep(level));
}

OrderedMap<int, std::int64_t> PillConfigCategory::ParseLevel(std::int64_t total) const {
  return SumSteps<std::int64_t>(
      *this, total, [](const Row& row, std::int64_t layer) { return row.GetAttr(layer); });
}

std::int64_t PillConfig2::GetFee(std::int64_t layer) const {
  return Saturate<std::int64_t>(Scaled(Fee, layer, kLaterTrackFeeRise));
}

const PillConfig2& PillConfig2Category::GetByLevel(std::int64_t level) const {
  return Get(RowOfStep(level));
}

OrderedMap<int, double> PillConfig2Category::ParseLevel(std::int64_t total) const {
  // The layer plays no part in these values, so two full sequences give exactly twice what one
  // gives.
  return SumSteps<double>(*this, total, kFlatValue);
}

std::int64_t PillConfig3::GetFee(std::int64_t layer) const {
  // In layer 5 a Fee of 50 has doubled: (5 x 0.2 + 1) x 50 = 100.
  return Saturate<std::int64_t>(Scaled(Fee, layer, kLaterTrackFeeRise));
}

const PillConfig3& PillConfig3Category::GetByLevel(std::int64_t level) const {
  return Get(RowOfStep(level));
}

OrderedMap<int, double> PillConfig3Category::ParseLevel(std::int64_t total) const {
  return SumSteps<double>(*this, total, kFlatValue);
}

const MonsterPillConfig* MonsterPillConfigCategory::GetByTypeAndLayer(std::int64_t type,
                                                                      int layer) const {
  return Find([&](const Row& row) { return row.Type == type && row.Layer == layer; });
}

}  // namespace idle
