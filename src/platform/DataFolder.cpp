#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <QLockFile>
#include <QSysInfo>
#include <array>
#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/system/DiskFileSystem.h"

namespace idle {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Why nothing can be saved in the folder, found by writing a block there with the disk's own steps
// for a save, which sync the file and then the folder, and removing it again; empty when the write
// works. A whole block, so that a full disk says so.
std::error_code WhyUnwritable(const std::string& folder) {
  constexpr std::size_t kBlockSize = 4096;
  const std::string probe = fmt::format("{}/.write-check-{}", folder, getpid());
  std::error_code reason;
  try {
    DiskFileSystem(folder, "").Write(probe, std::string(kBlockSize, '\0'));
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

// The folder, or what lies on its path, is a link to a place that is gone.
std::optional<FolderRefusal> LinkToNothingAt(const std::string& folder) {
  const std::optional<std::string> link = LinkToNothingOnTheWay(folder);
  if (!link) return std::nullopt;
  return Unwritable(*link, std::make_error_code(std::errc::no_such_file_or_directory));
}

// The folders that the save store keeps the save and its backups in, inside the data folder.
constexpr std::array kSaveFolders{"user", "back"};

// A folder of the saves that cannot be written would let the player play on with nothing saved,
// and so would a file in its place. The first such folder, if any; one that is not there yet is
// made when the game first saves. The data folder, which holds prefs.json, comes first: the lock
// shows that it takes a file, not that a save there reaches the disk.
std::optional<FolderRefusal> UnwritableInside(const std::string& folder) {
  if (const std::error_code reason = WhyUnwritable(folder)) return Unwritable(folder, reason);
  for (const char* name : kSaveFolders) {
    const std::string inner = (std::filesystem::path(folder) / name).string();
    if (auto gone = LinkToNothingAt(inner)) return gone;
    std::error_code unknown;
    const auto kind = std::filesystem::status(inner, unknown);
    if (kind.type() == std::filesystem::file_type::not_found) continue;
    if (unknown) return Unwritable(inner, unknown);
    if (!std::filesystem::is_directory(kind)) {
      return Unwritable(inner, std::make_error_code(std::errc::not_a_directory));
    }
    if (const std::error_code reason = WhyUnwritable(inner)) return Unwritable(inner, reason);
  }
  return std::nullopt;
}

// The lock is read by its name, and a pipe there would keep the start waiting for a writer for
// good, before any window: what is there must be a file. None when it is, or when there is no lock
// or only a link to nothing, which the claim tries as a lock and names if it cannot remove it. A
// folder that does not let the lock be looked for is the folder's fault: no lock is blamed that is
// not there.
std::optional<FolderRefusal> WhyNoLockFile(const std::string& folder, const std::string& lock) {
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

std::optional<FolderRefusal> ClaimDataFolder(const QString& dataFolder, QLockFile& lock) {
  const std::string folder = dataFolder.toStdString();
  lock.setStaleLockTime(0);
  if (auto gone = LinkToNothingAt(folder)) return gone;
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) return Unwritable(folder, made);
  const std::string lockPath = lock.fileName().toStdString();
  if (auto refusal = WhyNoLockFile(folder, lockPath)) return refusal;
  if (lock.tryLock()) return UnwritableInside(folder);
  if (lock.error() != QLockFile::LockFailedError) return Unwritable(folder, WhyUnwritable(folder));

  qint64 pid = 0;
  QString host;
  QString app;
  // An empty or unreadable lock was left by no run of the game.
  if (!lock.getLockInfo(&pid, &host, &app)) {
    if (lock.removeStaleLockFile() && lock.tryLock()) return UnwritableInside(folder);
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
