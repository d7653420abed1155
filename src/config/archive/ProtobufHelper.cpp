/*
 * Converts between protobuf bytes and the rows of a RowStore, whatever the table. Reading adds a
 * row for each message in field 1 and writes its fields through the cell pointers, and std::visit
 * picks the Read overload for the column's type. Writing walks the same cells in the same order.
 * Column order is therefore the file format: moving a column changes the field numbers.
 */
#include "config/archive/ProtobufHelper.h"

#include <fmt/format.h>

#include <istream>
#include <iterator>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>
#include <stdexcept>

namespace idle::ProtobufHelper {
namespace {

using protozero::pbf_reader;
using protozero::pbf_tag_type;
using protozero::pbf_wire_type;
using protozero::pbf_writer;

constexpr pbf_tag_type kRowsField = 1;

// The reader only asserts on a field's wire type, so it is tested here before every read.
pbf_reader& As(pbf_wire_type type, pbf_reader& field) {
  if (field.wire_type() != type) {
    throw std::runtime_error(fmt::format("field {} has the wrong wire type", field.tag()));
  }
  return field;
}

void Read(pbf_reader& field, int& value) { value = As(pbf_wire_type::varint, field).get_int32(); }
void Read(pbf_reader& field, std::int64_t& value) {
  value = As(pbf_wire_type::varint, field).get_int64();
}
void Read(pbf_reader& field, double& value) {
  value = As(pbf_wire_type::fixed64, field).get_double();
}
void Read(pbf_reader& field, float& value) {
  value = As(pbf_wire_type::fixed32, field).get_float();
}
void Read(pbf_reader& field, std::string& value) {
  value = As(pbf_wire_type::length_delimited, field).get_string();
}

template <class Element>
auto Unpack(pbf_reader& field) {
  if constexpr (std::is_same_v<Element, double>) {
    return field.get_packed_double();
  } else {
    // Protobuf encodes int32 and int64 as the same varints, -1 taking ten bytes in both, so a list
    // of int is read as 64-bit and narrowed by the caller.
    return field.get_packed_int64();
  }
}

template <class Element>
void Read(pbf_reader& field, std::vector<Element>& list) {
  // Numbers may come packed, many in one field, or one per field. Both forms append, so a list
  // split over several fields keeps its order. Strings have no packed form and take the path
  // below.
  if constexpr (std::is_arithmetic_v<Element>) {
    if (field.wire_type() == pbf_wire_type::length_delimited) {
      for (const auto element : Unpack<Element>(field))
        list.push_back(static_cast<Element>(element));
      return;
    }
  }
  Read(field, list.emplace_back());
}

void ReadRow(pbf_reader message, const std::vector<CellRef>& cells) {
  while (message.next()) {
    // Tags count from 1 and cells from 0: with 10 columns, tag 10 fills cells[9] and tag 11 is
    // skipped.
    if (message.tag() > cells.size()) {
      message.skip();
    } else {
      std::visit([&](auto* cell) { Read(message, *cell); }, cells[message.tag() - 1]);
    }
  }
}

void Write(pbf_writer& row, pbf_tag_type tag, int value) { row.add_int32(tag, value); }
void Write(pbf_writer& row, pbf_tag_type tag, std::int64_t value) { row.add_int64(tag, value); }
void Write(pbf_writer& row, pbf_tag_type tag, double value) { row.add_double(tag, value); }
void Write(pbf_writer& row, pbf_tag_type tag, float value) { row.add_float(tag, value); }
void Write(pbf_writer& row, pbf_tag_type tag, const std::string& value) {
  row.add_string(tag, value);
}

template <class Element>
void Write(pbf_writer& row, pbf_tag_type tag, const std::vector<Element>& list) {
  // Elements are written even if they are zero, so {4, 0, 9} gives three fields and keeps its
  // positions.
  for (const Element& element : list) Write(row, tag, element);
}

std::string WriteRow(const std::vector<CellRef>& cells) {
  std::string bytes;
  pbf_writer row(bytes);
  pbf_tag_type tag = 0;
  const auto writeUnlessDefault = [&]<class Value>(const Value* cell) {
    // Counted before the test, so a skipped default still uses up its number. Cells 7, "" and 3
    // give fields 1 and 3, and a reader leaves column 2 at its default.
    ++tag;
    if (*cell != Value{}) Write(row, tag, *cell);
  };
  for (const CellRef& cell : cells) std::visit(writeUnlessDefault, cell);
  return bytes;
}

}  // namespace

void ReadRows(std::string_view bytes, RowStore& rows) {
  pbf_reader table(bytes.data(), bytes.size());
  // Each row is filled before the next AddRow, which may move the rows and leave the cell pointers
  // dangling.
  while (table.next(kRowsField)) {
    ReadRow(As(pbf_wire_type::length_delimited, table).get_message(), rows.AddRow());
  }
}

void ReadRows(std::istream& stream, RowStore& rows) {
  ReadRows(std::string(std::istreambuf_iterator<char>(stream), {}), rows);
}

std::string WriteRows(RowStore& rows) {
  std::string bytes;
  pbf_writer table(bytes);
  for (std::size_t row = 0; row < rows.Size(); ++row) {
    // A row of defaults becomes an empty message, not a missing one, so the row count survives.
    table.add_message(kRowsField, WriteRow(rows.Cells(row)));
  }
  return bytes;
}

}  // namespace idle::ProtobufHelper
