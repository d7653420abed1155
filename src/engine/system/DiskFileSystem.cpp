#include "engine/system/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace idle {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(std::string path, int flags) : path_(std::move(path)), descriptor_(Open(path_, flags)) {}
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

  [[noreturn]] void Fail() const { throw FileError(LastError(), path_); }

  // Opens without waiting, as a pipe would for a writer, and takes only a file, or a folder where
  // one is asked for: what opened is judged by its descriptor, so nothing can take its place in
  // between. On a file or a folder, not waiting changes nothing but for a lease.
  static int Open(const std::string& path, int flags) {
    const int descriptor = OpenWithoutWaiting(path, flags);
    const std::error_code refusal = WhyNotOfKind(descriptor, (flags & O_DIRECTORY) != 0);
    if (!refusal) return descriptor;
    close(descriptor);
    throw FileError(refusal, path);
  }

  static int OpenWithoutWaiting(const std::string& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) return descriptor;
    // What a socket, a device without its driver and a pipe without a reader answer.
    if (errno == ENXIO) throw FileError(NotARegularFile(), path);
    if (errno != EWOULDBLOCK) throw FileError(LastError(), path);
    throw FileError(WhyUnderLease(path), path);
  }

  // A file lent out under a lease, as a file server lends one to another machine, would keep the
  // open waiting on the window's thread, deaf to a quit, until its holder gave it up or the system
  // took it back by force: the open is refused instead, and the holder has been told to give the
  // file up. Whoever must have the file waits where a quit can still be heard (see IsHeld). Only a
  // file takes a lease: anything else that would keep the open waiting is refused for its kind.
  static std::error_code WhyUnderLease(const std::string& path) {
    const std::error_code underLease{EWOULDBLOCK, std::generic_category()};
    struct stat kind {};
    if (stat(path.c_str(), &kind) != 0) return LastError();
    if (const std::error_code refusal = WhyNotAFile(kind.st_mode)) return refusal;
    return underLease;
  }

  static std::error_code WhyNotOfKind(int descriptor, bool folder) {
    struct stat kind {};
    if (fstat(descriptor, &kind) != 0) return LastError();
    if (folder && S_ISDIR(kind.st_mode)) return {};
    return WhyNotAFile(kind.st_mode);
  }

  static std::error_code LastError() { return {errno, std::generic_category()}; }

  std::string path_;
  int descriptor_;
};

fs::path FolderOf(const std::string& path) { return fs::absolute(path).parent_path(); }

// The system follows no more links than this in one path, and answers ELOOP past them.
constexpr int kMostLinks = 40;

// How long, in seconds, the system leaves a lease with a holder that was asked to give it up.
constexpr char kLeaseBreakTimeSetting[] = "/proc/sys/fs/lease-break-time";

std::error_code ErrorOf(int code) { return {code, std::generic_category()}; }

enum class Kind { Missing, Link, Folder, Other };

// What the name itself is, a link not followed. Throws for what the system will not tell, as in a
// folder that may not be searched, naming the folder of the name.
Kind KindOf(const fs::path& path) {
  struct stat kind {};
  if (lstat(path.c_str(), &kind) == 0) {
    if (S_ISLNK(kind.st_mode)) return Kind::Link;
    return S_ISDIR(kind.st_mode) ? Kind::Folder : Kind::Other;
  }
  if (errno == ENOENT || errno == ENOTDIR) return Kind::Missing;
  throw FileError(ErrorOf(errno), path.parent_path().string());
}

// The end of the chain of links that starts at `path`, a relative one read from its own folder.
fs::path EndOfLinks(const std::string& path) {
  fs::path file = path;
  for (int followed = 0; KindOf(file) == Kind::Link; ++followed) {
    if (followed == kMostLinks) throw FileError(ErrorOf(ELOOP), path);
    std::error_code unread;
    const fs::path target = fs::read_symlink(file, unread);
    if (unread) throw FileError(unread, path);
    // A target from the root takes the place of the folder.
    file = file.parent_path() / target;
  }
  return file;
}

// Whether the folder is there, following links; none where it is missing. Throws for what the
// system will not tell, naming the folder.
std::optional<bool> IsFolder(const fs::path& folder) {
  struct stat kind {};
  if (stat(folder.c_str(), &kind) == 0) return S_ISDIR(kind.st_mode);
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
  throw FileError(ErrorOf(errno), folder.string());
}

fs::path Normal(const fs::path& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// The folder that is never made again, as a path to compare with; none for no folder.
std::optional<fs::path> KeptFolder(const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  return Normal(folder);
}

// A folder that is missing is made by the write from the nearest thing on its path that is there,
// which must be a folder: a link there leads to a place that is gone, and anything else is in the
// way. That folder, where the missing ones are made. The kept folder, which was there when the
// disk was first asked, is never made again: where it is missing, its disk was taken away, and a
// new one would be made on whatever now stands in its place.
fs::path WayTo(const fs::path& folder, const std::optional<fs::path>& kept) {
  fs::path there = folder;
  while (KindOf(there) == Kind::Missing) {
    if (kept && Normal(there) == *kept) throw FileError(ErrorOf(ENOENT), there.string());
    if (there == there.parent_path() || !there.has_relative_path()) return there;
    there = there.parent_path();
  }
  const std::optional<bool> folderThere = IsFolder(there);
  if (!folderThere) throw FileError(ErrorOf(ENOENT), there.string());
  if (!*folderThere) throw FileError(ErrorOf(ENOTDIR), there.string());
  return there;
}

// Where the file of a path lies, whatever stands there.
FilePlace PlaceAt(const std::string& path, const std::optional<fs::path>& kept) {
  const fs::path file = EndOfLinks(path);
  FilePlace place{.file = file.string(),
                  .draft = file.string() + ".new",
                  .folder = FolderOf(file).string(),
                  .folderThere = {},
                  .throughLink = file != fs::path(path)};
  const std::optional<bool> folderThere = IsFolder(place.folder);
  if (folderThere && !*folderThere) throw FileError(ErrorOf(ENOTDIR), place.folder);
  if (place.throughLink) {
    // Where the file at the link's end is gone, as at the root of a disk that is taken away,
    // a new one would be made on whatever now stands in its place.
    if (!folderThere || KindOf(file) == Kind::Missing) throw FileError(ErrorOf(ENOENT), path);
  }
  place.folderThere = folderThere ? place.folder : WayTo(place.folder, kept).string();
  return place;
}

// Why what stands at the file's place is no file, as a folder or a device: a draft renamed over it
// would replace it. Empty where nothing stands there, or a file.
std::error_code WhyNoFileAt(const std::string& file) {
  struct stat kind {};
  if (lstat(file.c_str(), &kind) != 0) return {};
  return WhyNotAFile(kind.st_mode);
}

// Makes the missing folders from `there`, which is there, down to `folder`, one at a time and never
// `there` itself: a folder on the way that goes meanwhile is told as gone, not made again.
void MakeFolders(const fs::path& there, const fs::path& folder, const auto& syncFolderOf) {
  fs::path made = there;
  for (const fs::path& name : folder.lexically_relative(there)) {
    if (name == ".") continue;
    made /= name;
    if (mkdir(made.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0) {
      syncFolderOf(made);
      continue;
    }
    if (errno == ENOENT) throw FileError(ErrorOf(ENOENT), made.parent_path().string());
    if (errno != EEXIST) throw FileError(ErrorOf(errno), made.string());
    const std::optional<bool> folderThere = IsFolder(made);
    if (!folderThere) throw FileError(ErrorOf(ENOENT), made.string());
    if (!*folderThere) throw FileError(ErrorOf(ENOTDIR), made.string());
  }
}

// Removes whatever stands at the draft's name. What cannot be removed for its kind, as a folder
// that holds files, is in the way, and named.
void ClearName(const std::string& draft) {
  std::error_code failure;
  fs::remove(draft, failure);
  if (!failure) return;
  const bool inTheWay =
      failure == std::errc::directory_not_empty || failure == std::errc::file_exists;
  throw FileError(inTheWay ? ErrorOf(EEXIST) : failure, draft);
}

}  // namespace

std::error_code WhyNotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return {EISDIR, std::generic_category()};
  if (!S_ISREG(mode)) return NotARegularFile();
  return {};
}

FilePlace PlaceOnDisk(const std::string& path, const std::string& keptFolder) {
  FilePlace place = PlaceAt(path, KeptFolder(keptFolder));
  // What the path's own name holds is the game's to replace; what lies at a link's end is not.
  if (!place.throughLink) return place;
  if (const std::error_code refusal = WhyNoFileAt(place.file)) throw FileError(refusal, path);
  return place;
}

void CheckWayToFolder(const std::string& folder) { PlaceAt(folder, std::nullopt); }

DiskFileSystem::DiskFileSystem(std::string dataFolder, std::string shippedFolder,
                               Durability durability)
    : dataFolder_(std::move(dataFolder)),
      shippedFolder_(std::move(shippedFolder)),
      durability_(durability) {}

// A link that leads nowhere is there too, as a save on a disk that is not plugged in: reading it
// then says why it cannot be read, where taking it for no file would start a new game over it.
bool DiskFileSystem::Exists(const std::string& path) const {
  return fs::symlink_status(path).type() != fs::file_type::not_found;
}

std::string DiskFileSystem::Read(const std::string& path) const {
  return OpenFile(path, O_RDONLY).ReadAll();
}

// Asked as a read asks, so that it is held just where a read is refused for a lease. Only a file is
// opened: a device may do something on an open.
bool DiskFileSystem::IsHeld(const std::string& path) const {
  struct stat kind {};
  if (stat(path.c_str(), &kind) != 0 || !S_ISREG(kind.st_mode)) return false;
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor >= 0) {
    close(descriptor);
    return false;
  }
  return errno == EWOULDBLOCK;
}

std::chrono::milliseconds DiskFileSystem::LongestHold() const {
  constexpr std::chrono::seconds kUsualLeaseBreakTime{45};
  std::ifstream setting(kLeaseBreakTimeSetting);
  long long seconds = 0;
  if (!(setting >> seconds) || seconds < 0) return kUsualLeaseBreakTime;
  return std::chrono::seconds(seconds);
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
  const fs::path folder = FolderOf(path);
  MakeFoldersTo(WayTo(folder, KeptFolder(dataFolder_)).string(), folder.string());
  WriteFile(path, O_WRONLY | O_CREAT | O_TRUNC, bytes);
}

void DiskFileSystem::WriteDraft(const FilePlace& place, std::string_view bytes) {
  if (!place.throughLink) MakeFoldersTo(place.folderThere, place.folder);
  ClearName(place.draft);
  // Should anything take the name again in between, the open fails rather than follow it.
  WriteFile(place.draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, bytes);
}

void DiskFileSystem::WriteFile(const std::string& path, int flags, std::string_view bytes) const {
  const OpenFile file(path, flags);
  file.WriteAll(bytes);
  if (durability_ == Durability::Sync) file.Sync();
  SyncFolderOf(path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
  fs::rename(from, to);
  SyncFolderOf(to);
}

void DiskFileSystem::Remove(const std::string& path) { fs::remove(path); }

FilePlace DiskFileSystem::PlaceOf(const std::string& path) const {
  return PlaceOnDisk(path, dataFolder_);
}

void DiskFileSystem::MakeFoldersTo(const std::string& there, const std::string& folder) const {
  MakeFolders(there, folder, [this](const fs::path& made) { SyncFolderOf(made.string()); });
}

// A new name is on the disk only once the folder that holds it is.
void DiskFileSystem::SyncFolderOf(const std::string& path) const {
  if (durability_ == Durability::Sync) OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace idle
