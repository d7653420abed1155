#include "platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QLockFile>
#include <QSysInfo>
#include <array>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace idle {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Why nothing can be written in the folder, found by writing a block there and removing it again;
// empty when the write works. A whole block, so that a full disk says so.
std::error_code WhyUnwritable(const std::string& folder) {
  constexpr std::size_t kBlockSize = 4096;
  std::string probe = folder + "/.write-check-XXXXXX";
  const int descriptor = mkstemp(probe.data());
  if (descriptor < 0) return LastError();
  const std::array<char, kBlockSize> block{};
  std::error_code reason;
  if (write(descriptor, block.data(), block.size()) < 0 || fsync(descriptor) != 0) {
    reason = LastError();
  }
  close(descriptor);
  unlink(probe.c_str());
  return reason;
}

// Why the file cannot be read; empty when it can.
std::error_code WhyUnreadable(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return LastError();
  char byte = 0;
  std::error_code reason;
  if (read(descriptor, &byte, 1) < 0) reason = LastError();
  close(descriptor);
  return reason;
}

FolderRefusal Unwritable(const std::string& folder, std::error_code reason) {
  return {.cause = FolderRefusal::Cause::Unwritable, .path = folder, .reason = reason};
}

// The folders that the save store keeps the save and its backups in, inside the data folder.
constexpr std::array kSaveFolders{"user", "back"};

// A folder of the saves that cannot be written would let the player play on with nothing saved.
// The first such folder, if any; one that is not there yet is made when the game first saves.
std::optional<FolderRefusal> UnwritableInside(const std::string& folder) {
  for (const char* name : kSaveFolders) {
    const std::string inner = (std::filesystem::path(folder) / name).string();
    std::error_code kind;
    if (!std::filesystem::is_directory(inner, kind)) continue;
    if (const std::error_code reason = WhyUnwritable(inner)) return Unwritable(inner, reason);
  }
  return std::nullopt;
}

}  // namespace

std::optional<FolderRefusal> ClaimDataFolder(const QString& dataFolder, QLockFile& lock) {
  const std::string folder = dataFolder.toStdString();
  lock.setStaleLockTime(0);
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) return Unwritable(folder, made);
  if (lock.tryLock()) return UnwritableInside(folder);
  if (lock.error() != QLockFile::LockFailedError) return Unwritable(folder, WhyUnwritable(folder));

  const std::string lockPath = lock.fileName().toStdString();
  qint64 pid = 0;
  QString host;
  QString app;
  // An empty or unreadable lock was left by no run of the game.
  if (!lock.getLockInfo(&pid, &host, &app)) {
    if (lock.removeStaleLockFile() && lock.tryLock()) return UnwritableInside(folder);
    std::error_code reason = WhyUnreadable(lockPath);
    if (!reason) reason = WhyUnwritable(folder);
    return FolderRefusal{
        .cause = FolderRefusal::Cause::StuckLock, .path = lockPath, .reason = reason};
  }
  // A folder copied from another computer brings that computer's lock.
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
    return FolderRefusal{.cause = FolderRefusal::Cause::LockOfAnotherComputer,
                         .path = lockPath,
                         .host = host.toStdString()};
  }
  throw std::runtime_error("the game is already running on " + folder);
}

}  // namespace idle
