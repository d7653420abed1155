#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace idle {

// One column of one row.
using CellRef =
    std::variant<int*, std::int64_t*, double*, float*, std::string*, std::vector<int>*,
                 std::vector<std::int64_t>*, std::vector<double>*, std::vector<std::string>*>;

// A table's rows on their way to or from a file. It hides the row class, so that each file format
// is written, and compiled, once for all tables.
class RowStore {
 public:
  virtual ~RowStore() = default;

  virtual std::string_view RowName() const = 0;
  // The name of the table class, which is also its asset's.
  std::string TableName() const { return std::string(RowName()) + "Category"; }
  std::vector<std::string> ColumnNames() const;

  virtual std::size_t Size() const = 0;
  // A row's cells in column order. They are valid until the next row is added.
  virtual std::vector<CellRef> Cells(std::size_t row) = 0;
  virtual std::vector<CellRef> AddRow() = 0;

  // Hands the rows over to become their table's instance. Throws if two have one id.
  virtual void Install() = 0;

 private:
  virtual std::string_view ColumnList() const = 0;
};

template <class Category>
class RowStoreOf final : public RowStore {
 public:
  using Row = typename Category::Row;

  explicit RowStoreOf(std::vector<Row> rows = {}) : rows_(std::move(rows)) {}

  std::string_view RowName() const override { return Row::kRowName; }
  std::size_t Size() const override { return rows_.size(); }

  std::vector<CellRef> Cells(std::size_t row) override {
    std::vector<CellRef> cells;
    rows_.at(row).VisitColumns([&cells](auto&... column) { cells = {&column...}; });
    return cells;
  }

  std::vector<CellRef> AddRow() override {
    rows_.emplace_back();
    return Cells(rows_.size() - 1);
  }

  Category TakeTable() { return Category::FromRows(std::exchange(rows_, {})); }
  void Install() override { Category::Install(TakeTable()); }

 private:
  std::string_view ColumnList() const override { return Row::kColumnNames; }

  std::vector<Row> rows_;
};

}  // namespace idle
