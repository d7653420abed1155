#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/archive/RowStore.h"

namespace idle::packer {

class Sheet;

// A row as the checks see it: read by column name, and aware of the line that it came from. Naming
// a column that the table lacks throws.
class SheetRow {
 public:
  SheetRow(const Sheet& sheet, std::string origin, std::vector<CellRef> cells);

  // "file:line".
  const std::string& Origin() const { return origin_; }
  std::string_view TableName() const;
  int Id() const { return *std::get<int*>(cells_.front()); }

  // A column that is no list gives one element.
  std::vector<double> Numbers(std::string_view column) const;
  std::vector<int> Ints(std::string_view column) const;
  std::vector<std::string> Texts(std::string_view column) const;

  double Number(std::string_view column) const { return Numbers(column).at(0); }
  int Int(std::string_view column) const { return Ints(column).at(0); }
  std::string Text(std::string_view column) const { return Texts(column).at(0); }

 private:
  const Sheet* sheet_;
  std::string origin_;
  std::vector<CellRef> cells_;
};

// All the rows of one table, from however many files.
class Sheet {
 public:
  explicit Sheet(std::unique_ptr<RowStore> store);
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // The row class's name, which is also the name of its files.
  std::string_view Name() const { return store_->RowName(); }
  RowStore& Store() const { return *store_; }
  // Throws std::invalid_argument for an unknown name.
  std::size_t ColumnIndex(std::string_view column) const;

  // Appends the rows of a CSV file. Gives what is wrong with it, as "file:line: reason".
  std::vector<std::string> Read(const std::string& file, std::string_view text);

  const std::vector<SheetRow>& Rows() const { return rows_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  const SheetRow* Find(int id) const;
  // The first file that was read, or the name that one would have.
  const std::string& File() const { return file_; }

 private:
  std::vector<std::size_t> ReadHeader(const std::vector<std::string>& names) const;
  void ReadRow(const std::vector<std::size_t>& header, const std::vector<std::string>& fields,
               const std::string& origin);
  void RefreshRows();

  std::unique_ptr<RowStore> store_;
  std::vector<std::string> columns_;
  std::string file_;
  std::vector<std::string> origins_;
  std::unordered_map<int, std::size_t> positions_;
  std::vector<SheetRow> rows_;
};

}  // namespace idle::packer
