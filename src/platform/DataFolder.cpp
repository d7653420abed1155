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

// A probe of this run's, or of an earlier release's, which named it after its process: nothing else
// in the folder is the start's to remove, though its name may begin as a probe's.
bool IsLeftProbe(std::string_view name) {
  if (!name.starts_with(kProbe)) return false;
  const std::string_view pid = name.substr(kProbe.size());
  if (pid.empty()) return true;
  return pid.size() > 1 && pid.front() == '-' &&
         pid.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

// A start that was killed while it probed left its probe behind.
void RemoveLeftProbes(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code unreadable;
  for (auto entry = fs::directory_iterator(folder, unreadable);
       !unreadable && entry != fs::directory_iterator(); entry.increment(unreadable)) {
    std::error_code stays;
    if (IsLeftProbe(entry->path().filename().string())) fs::remove(entry->path(), stays);
  }
}

FolderRefusal Unwritable(const std::string& folder, std::error_code reason) {
  return {.cause = FolderRefusal::Cause::Unwritable, .path = folder, .reason = reason};
}

// The probe is the draft of nothing, written at its own name. Its place is asked as a save's is, of
// a disk whose data folder is the one probed, so that nothing is made where that folder has gone
// meanwhile. Whatever that place refuses at the probe's own name stayed there when the start tried
// to remove it, and is in the way.
void WriteProbe(const std::string& folder, const std::string& probe, std::string_view bytes) {
  DiskFileSystem disk(folder, "");
  FilePlace place;
  try {
    place = disk.PlaceOf(probe);
  } catch (const FileError& failure) {
    if (failure.Path() == probe) throw FileError({EEXIST, std::generic_category()}, probe);
    throw;
  }
  place.draft = probe;
  disk.WriteDraft(place, bytes);
}

// Why nothing can be saved in the folder, found by writing a block there as a save writes its
// draft, which syncs the file and then the folder, and removing it again; none when the write
// works. A whole block, so that a full disk says so. What stands at the probe's name is removed,
// never written through, and what cannot be removed is named as in the way.
std::optional<FolderRefusal> RefusalToWrite(const std::string& folder) {
  constexpr std::size_t kBlockSize = 4096;
  RemoveLeftProbes(folder);
  const std::string probe = fmt::format("{}/{}", folder, kProbe);
  std::optional<FolderRefusal> refusal;
  try {
    WriteProbe(folder, probe, std::string(kBlockSize, '\0'));
  } catch (const FileError& failure) {
    const bool inTheWay = failure.Path() == probe && failure.code() == std::errc::file_exists;
    refusal = Unwritable(inTheWay ? probe : folder, failure.code());
  } catch (const std::system_error& failure) {
    refusal = Unwritable(folder, failure.code());
  }
  unlink(probe.c_str());
  return refusal;
}

// The system's reason alone, where the folder is blamed in other words.
std::error_code WhyUnwritable(const std::string& folder) {
  const auto refusal = RefusalToWrite(folder);
  return refusal ? refusal->reason : std::error_code{};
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

// Where a file kept in the folder really lies, or the refusal of a place that is nowhere. The
// file's own link leading nowhere, and a thing at its end that is no file, are the load's to tell,
// as a save that cannot be read, before anything is written beside it: the check then passes it by.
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
  if (auto refusal = RefusalToWrite(folder)) return refusal;
  for (const std::string& name : storedFiles) {
    const auto [place, refusal] = PlaceIn((std::filesystem::path(folder) / name).string());
    if (refusal) return refusal;
    if (!place) continue;
    const std::string& there = place->folderThere;
    if (!probed.insert(there).second) continue;
    if (auto refusal = RefusalToWrite(there)) return refusal;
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
    CheckWayToFolder(folder);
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
  if (lock.error() != QLockFile::LockFailedError) {
    return RefusalToWrite(folder).value_or(Unwritable(folder, {}));
  }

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
