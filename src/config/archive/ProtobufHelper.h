#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "config/archive/RowStore.h"

// Tables as protobuf messages: field 1 repeats the rows, and a row's field n is its n-th column.
// Reading skips unknown fields and throws for a damaged message. Bytes travel as strings.
namespace idle::ProtobufHelper {

void ReadRows(std::string_view bytes, RowStore& rows);
void ReadRows(std::istream& stream, RowStore& rows);
std::string WriteRows(RowStore& rows);

// These leave the table's Instance alone.
template <class Category>
Category FromBytes(std::string_view bytes) {
  RowStoreOf<Category> rows;
  ReadRows(bytes, rows);
  return rows.TakeTable();
}

template <class Category>
Category FromStream(std::istream& stream) {
  RowStoreOf<Category> rows;
  ReadRows(stream, rows);
  return rows.TakeTable();
}

template <class Category>
std::string ToBytes(const Category& table) {
  RowStoreOf<Category> rows(table.GetAll());
  return WriteRows(rows);
}

template <class Category>
void ToStream(const Category& table, std::ostream& stream) {
  stream << ToBytes(table);
}

}  // namespace idle::ProtobufHelper
