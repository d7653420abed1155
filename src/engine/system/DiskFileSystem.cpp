#include "engine/system/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <system_error>

namespace idle {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(std::string path, int flags)
      : path_(std::move(path)),
        descriptor_(open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0) Fail();
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 65536> chunk;
    while (const auto count =
               Retry([&] { return read(descriptor_, chunk.data(), chunk.size()); })) {
      bytes.append(chunk.data(), count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      bytes.remove_prefix(Retry([&] { return write(descriptor_, bytes.data(), bytes.size()); }));
    }
  }

  void Sync() const {
    Retry([&] { return fsync(descriptor_); });
  }

 private:
  // A signal may interrupt any of the calls.
  template <class Call>
  std::size_t Retry(const Call& call) const {
    while (true) {
      if (const auto result = call(); result >= 0) return static_cast<std::size_t>(result);
      if (errno != EINTR) Fail();
    }
  }

  [[noreturn]] void Fail() const {
    throw FileError(std::error_code(errno, std::generic_category()), path_);
  }

  std::string path_;
  int descriptor_;
};

fs::path FolderOf(const std::string& path) { return fs::absolute(path).parent_path(); }

}  // namespace

DiskFileSystem::DiskFileSystem(std::string dataFolder, std::string shippedFolder,
                               Durability durability)
    : dataFolder_(std::move(dataFolder)),
      shippedFolder_(std::move(shippedFolder)),
      durability_(durability) {}

bool DiskFileSystem::Exists(const std::string& path) const { return fs::exists(path); }

std::string DiskFileSystem::Read(const std::string& path) const {
  return OpenFile(path, O_RDONLY).ReadAll();
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
  if (fs::create_directories(FolderOf(path))) SyncFolderOf(FolderOf(path));
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(bytes);
  if (durability_ == Durability::Sync) file.Sync();
  SyncFolderOf(path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
  fs::rename(from, to);
  SyncFolderOf(to);
}

void DiskFileSystem::Remove(const std::string& path) { fs::remove(path); }

// A new name is on the disk only once the folder that holds it is.
void DiskFileSystem::SyncFolderOf(const std::string& path) const {
  if (durability_ == Durability::Sync) OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace idle
