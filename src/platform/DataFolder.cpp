#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/system/DiskFileSystem.h"

namespace idle {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

constexpr std::string_view kProbe = ".write-check";

// A start that was killed while it probed left its probe behind, which an earlier release named
// after its process.
void RemoveLeftProbes(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code unreadable;
  for (auto entry = fs::directory_iterator(folder, unreadable);
       !unreadable && entry != fs::directory_iterator(); entry.increment(unreadable)) {
    if (entry->path().filename().string().starts_with(kProbe)) unlink(entry->path().c_str());
  }
}

// Why nothing can be saved in the folder, found by writing a block there as a save writes its
// draft, which syncs the file and then the folder, and removing it again; empty when the write
// works. A whole block, so that a full disk says so. The probe's name is the game's own: what
// stands there is removed, never written through.
std::error_code WhyUnwritable(const std::string& folder) {
  constexpr std::size_t kBlockSize = 4096;
  RemoveLeftProbes(folder);
  const std::string probe = fmt::format("{}/{}", folder, kProbe);
  std::error_code reason;
  try {
    DiskFileSystem(folder, "")
        .WriteDraft({.file = probe, .draft = probe, .folder = folder, .folderThere = folder},
                    std::string(kBlockSize, '\0'));
  } catch (const std::system_error& failure) {
    reason = failure.code();
  }
  unlink(probe.c_str());
  return reason;
}

// Why the file cannot be read; empty when it can.
std::error_code WhyUnreadable(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return LastError();
  char byte = 0;
  std::error_code reason;
  if (read(descriptor, &byte, 1) < 0) reason = LastError();
  close(descriptor);
  return reason;
}

FolderRefusal StuckLock(const std::string& lock, std::error_code reason) {
  return {.cause = FolderRefusal::Cause::StuckLock, .path = lock, .reason = reason};
}

FolderRefusal Unwritable(const std::string& folder, std::error_code reason) {
  return {.cause = FolderRefusal::Cause::Unwritable, .path = folder, .reason = reason};
}

// Where a file kept in the folder really lies, or the refusal of a place that is nowhere. The
// file's own link leading nowhere is the load's to tell, as a save that cannot be read; the check
// then judges only its folder.
struct Place {
  std::optional<FilePlace> place;
  std::optional<FolderRefusal> refusal;
};

Place PlaceIn(const std::string& path) {
  try {
    return {.place = PlaceOnDisk(path)};
  } catch (const FileError& failure) {
    if (failure.Path() == path) return {};
    return {.refusal = Unwritable(failure.Path(), failure.code())};
  }
}

// A folder where a save, a backup or the keys are really written that cannot take them would let
// the player play on with nothing saved. The first such folder, if any, each probed as a save
// writes there; one that is not there yet is made when the game first saves, in the nearest one
// that is. The data folder comes first: the lock shows that it takes a file, not that a save there
// reaches the disk.
std::optional<FolderRefusal> UnwritableWhereSaved(const std::string& folder,
                                                  const std::vector<std::string>& storedFiles) {
  std::set<std::string> probed{folder};
  if (const std::error_code reason = WhyUnwritable(folder)) return Unwritable(folder, reason);
  for (const std::string& name : storedFiles) {
    const auto [place, refusal] = PlaceIn((std::filesystem::path(folder) / name).string());
    if (refusal) return refusal;
    if (!place) continue;
    const std::string& there = place->folderThere;
    if (!probed.insert(there).second) continue;
    if (const std::error_code reason = WhyUnwritable(there)) return Unwritable(there, reason);
  }
  return std::nullopt;
}

// What keeps the claim from trying the lock at all. The lock is read by its name, and a pipe there
// would keep the start waiting for a writer for good, before any window: what is there must be a
// file, or a link to nothing, which the claim tries as a lock and names if it cannot remove it. A
// folder that does not let the lock be looked for is refused as the folder: no lock is blamed that
// is not there. None when the lock can be tried.
std::optional<FolderRefusal> WhyTheLockCannotBeTried(const std::string& folder,
                                                     const std::string& lock) {
  struct stat kind {};
  if (lstat(lock.c_str(), &kind) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return Unwritable(folder, LastError());
  }
  if (S_ISLNK(kind.st_mode) && stat(lock.c_str(), &kind) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return StuckLock(lock, LastError());
  }
  if (const std::error_code reason = WhyNotAFile(kind.st_mode)) return StuckLock(lock, reason);
  return std::nullopt;
}

}  // namespace

std::optional<FolderRefusal> ClaimDataFolder(const QString& dataFolder, QLockFile& lock,
                                             const std::vector<std::string>& storedFiles) {
  const std::string folder = dataFolder.toStdString();
  lock.setStaleLockTime(0);
  try {
    PlaceOnDisk(folder);
  } catch (const FileError& nowhere) {
    // The link names the place that is gone; anything else in the way is told of the folder.
    const bool gone = nowhere.code() == std::errc::no_such_file_or_directory;
    return Unwritable(gone ? nowhere.Path() : folder, nowhere.code());
  }
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) return Unwritable(folder, made);
  const std::string lockPath = lock.fileName().toStdString();
  if (auto refusal = WhyTheLockCannotBeTried(folder, lockPath)) return refusal;
  if (lock.tryLock()) return UnwritableWhereSaved(folder, storedFiles);
  if (lock.error() != QLockFile::LockFailedError) return Unwritable(folder, WhyUnwritable(folder));

  qint64 pid = 0;
  QString host;
  QString app;
  // An empty or unreadable lock was left by no run of the game.
  if (!lock.getLockInfo(&pid, &host, &app)) {
    if (lock.removeStaleLockFile() && lock.tryLock())
      return UnwritableWhereSaved(folder, storedFiles);
    std::error_code reason = WhyUnreadable(lockPath);
    if (!reason) reason = WhyUnwritable(folder);
    return StuckLock(lockPath, reason);
  }
  // A folder copied from another computer brings that computer's lock.
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
    return FolderRefusal{.cause = FolderRefusal::Cause::LockOfAnotherComputer,
                         .path = lockPath,
                         .host = host.toStdString()};
  }
  return FolderRefusal{.cause = FolderRefusal::Cause::HeldHere, .path = folder};
}

}  // namespace idle
