#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// The game's only ways to the outside. The program and the tests each bring their own.
namespace idle {

// The device's calendar clock, in milliseconds since 1970-01-01 UTC. The player can set it back or
// ahead at any moment, so the game reads it only through a clock of its own, which never goes back.
struct WallClock {
  using rep = std::int64_t;
  using period = std::milli;
  using duration = std::chrono::duration<rep, period>;
  using time_point = std::chrono::time_point<WallClock>;
  static constexpr bool is_steady = false;
};
using WallTime = WallClock::time_point;

// The device's clock and time zone.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual WallTime Now() const = 0;
  // How far local time is ahead of UTC at an instant, by the rules of the device's time zone:
  // summer time where the zone keeps it then. It reads the zone only, never the clock.
  virtual int UtcOffsetSecondsAt(std::chrono::sys_seconds instant) const = 0;
};

// The instant at which the clock's zone reads that local time; of an hour that the clocks repeat,
// one of the two. A time that the clocks skip names the instant as far past the skip as the time
// lies past its start, read with the offset from before it: so the midnight that a zone skips (as
// Cuba's and Chile's do) names the first instant of its own day, not the evening before.
inline std::chrono::sys_seconds InstantOfLocal(const IClock& clock,
                                               std::chrono::local_seconds local) {
  using std::chrono::seconds;
  const std::chrono::sys_seconds asUtc(local.time_since_epoch());
  const seconds nearOffset(clock.UtcOffsetSecondsAt(asUtc));
  const seconds offset(clock.UtcOffsetSecondsAt(asUtc - nearOffset));
  const seconds offsetThere(clock.UtcOffsetSecondsAt(asUtc - offset));
  if (offsetThere == offset) return asUtc - offset;
  return asUtc - std::min(offset, offsetThere);
}

// Where a file that is read, replaced whole and kept aside really lies. A save kept elsewhere
// through a link stays there: the file lies at the link's end, and its draft beside it, on the disk
// of the file it replaces, where a rename is atomic.
struct FilePlace {
  // What a read opens and a write replaces.
  std::string file;
  // Written and synced first, then renamed over the file.
  std::string draft;
  // Holds both. Where it is missing, a write makes it, unless the place lies at a link's end.
  std::string folder;
  // The folder itself where it is there, else the nearest folder on its way that is: where a write
  // makes the missing ones.
  std::string folderThere;
  // The path's own name is a link: the file lay at its end, and is there.
  bool throughLink = false;
};

// Every operation throws when it fails.
class IFileSystem {
 public:
  virtual ~IFileSystem() = default;
  // Where saves are written, and where the files shipped with the game lie.
  virtual std::string DataFolder() const = 0;
  virtual std::string ShippedFolder() const = 0;

  // Whether anything has the name, even a link to nothing, which reading then refuses.
  virtual bool Exists(const std::string& path) const = 0;
  // Never waits: a file that another program holds (see IsHeld) is refused at once, with
  // EWOULDBLOCK.
  virtual std::string Read(const std::string& path) const = 0;
  // Makes missing folders, but never the data folder again, and returns once the bytes are on the
  // disk. Not atomic.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  // Replaces the target atomically and durably.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // A missing file is no failure.
  virtual void Remove(const std::string& path) = 0;

  // The one answer to where the file of a path lies, which every read, write, keeping aside and
  // check of the saves asks. The path's own name may be a link, or a chain of them, each relative
  // one read from its own folder; a folder on the way may be a link too. Throws FileError where
  // the place is nowhere, naming the path itself where its own link leads nowhere (to a file or a
  // folder that is gone: ENOENT; a chain that never ends: ELOOP) or where what stands at the end of
  // its link is no file (a folder: EISDIR; a device, a pipe: NotARegularFile), and otherwise what
  // stands in the way on the path to its folder: a link to a place that is gone (ENOENT), as on a
  // disk that is not plugged in, or a thing that is no folder (ENOTDIR), or the data folder, gone
  // since the game started (ENOENT). Nothing may be made there, where what was kept may come back.
  virtual FilePlace PlaceOf(const std::string& path) const = 0;
  // Writes the place's draft anew: whatever stands at its name, a link, a file or what a killed
  // write left, is removed, never written through; what cannot be removed for its kind, as a
  // folder that holds files, is in the way (EEXIST, naming the draft). Makes the place's missing
  // folders, from its folderThere down, unless it lies at a link's end. Returns once the draft
  // and its name are on the disk.
  virtual void WriteDraft(const FilePlace& place, std::string_view bytes) = 0;

  // Leases, by which another program, as a file server that lent the file to another machine,
  // holds a file until it is asked for it.

  // Whether another program holds the file, so that reading it now is refused. Asking tells the
  // holder to give it up. A missing file, and anything that is no file, is not held.
  virtual bool IsHeld(const std::string& path) const = 0;
  // How long a holder that was asked may keep a file before the system takes it back.
  virtual std::chrono::milliseconds LongestHold() const = 0;
};

// `stem` and the first number from 1 that, put after `path`, names no file: where to keep a file
// aside without writing over one kept before.
inline std::string UnusedSuffix(const IFileSystem& files, const std::string& path,
                                std::string_view stem) {
  for (int number = 1;; ++number) {
    std::string suffix = std::string(stem) + std::to_string(number);
    if (!files.Exists(path + suffix)) return suffix;
  }
}

// Removes what a failed write left at `draft`: of no use, it would only take room from the next
// write. Why it stays, when it does; then the next write replaces it. A write that failed before it
// made the draft left none, though a read-only disk refuses to remove it all the same.
inline std::optional<std::string> RemoveDraft(IFileSystem& files,
                                              const std::string& draft) noexcept {
  try {
    if (!files.Exists(draft)) return std::nullopt;
    files.Remove(draft);
    return std::nullopt;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown failure";
  }
}

// What a file system throws when the system refuses an operation on a path, with the system's
// reason. Its text is the path and the reason.
class FileError : public std::system_error {
 public:
  FileError(std::error_code reason, const std::string& path)
      : std::system_error(reason, path), path_(path) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The reason a file system gives for a path that holds neither a file nor a folder (a pipe, a
// device, a socket), for which the system has no code of its own. Such a thing is never read or
// written as a file: a pipe would wait for a writer for good.
inline std::error_code NotARegularFile() {
  class Category : public std::error_category {
   public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int /*code*/) const override { return "Not a regular file"; }
  };
  static const Category category;
  return {1, category};
}

// What a store throws when the place that holds its texts cannot be read. It tells nothing about
// any one text: a caller must not take it for a missing value.
class UnreadableStore : public std::runtime_error {
 public:
  // The reason is empty when the system gave none; the detail then says what went wrong.
  UnreadableStore(const std::string& path, std::error_code reason, std::string_view detail)
      : std::runtime_error("cannot read " + path + ": " + std::string(detail)),
        path_(path),
        reason_(reason) {}

  const std::string& Path() const { return path_; }
  std::error_code Reason() const { return reason_; }

 private:
  std::string path_;
  std::error_code reason_;
};

// Small texts kept between runs. A change is stored before the call returns, or it throws and
// changes nothing. Every operation throws UnreadableStore when the stored texts cannot be read.
class IPreferences {
 public:
  virtual ~IPreferences() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
  // Sets each text that has a value and removes each that has none, all in one change: texts that
  // only mean something together are never stored apart.
  using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;
  virtual void Change(const Changes& changes) = 0;
};

struct HttpRequest {
  // Most replies are a short JSON object.
  static constexpr std::size_t kShortReplyBytes = 8 * 1024;

  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 15;
  // A reply that grows past this is cut off and fails, like a broken connection.
  std::size_t replyLimitBytes = kShortReplyBytes;
};

struct HttpResponse {
  // 0 when no whole reply arrived: the exchange broke, or the reply ended in an error.
  int status = 0;
  std::string body;
  std::string error;
};

class IHttp {
 public:
  virtual ~IHttp() = default;
  // Returns at once. `done` is called exactly once, later, on the main thread.
  virtual void Post(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

class IHostActivity;

// The device and the program around the game. The defaults are a desktop's.
class IHost {
 public:
  virtual ~IHost() = default;
  virtual std::string DeviceId() const = 0;
  virtual void KeepScreenAwake() {}
  virtual std::pair<int, int> ScreenPixels() const = 0;
  // Null anywhere but inside an Android app.
  virtual IHostActivity* Activity() { return nullptr; }
};

enum class LogLevel { Info, Warning, Error };

class IPlatformLog {
 public:
  virtual ~IPlatformLog() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
};

struct Services {
  IClock& clock;
  IFileSystem& files;
  IPreferences& preferences;
  IHttp& http;
  IHost& host;
  IPlatformLog& log;
};

}  // namespace idle
