#pragma once

#include <string_view>
#include <vector>

#include "core/enums/ItemEnums.h"
#include "packer/GameData.h"

// The vocabulary that the checks are written in.
namespace idle::packer {

using Names = std::vector<std::string_view>;
using Values = std::vector<int>;
using RowList = std::vector<const SheetRow*>;

// A column and the values that it is asked about.
struct Key {
  std::string_view column;
  Values values;
};

// From `first` to `last`, both included.
Values Run(int first, int last);
// A column's values over a whole table, each once, ascending.
Values ValuesOf(const Sheet& sheet, std::string_view column);
bool Has(const Values& values, int value);

// The rows in which each key's column holds one of its values.
RowList Where(const Sheet& sheet, const std::vector<Key>& keys);
double Sum(const RowList& rows, std::string_view column);
// How far all the artifacts of a kind can raise its cap.
int ArtifactTotal(const GameData& data, ArtifactType type);

void Expect(GameData& data, const SheetRow& row, bool holds, std::string_view reason);
// A row must exist for every combination of the keys' values.
void RequireEach(GameData& data, std::string_view table, const std::vector<Key>& keys);
// No two of the rows agree in all of the columns.
void RequireDistinct(GameData& data, const RowList& rows, const Names& columns);

}  // namespace idle::packer
