/*
 * Turns tar archives into maps of named assets and back with libarchive, and finds the shipped
 * ones through the engine's file system. LoadBundle lowers the case of the name, gets the bytes
 * from ReadShipped and hands them to Unpack, while Pack builds an archive in a string. Both
 * directions work in memory, and the unique_ptr aliases free libarchive's handles on each way out,
 * thrown errors included.
 */
#include "config/archive/AssetsBundleHelper.h"

#include <archive.h>
#include <archive_entry.h>
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "core/Log.h"
#include "core/text/Utf8.h"
#include "engine/Engine.h"

namespace idle {

std::string PathHelper::AppResPath() { return Engine::Get().Files().ShippedFolder(); }

std::string PathHelper::AppResPath4Web() { return AppResPath(); }

std::string PathHelper::AppHotfixResPath() { return AppResPath() + "/android"; }

namespace AssetsBundleHelper {
namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

constexpr int kReadableByAll = 0644;

// The hotfix folder is tried first and the first hit ends the search, so its copy hides the plain
// one.
std::optional<std::string> ReadShipped(const std::string& fileName) {
  const IFileSystem& files = Engine::Get().Files();
  for (const std::string& folder : {PathHelper::AppHotfixResPath(), PathHelper::AppResPath()}) {
    const std::string path = fmt::format("{}/{}", folder, fileName);
    if (files.Exists(path)) return files.Read(path);
  }
  return std::nullopt;
}

la_ssize_t AppendTo(archive* /*writer*/, void* bytes, const void* block, std::size_t length) {
  static_cast<std::string*>(bytes)->append(static_cast<const char*>(block), length);
  return static_cast<la_ssize_t>(length);
}

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the archive could not be written");
}

}  // namespace

AssetMap LoadBundle(std::string_view name) {
  const std::string fileName = Utf8::LowerCase(name);
  if (const auto bytes = ReadShipped(fileName)) {
    if (auto assets = Unpack(*bytes)) return std::move(*assets);
  }
  Log::Warning("assets bundle not found: " + fileName);
  return {};
}

std::optional<AssetMap> Unpack(std::string_view bytes) {
  const Archive reader(archive_read_new(), archive_free);
  archive_read_support_format_tar(reader.get());
  if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
    return std::nullopt;

  AssetMap assets;
  archive_entry* entry = nullptr;
  int status = ARCHIVE_OK;
  while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    const char* name = archive_entry_pathname(entry);
    const la_int64_t size = archive_entry_size(entry);
    // Tar stores contents uncompressed, so an entry cannot be larger than its archive. Testing
    // this before the string is allocated keeps a 10 KB file with a damaged size of 8 GB from
    // asking for 8 GB.
    if (name == nullptr || size < 0 || std::cmp_greater(size, bytes.size())) return std::nullopt;
    std::string contents(size, '\0');
    if (archive_read_data(reader.get(), contents.data(), contents.size()) != size)
      return std::nullopt;
    if (!assets.emplace(name, std::move(contents)).second) {
      throw std::runtime_error(std::string("the archive has two assets named ") + name);
    }
  }
  // The loop also stops on a warning or an error, and just the end-of-archive status shows that
  // the headers were read to the end.
  if (status != ARCHIVE_EOF) return std::nullopt;
  return assets;
}

std::string Pack(const AssetMap& assets) {
  // Declared before the writer, and so destroyed after it, because freeing the writer can still
  // flush into this string when a Require throws.
  std::string bytes;
  const Archive writer(archive_write_new(), archive_free);
  archive_write_set_format_ustar(writer.get());
  Require(archive_write_open(writer.get(), &bytes, nullptr, AppendTo, nullptr) == ARCHIVE_OK);
  for (const auto& [name, contents] : assets) {
    const Entry entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    // No time or owner is set, so the bytes depend on the names, the contents and their order
    // alone.
    archive_entry_set_mode(entry.get(), AE_IFREG | kReadableByAll);
    archive_entry_set_size(entry.get(), std::ssize(contents));
    Require(archive_write_header(writer.get(), entry.get()) == ARCHIVE_OK);
    Require(archive_write_data(writer.get(), contents.data(), contents.size()) ==
            std::ssize(contents));
  }
  // Closing writes the tar's end blocks and flushes what is buffered, so the string is complete
  // only after it.
  Require(archive_write_close(writer.get()) == ARCHIVE_OK);
  return bytes;
}

}  // namespace AssetsBundleHelper
}  // namespace idle
