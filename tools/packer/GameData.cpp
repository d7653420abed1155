/*
 * Sorts CSV files into one Sheet per table, gathers what is wrong as lines of text, and seals the
 * rows into an archive. Reading comes first, then the checks, which look rows up and add faults of
 * their own, then Pack.
 */
#include "packer/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "config/archive/AssetsBundleHelper.h"
#include "config/archive/Catalog.h"
#include "config/archive/ProtobufHelper.h"
#include "config/archive/TableAsset.h"

namespace idle::packer {

GameData::GameData() {
  // Built in place in a deque, since a Sheet cannot be copied or moved and its rows point back to
  // it.
  for (auto& store : MakeAllRowStores()) sheets_.emplace_back(std::move(store));
}

void GameData::Read(const std::string& file, std::string_view text) {
  // The folder plays no part: "pets/PetConfig.csv" feeds the table PetConfig.
  const std::string table = std::filesystem::path(file).stem();
  const auto sheet = std::ranges::find(sheets_, table, &Sheet::Name);
  if (sheet == sheets_.end()) {
    faults_.push_back(fmt::format("{}: there is no table {}", file, table));
    return;
  }
  for (std::string& fault : sheet->Read(file, text)) faults_.push_back(std::move(fault));
}

void GameData::ReadFolder(const std::string& folder) {
  // Directory iteration has no set order; the sorted set gives the same row order on each run.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path& path = entry.path();
    // Tests only the first step below the folder, so a ladders folder deeper down is still read.
    const bool feedsLadders = *path.lexically_relative(folder).begin() == "ladders";
    if (path.extension() == ".csv" && !feedsLadders) files.insert(path);
  }
  for (const std::string& file : files) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file);
    std::ostringstream text;
    text << stream.rdbuf();
    Read(file, text.view());
  }
}

const Sheet& GameData::operator[](std::string_view table) const {
  for (const Sheet& sheet : sheets_) {
    if (sheet.Name() == table) return sheet;
  }
  throw std::logic_error(fmt::format("there is no table {}", table));
}

void GameData::Fault(const SheetRow& row, std::string_view reason) {
  faults_.push_back(fmt::format("{}: row {}: {}", row.Origin(), row.Id(), reason));
}

void GameData::Fault(const Sheet& sheet, std::string_view reason) {
  faults_.push_back(fmt::format("{}: {}", sheet.File(), reason));
}

// Packs what the stores hold without looking at faults_, so the caller has to look at Faults()
// first. Entries go by TableName, not by the row name that files are matched with.
std::string GameData::Pack(std::string_view key) const {
  AssetMap assets;
  for (const Sheet& sheet : sheets_) {
    RowStore& rows = sheet.Store();
    assets[rows.TableName()] = TableAsset::Seal(ProtobufHelper::WriteRows(rows), key);
  }
  return AssetsBundleHelper::Pack(assets);
}

}  // namespace idle::packer
