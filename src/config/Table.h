#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Lists a row's columns for the protobuf and CSV code. A column's place in the list is its field
// number, so a new column goes last. `Id` always comes first.
#define TABLE_COLUMNS(RowClass, ...)                            \
  void VisitColumns(auto&& visit) { visit(__VA_ARGS__); }       \
  void VisitColumns(auto&& visit) const { visit(__VA_ARGS__); } \
  static constexpr const char* kColumnNames = #__VA_ARGS__;     \
  static constexpr const char* kRowName = #RowClass

namespace idle {

// Where a table's rows are, by id and by the value of its indexed column.
class RowIndex {
 public:
  static constexpr std::size_t kAbsent = SIZE_MAX;

  // Throws if the id is taken.
  void Add(std::string_view rowName, int id, std::size_t position);
  void AddToGroup(int key, std::size_t position);

  std::size_t PositionOf(int id) const;
  std::span<const std::size_t> Group(int key) const;

 private:
  std::unordered_map<int, std::size_t> byId_;
  std::unordered_map<int, std::vector<std::size_t>> groups_;
};

[[noreturn]] void ThrowMissingRow(std::string_view rowName, int id);
[[noreturn]] void ThrowNoMatchingRow(std::string_view rowName, std::string_view sought);

// Whether a row with `StartLevel` and `EndLevel` holds a level. Both ends count.
constexpr bool BandHolds(const auto& band, std::int64_t level) {
  return band.StartLevel <= level && level <= band.EndLevel;
}

// The base of every table: read-only rows in file order, each with its own `Id`. Searches give the
// first match in that order. A long table names the column that its finders search by, `kIndexed`.
template <class Category, class RowClass, int RowClass::*kIndexed = nullptr>
class Table {
 public:
  using Row = RowClass;

  // The table that the game reads. It is empty until the tables are loaded.
  static const Category& Instance() { return Installed(); }

  // Reading.

  // Throws if there is no such row.
  const Row& Get(int id) const {
    const Row* row = TryGet(id);
    if (row == nullptr) ThrowMissingRow(Row::kRowName, id);
    return *row;
  }

  const Row* TryGet(int id) const {
    const std::size_t position = dict_.PositionOf(id);
    return position == RowIndex::kAbsent ? nullptr : &list_[position];
  }

  bool Contain(int id) const { return TryGet(id) != nullptr; }
  const std::vector<Row>& GetAll() const { return list_; }

  const Row* Find(auto matches) const {
    for (const Row& row : list_) {
      if (matches(row)) return &row;
    }
    return nullptr;
  }

  std::vector<const Row*> FindAll(auto matches) const {
    std::vector<const Row*> found;
    for (const Row& row : list_) {
      if (matches(row)) found.push_back(&row);
    }
    return found;
  }

  // Building.

  // Throws if two rows have one id.
  static Category FromRows(std::vector<Row> rows) {
    Category table;
    table.list_ = std::move(rows);
    table.EndInit();
    return table;
  }

  // Makes `table` the instance and hands back the one before, whose rows keep their addresses.
  static Category Install(Category table) { return std::exchange(Installed(), std::move(table)); }

  Category Clone() const { return FromRows(list_); }

  // Appends the other table's rows. They can be found by id only after EndInit.
  void Merge(const Category& other) {
    list_.insert(list_.end(), other.list_.begin(), other.list_.end());
  }

  void EndInit() {
    dict_ = {};
    for (std::size_t position = 0; position < list_.size(); ++position) {
      dict_.Add(Row::kRowName, list_[position].Id, position);
      if constexpr (kIndexed != nullptr) dict_.AddToGroup(list_[position].*kIndexed, position);
    }
  }

 protected:
  // Find and FindAll over just the rows whose indexed column equals `key`.
  const Row* FindIndexed(int key, auto matches) const

  {
    for (const std::size_t position : dict_.Group(key)) {
      if (matches(list_[position])) return &list_[position];
    }
    return nullptr;
  }

  std::vector<const Row*> FindAllIndexed(int key, auto matches) const

  {
    std::vector<const Row*> found;
    for (const std::size_t position : dict_.Group(key)) {
      if (matches(list_[position])) found.push_back(&list_[position]);
    }
    return found;
  }

  const Row* FindBand(std::int64_t level) const {
    return Find([level](const Row& row) { return BandHolds(row, level); });
  }

  // Throws on an empty table, like the two below.
  const Row& FirstRow() const {
    if (list_.empty()) ThrowNoMatchingRow(Row::kRowName, "any row");
    return list_.front();
  }

  template <class Value>
  Value Smallest(Value Row::*column) const {
    Value smallest = FirstRow().*column;
    for (const Row& row : list_) {
      if (row.*column < smallest) smallest = row.*column;
    }
    return smallest;
  }

  template <class Value>
  Value Largest(Value Row::*column) const {
    Value largest = FirstRow().*column;
    for (const Row& row : list_) {
      if (row.*column > largest) largest = row.*column;
    }
    return largest;
  }

 private:
  static Category& Installed() {
    static Category table;
    return table;
  }

  std::vector<Row> list_;
  RowIndex dict_;
};

}  // namespace idle
