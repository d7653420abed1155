#pragma once

// The outside world of a game without a display, under the control of whoever runs it.

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/system/DiskFileSystem.h"

namespace idle {

struct DateTime;

// A wall clock that moves only when it is told to. It starts at noon on Wednesday 2025-06-11 in
// China, well away from the turn of a day or a week.
class ManualClock final : public IClock {
 public:
  WallTime Now() const override;
  int UtcOffsetSecondsAt(std::chrono::sys_seconds instant) const override;

  // The player turning the device's clock: negative seconds set it back.
  void Move(double seconds) { movedSeconds_ += seconds; }
  // Where a test sets the scene: the game's clock is put there too, later or earlier, as if the
  // game had always run at that date.
  void SetLocalTime(const DateTime& local);

  // The device's time zone, which the player may change at any moment: one without summer time;
  // one given by the POSIX rule of its changes of the clocks ("EST5EDT,M3.2.0,M11.1.0"), which the
  // C library reads without the system's zone files, so that a test holds on any tzdata and on
  // none; or one of the system's by name ("America/New_York"), with the history of its rules, for
  // games that lie in the past. Either of the last two becomes the process's (TZ), so one clock at
  // a time may have one.
  void SetUtcOffset(int seconds);
  // Throws for a rule that the C library would read as the name of a zone file, as it tries that
  // first: give the full rule, with its changes ("GMT0BST,M3.5.0/1,M10.5.0", not "GMT0").
  void SetZoneRule(const std::string& rule);
  // Throws for a name that KnowsZone refuses.
  void SetZone(const std::string& name);
  // Whether it names a zone of the system: a file of zone rules (TZif) inside the zone folder
  // (TZDIR, or the usual one), named by its path there, never by an absolute path nor by one that
  // climbs out of it.
  static bool KnowsZone(const std::string& name);

  // How far the clocks of the zone go forward (back: negative) in the twelve hours either side of
  // a local time, so that a test of a night the clocks change shows that its night has one.
  int ClocksMoveAround(const DateTime& local) const;

  std::function<void()> AfterSetLocalTime;

 private:
  std::chrono::sys_seconds InstantOf(const DateTime& local) const;
  void UseProcessZone(const std::string& zone);

  std::int64_t startSeconds_ = 1'749'614'400;
  double movedSeconds_ = 0;
  int utcOffsetSeconds_ = 8 * 3600;
  // Empty for a fixed offset.
  std::string zone_;
};

// A new folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Real files, with a hook to watch the changes or make them fail. The shipped files are those
// that the build put beside the running program.
class WatchedFiles final : public DiskFileSystem {
 public:
  enum class Change { Write, Rename, Remove };

  explicit WatchedFiles(std::string dataFolder);

  void Write(const std::string& path, std::string_view bytes) override;
  void WriteDraft(const FilePlace& place, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  bool IsHeld(const std::string& path) const override;

  // Gets the path that is about to change (of a draft, the draft; of a rename, the target).
  // Throwing fails the change.
  std::function<void(Change, const std::string& path)> BeforeChange;
  // Where set, it says which files another program holds, in place of the disk.
  std::function<bool(const std::string& path)> Held;
};

// Holds each request until it is answered by hand.
class FakeHttp final : public IHttp {
 public:
  void Post(HttpRequest request, std::function<void(HttpResponse)> done) override;

  // Answers the oldest open request; throws when there is none.
  void Reply(HttpResponse response);
  std::size_t OpenCount() const { return open_.size(); }
  void DropOpen() { open_.clear(); }

  // Everything that was sent, answered or not.
  std::vector<HttpRequest> Requests;

 private:
  std::deque<std::function<void(HttpResponse)>> open_;
};

class FakeHost final : public IHost {
 public:
  std::string DeviceId() const override { return Device; }
  void KeepScreenAwake() override { ScreenKeptAwake = true; }
  std::pair<int, int> ScreenPixels() const override { return Screen; }
  IHostActivity* Activity() override { return Android; }

  std::string Device = "headless";
  std::pair<int, int> Screen{1080, 2160};
  bool ScreenKeptAwake = false;
  // Set it before a start, and keep it until the run has ended.
  IHostActivity* Android = nullptr;
};

class RecordedLog final : public IPlatformLog {
 public:
  void Write(LogLevel level, std::string_view message) override;

  // Whether a line of any level holds the text.
  bool Has(std::string_view text) const;

  std::vector<std::string> Lines;
  std::vector<std::string> Errors;
};

}  // namespace idle
