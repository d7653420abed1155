/*
 * Keeps one table's rows in step across three places: the store holds the cells, origins_ the
 * source line at the same index, and positions_ leads from an id to that index. Read parses a
 * file, lets ReadHeader map its columns, appends through ReadRow and then rebuilds rows_, the view
 * that the checks use. SheetRow fetches cells by column name and turns them into lists of one
 * wanted type.
 */
#include "packer/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/Numeric.h"
#include "packer/CellText.h"
#include "packer/Csv.h"

namespace idle::packer {
namespace {

template <class Wanted, class Value>
void Collect(const Value& value, std::vector<Wanted>& elements) {
  // Visiting a cell compiles this for each type that it can hold, so a mix of text and number has
  // to compile and can only be refused at run time.
  if constexpr (std::is_arithmetic_v<Wanted> != std::is_arithmetic_v<Value>) {
    throw std::logic_error("a check mixes up a text column and a number column");
  } else {
    elements.push_back(static_cast<Wanted>(value));
  }
}

template <class Wanted, class Value>
void Collect(const std::vector<Value>& list, std::vector<Wanted>& elements) {
  for (const Value& value : list) Collect(value, elements);
}

template <class Wanted>
std::vector<Wanted> ElementsOf(CellRef cell) {
  std::vector<Wanted> elements;
  std::visit([&](const auto* value) { Collect(*value, elements); }, cell);
  return elements;
}

}  // namespace

SheetRow::SheetRow(const Sheet& sheet, std::string origin, std::vector<CellRef> cells)
    : sheet_(&sheet), origin_(std::move(origin)), cells_(std::move(cells)) {}

std::string_view SheetRow::TableName() const { return sheet_->Name(); }

std::vector<double> SheetRow::Numbers(std::string_view column) const {
  return ElementsOf<double>(cells_[sheet_->ColumnIndex(column)]);
}

std::vector<int> SheetRow::Ints(std::string_view column) const {
  std::vector<int> ints;
  for (const double number : Numbers(column)) ints.push_back(Saturate<int>(number));
  return ints;
}

std::vector<std::string> SheetRow::Texts(std::string_view column) const {
  return ElementsOf<std::string>(cells_[sheet_->ColumnIndex(column)]);
}

// Name() reads store_, so store_ must stay declared before file_ and columns_.
Sheet::Sheet(std::unique_ptr<RowStore> store)
    : store_(std::move(store)),
      columns_(store_->ColumnNames()),
      file_(fmt::format("{}.csv", Name())) {}

std::size_t Sheet::ColumnIndex(std::string_view column) const {
  for (std::size_t index = 0; index < columns_.size(); ++index) {
    if (columns_[index] == column) return index;
  }
  throw std::invalid_argument(fmt::format("{} has no column '{}'", Name(), column));
}

std::vector<std::string> Sheet::Read(const std::string& file, std::string_view text) {
  // Stays with the first file that brought rows; until then, each file read takes its place.
  if (rows_.empty()) file_ = file;
  std::vector<CsvRecord> records;
  try {
    // Broken quoting refuses the whole file before any row is added.
    records = ParseCsv(text);
  } catch (const CsvError& error) {
    return {fmt::format("{}:{}: {}", file, error.line, error.what())};
  }

  std::vector<std::string> faults;
  std::vector<std::size_t> header;
  for (const CsvRecord& record : records) {
    const std::string origin = fmt::format("{}:{}", file, record.line);
    try {
      if (header.empty()) {
        header = ReadHeader(record.fields);
      } else {
        ReadRow(header, record.fields, origin);
      }
    } catch (const std::invalid_argument& error) {
      // A bad row does not stop the reading, so one run reports the faults of the other rows too.
      faults.push_back(fmt::format("{}: {}", origin, error.what()));
      // Without a header no field can be placed, and the next row would be taken for one.
      if (header.empty()) break;
    }
  }
  RefreshRows();
  return faults;
}

// The pointer leads into rows_ and is good only until the next Read, which rebuilds them.
const SheetRow* Sheet::Find(int id) const {
  const auto found = positions_.find(id);
  return found == positions_.end() ? nullptr : &rows_[found->second];
}

std::vector<std::size_t> Sheet::ReadHeader(const std::vector<std::string>& names) const {
  std::vector<std::size_t> header;
  for (const std::string& name : names) {
    // Two fields under one name would be written to the same cell.
    if (std::ranges::count(names, name) > 1) throw std::invalid_argument(name + " is named twice");
    header.push_back(ColumnIndex(name));
  }
  return header;
}

void Sheet::ReadRow(const std::vector<std::size_t>& header, const std::vector<std::string>& fields,
                    const std::string& origin) {
  if (fields.size() != header.size()) {
    throw std::invalid_argument(
        fmt::format("{} fields under a header of {}", fields.size(), header.size()));
  }
  // The store and origins_ must grow together, before a cell can fail: a row with a bad cell stays
  // in both, so later indexes still agree. Columns that the header leaves out keep their defaults.
  const std::vector<CellRef> cells = store_->AddRow();
  origins_.push_back(origin);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    try {
      ParseCell(fields[i], cells[header[i]]);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(fmt::format("{}: {}", columns_[header[i]], error.what()));
    }
  }
  // The first column has to be the int id, whether or not the header names it.
  const int id = *std::get<int*>(cells.front());
  // The first row keeps the id. If two rows have id 7, both stay in rows_, but Find(7) gives the
  // earlier one.
  if (const auto [first, isNew] = positions_.emplace(id, origins_.size() - 1); !isNew) {
    throw std::invalid_argument(fmt::format("id {} is taken by {}", id, origins_[first->second]));
  }
}

// Adding a row may move the earlier ones, so their cells are looked up anew after each file.
void Sheet::RefreshRows() {
  rows_.clear();
  for (std::size_t row = 0; row < origins_.size(); ++row) {
    rows_.emplace_back(*this, origins_[row], store_->Cells(row));
  }
}

}  // namespace idle::packer
