// The archive of tables. No mutation gets through the cipher, so the bytes are handed to each of
// the three layers: the container, a sealed table, and a table's rows.

#include <protozero/exception.hpp>
#include <protozero/pbf_reader.hpp>
#include <stdexcept>

#include "config/ConfigComponentNew.h"
#include "config/archive/AssetsBundleHelper.h"
#include "config/archive/Catalog.h"
#include "config/archive/ProtobufHelper.h"
#include "config/archive/TableAsset.h"
#include "fuzz/Target.h"

namespace idle::FuzzTarget {
namespace {

constexpr int kRowsPerSample = 3;

// Cuts the message after its first few rows without decoding them. The reader's length is what it
// has not read yet, so 100 bytes with 70 left give the first 30, and the cut falls between two
// rows. A shorter message comes back whole.
std::string_view FirstRows(std::string_view message) {
  protozero::pbf_reader rows(message.data(), message.size());
  for (int row = 0; row < kRowsPerSample && rows.next(); ++row) rows.skip();
  return message.substr(0, message.size() - rows.length());
}

// The first byte chooses the table.
void ReadTable(std::string_view bytes) {
  if (bytes.empty()) return;
  const auto tables = MakeAllRowStores();
  // With 10 tables a first byte of 23 picks table 3. The cast keeps bytes above 127 from turning
  // into a negative index.
  RowStore& table = *tables[static_cast<unsigned char>(bytes.front()) % tables.size()];
  ProtobufHelper::ReadRows(bytes.substr(1), table);
  table.Install();
}

void ReadSealed(std::string_view bytes) { TableAsset::Open(bytes, ConfigComponentNew::getKey()); }

void ReadContainer(std::string_view bytes) { AssetsBundleHelper::Unpack(bytes); }

}  // namespace

std::vector<std::string> Samples() {
  const std::string_view key = ConfigComponentNew::getKey();
  const AssetMap shipped = AssetsBundleHelper::LoadBundle(ConfigComponentNew::kArchiveName);
  std::vector<std::string> samples;
  for (const auto& table : MakeAllRowStores()) {
    const std::string message = TableAsset::Open(shipped.at(table->TableName()), key);
    // The size before the push is the table's position, the same number by which ReadTable finds
    // it, so both must go through MakeAllRowStores in the same order.
    samples.push_back(static_cast<char>(samples.size()) + std::string(FirstRows(message)));
  }
  const std::string sealed = TableAsset::Seal(samples.front(), key);
  samples.push_back(sealed);
  samples.push_back(AssetsBundleHelper::Pack({{"First", sealed}, {"Second", ""}}));
  return samples;
}

void Read(std::string_view bytes) {
  // A refusal by one layer only moves on to the next, so every input reaches all three unless
  // something else is thrown.
  for (const auto layer : {ReadContainer, ReadSealed, ReadTable}) {
    try {
      layer(bytes);
    } catch (const std::runtime_error&) {
      continue;
    } catch (const std::invalid_argument&) {
      continue;
    } catch (const protozero::exception&) {
      continue;
    }
  }
}

}  // namespace idle::FuzzTarget
