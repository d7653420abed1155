/*
 * Opens every asset of the archive first, then reads and installs the tables one by one. An asset
 * that cannot be opened therefore stops the load before any table is replaced, while a failure in
 * reading leaves the tables before it installed.
 */
#include "config/ConfigComponentNew.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/archive/AssetsBundleHelper.h"
#include "config/archive/Catalog.h"
#include "config/archive/ProtobufHelper.h"
#include "config/archive/TableAsset.h"
#include "core/BuildSettings.h"
#include "core/Log.h"

namespace idle::ConfigComponentNew {
namespace {

// Runs one step of a table's load, and puts the table's name into any failure.
void OnTable(std::string_view tableName, const auto& step) {
  // Whatever standard exception the step throws, the caller gets a runtime_error with the old text
  // after the table's name.
  try {
    step();
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("cannot load {}: {}", tableName, failure.what()));
  }
}

AssetMap OpenAll(const AssetMap& assets, std::string_view key) {
  AssetMap messages;
  for (const auto& asset : assets) {
    OnTable(asset.first, [&] { messages[asset.first] = TableAsset::Open(asset.second, key); });
  }
  return messages;
}

// Runs on the calling thread. A table without an asset is an error, but an asset without a table
// is opened and then ignored.
void LoadOneInThread(RowStore& table, const AssetMap& messages) {
  const std::string name = table.TableName();
  const auto message = messages.find(name);
  if (message == messages.end()) {
    const std::string complaint = "not config " + name;
    Log::Error(complaint);
    throw std::runtime_error(complaint);
  }
  OnTable(name, [&] {
    ProtobufHelper::ReadRows(message->second, table);
    // Comes after ReadRows, so a table that fails while being read is not installed.
    table.Install();
  });
}

}  // namespace

void Load() { Load(getKey()); }

void Load(std::string_view key) {
  const AssetMap messages = OpenAll(AssetsBundleHelper::LoadBundle(kArchiveName), key);
  for (const auto& table : MakeAllRowStores()) LoadOneInThread(*table, messages);
}

std::string_view getKey() { return BuildSettings::DataKey(); }

}  // namespace idle::ConfigComponentNew
