/*
 * Expands sheet rows into combinations of integers and lists of row pointers, and builds the
 * checks for missing and repeated rows on top of them. RequireEach and RequireDistinct both go
 * through CombinationsIn, so a row whose cells hold lists stands for each combination of their
 * entries. The pointers in a RowList lead into the sheets and last only as long as those rows stay
 * in place.
 */
#include "packer/checks/Queries.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/Numeric.h"

namespace idle::packer {
namespace {

// A missing ladder would otherwise bury every other fault.
constexpr std::size_t kMostMissingRowsNamed = 5;

// Grows the combinations one key at a time: {1, 2} and {5, 6} give {1, 5}, {1, 6}, {2, 5}, {2, 6}.
// The single empty start is what the first key extends; without it the result would stay empty. A
// key without values leaves no combinations.
std::vector<Values> Combinations(const std::vector<Key>& keys) {
  std::vector<Values> combinations(1);
  for (const Key& key : keys) {
    std::vector<Values> longer;
    for (const Values& start : combinations) {
      for (const int value : key.values) longer.emplace_back(start).push_back(value);
    }
    combinations = std::move(longer);
  }
  return combinations;
}

std::vector<Values> CombinationsIn(const SheetRow& row, const Names& columns) {
  std::vector<Key> keys;
  for (const std::string_view column : columns) keys.push_back({column, row.Ints(column)});
  return Combinations(keys);
}

std::string Describe(const Names& columns, const Values& values) {
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    parts.push_back(fmt::format("{} {}", columns[i], values[i]));
  }
  return fmt::to_string(fmt::join(parts, ", "));
}

}  // namespace

Values Run(int first, int last) {
  Values values;
  for (int value = first; value <= last; ++value) values.push_back(value);
  return values;
}

Values ValuesOf(const Sheet& sheet, std::string_view column) {
  std::set<int> values;
  for (const SheetRow& row : sheet) {
    for (const int value : row.Ints(column)) values.insert(value);
  }
  return {values.begin(), values.end()};
}

bool Has(const Values& values, int value) {
  return std::ranges::find(values, value) != values.end();
}

// A row with a list in its cell matches if one entry is wanted. No keys select the whole sheet,
// while a key without values selects nothing.
RowList Where(const Sheet& sheet, const std::vector<Key>& keys) {
  RowList rows;
  for (const SheetRow& row : sheet) {
    const auto matches = [&row](const Key& key) {
      return std::ranges::any_of(row.Ints(key.column),
                                 [&key](int held) { return Has(key.values, held); });
    };
    if (std::ranges::all_of(keys, matches)) rows.push_back(&row);
  }
  return rows;
}

double Sum(const RowList& rows, std::string_view column) {
  double sum = 0;
  for (const SheetRow* row : rows) sum += row->Number(column);
  return sum;
}

int ArtifactTotal(const GameData& data, ArtifactType type) {
  int total = 0;
  for (const SheetRow* row : Where(data["ArtifactConfig"], {{"Type", {static_cast<int>(type)}}})) {
    // The sum is formed in double, so it cannot overflow an int before Saturate sees it.
    total = Saturate<int>(total + row->Number("AttrValue") * row->Number("MaxCount"));
  }
  return total;
}

void Expect(GameData& data, const SheetRow& row, bool holds, std::string_view reason) {
  if (!holds) data.Fault(row, reason);
}

void RequireEach(GameData& data, std::string_view table, const std::vector<Key>& keys) {
  const Sheet& sheet = data[table];
  Names columns;
  for (const Key& key : keys) columns.push_back(key.column);
  std::set<Values> present;
  for (const SheetRow& row : sheet) {
    for (Values& combination : CombinationsIn(row, columns)) present.insert(std::move(combination));
  }

  std::size_t missing = 0;
  for (const Values& wanted : Combinations(keys)) {
    // The count rises only when the lookup fails, and it goes on past the limit. With 8 rows
    // missing, five are named and the closing fault speaks of 3 more.
    if (!present.contains(wanted) && ++missing <= kMostMissingRowsNamed) {
      data.Fault(sheet, "no row has " + Describe(columns, wanted));
    }
  }
  if (missing > kMostMissingRowsNamed) {
    data.Fault(sheet,
               fmt::format("{} more such rows are missing", missing - kMostMissingRowsNamed));
  }
}

void RequireDistinct(GameData& data, const RowList& rows, const Names& columns) {
  std::map<Values, const SheetRow*> owners;
  for (const SheetRow* row : rows) {
    for (const Values& combination : CombinationsIn(*row, columns)) {
      // emplace keeps the first owner, so each later duplicate is reported against that same row.
      if (const auto [owner, isNew] = owners.emplace(combination, row); !isNew) {
        data.Fault(*row, fmt::format("row {} already has {}", owner->second->Id(),
                                     Describe(columns, combination)));
      }
    }
  }
}

}  // namespace idle::packer
