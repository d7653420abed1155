/*
 * Provides a clock, files, a web connection and a log that the caller can steer or inspect. The
 * clock moves only when told to and takes its offset either from a fixed number or from the time
 * zone of the process. File changes are announced before they reach the disk, and web requests
 * wait until the caller answers them. The log keeps what was written for later questions.
 */
#include "headless/FakeServices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "core/TimeHelper.h"
#include "engine/system/SystemClock.h"

namespace idle {

namespace fs = std::filesystem;

namespace {

constexpr const char* kZoneFolder = "/usr/share/zoneinfo";
// The first bytes of every file of zone rules.
constexpr std::string_view kZoneFileMagic = "TZif";
constexpr std::chrono::hours kEitherSideOfAChange{12};

// Where the C library looks for a zone by name, as it does.
fs::path ZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  // An empty TZDIR counts as unset.
  return folder && *folder ? folder : kZoneFolder;
}

// Whether the C library, given that name, would read a file of zone rules from the zone folder.
// The file must also lie inside it, whatever links lead there.
bool IsZoneFile(const fs::path& name) {
  std::error_code error;
  // Links are resolved in both paths, so that their real places are compared. Errors are returned
  // as codes, and a missing folder or file simply gives false.
  const fs::path folder = fs::canonical(ZoneFolder(), error);
  if (error) return false;
  const fs::path file = fs::canonical(folder / name, error);
  if (error || !fs::is_regular_file(file, error)) return false;
  // Compares whole path components, so /zones2/x does not pass as lying inside /zones.
  if (std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first != folder.end()) {
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string magic(kZoneFileMagic.size(), '\0');
  // A file shorter than the four bytes fails the read and is refused too.
  return in.read(magic.data(), std::ssize(magic)) && magic == kZoneFileMagic;
}

}  // namespace

WallTime ManualClock::Now() const {
  // Counts in milliseconds: a start at second 100 and a move of 0.25 give 100250. Rounding the
  // total move, not each step, keeps small errors from adding up.
  return WallTime(WallClock::duration(startSeconds_ * 1000 + std::llround(movedSeconds_ * 1000)));
}

int ManualClock::UtcOffsetSecondsAt(std::chrono::sys_seconds instant) const {
  // Once a zone is set, the system's rules for the process answer, and the fixed offset is
  // ignored.
  return zone_.empty() ? utcOffsetSeconds_ : SystemClock().UtcOffsetSecondsAt(instant);
}

void ManualClock::SetLocalTime(const DateTime& local) {
  // The local time is read under the zone or offset in force now, so that must be set first. A
  // later change of zone keeps the instant and shifts the local time.
  startSeconds_ = InstantOf(local).time_since_epoch().count();
  movedSeconds_ = 0;
  // Runs last, so the callback already sees the new time.
  if (AfterSetLocalTime) AfterSetLocalTime();
}

void ManualClock::SetUtcOffset(int seconds) {
  utcOffsetSeconds_ = seconds;
  // Without this the zone would still take precedence over the offset.
  zone_.clear();
}

// An unknown name would silently be read as UTC.
bool ManualClock::KnowsZone(const std::string& name) {
  const fs::path path(name);
  // A name with any .. in it is refused, even if it would lead back into the folder.
  const bool climbs = std::ranges::any_of(path, [](const fs::path& part) { return part == ".."; });
  return !name.empty() && !path.is_absolute() && !climbs && IsZoneFile(path);
}

void ManualClock::SetZoneRule(const std::string& rule) {
  // The empty rule, and one that begins with a colon, are taken for UTC and a file.
  if (rule.empty() || rule.starts_with(':') || IsZoneFile(rule)) {
    // A text can be both a rule and a file name, as EST5EDT is on many systems; the file would
    // win, so it is refused.
    throw std::invalid_argument("the C library would not read " + rule + " as a rule");
  }
  UseProcessZone(rule);
}

void ManualClock::SetZone(const std::string& name) {
  if (!KnowsZone(name)) throw std::invalid_argument("the system knows no time zone " + name);
  UseProcessZone(name);
}

int ManualClock::ClocksMoveAround(const DateTime& local) const {
  const std::chrono::sys_seconds instant = InstantOf(local);
  // Gives the change in seconds between 12 hours before and 12 hours after: 3600 when clocks go
  // from UTC+1 to UTC+2, -3600 on the way back, and 0 when nothing changes.
  return UtcOffsetSecondsAt(instant + kEitherSideOfAChange) -
         UtcOffsetSecondsAt(instant - kEitherSideOfAChange);
}

std::chrono::sys_seconds ManualClock::InstantOf(const DateTime& local) const {
  // The whole division drops any fraction of a second.
  const std::chrono::local_seconds seconds(
      std::chrono::seconds((local.Ticks() - TimeHelper::epoch) / TimeHelper::kTicksPerSecond));
  return InstantOfLocal(*this, seconds);
}

void ManualClock::UseProcessZone(const std::string& zone) {
  // TZ belongs to the whole process, so other clocks that use the system's zone change with it.
  // The call to tzset makes the C library take up the new value.
  setenv("TZ", zone.c_str(), 1);
  tzset();
  zone_ = zone;
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "idle-tower-XXXXXX") {
  // Replaces the six X in place, so path_ holds the real name afterwards.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The form with an error code is used because a destructor must not throw.
  fs::remove_all(path_, ignored);
}

WatchedFiles::WatchedFiles(std::string dataFolder)
    : DiskFileSystem(std::move(dataFolder),
                     fs::read_symlink("/proc/self/exe").parent_path() / "data",
                     Durability::NoSync) {}

void WatchedFiles::Write(const std::string& path, std::string_view bytes) {
  // Called before the disk is touched, so a callback that throws prevents the change. The other
  // operations keep this order.
  if (BeforeChange) BeforeChange(Change::Write, path);
  DiskFileSystem::Write(path, bytes);
}

void WatchedFiles::WriteDraft(const FilePlace& place, std::string_view bytes) {
  if (BeforeChange) BeforeChange(Change::Write, place.draft);
  DiskFileSystem::WriteDraft(place, bytes);
}

void WatchedFiles::Rename(const std::string& from, const std::string& to) {
  // Reports the new name, not the old one.
  if (BeforeChange) BeforeChange(Change::Rename, to);
  DiskFileSystem::Rename(from, to);
}

void WatchedFiles::Remove(const std::string& path) {
  if (BeforeChange) BeforeChange(Change::Remove, path);
  DiskFileSystem::Remove(path);
}

bool WatchedFiles::IsHeld(const std::string& path) const {
  // A callback replaces the disk's answer entirely; setting it to null brings that answer back.
  return Held ? Held(path) : DiskFileSystem::IsHeld(path);
}

void FakeHttp::Post(HttpRequest request, std::function<void(HttpResponse)> done) {
  Requests.push_back(std::move(request));
  // Kept until Reply is called; nothing is sent.
  open_.push_back(std::move(done));
}

void FakeHttp::Reply(HttpResponse response) {
  if (open_.empty()) throw std::logic_error("no request is waiting for a reply");
  // Requests are answered oldest first. The callback leaves the queue before it runs, so it may
  // post a new request itself.
  const auto done = std::move(open_.front());
  open_.pop_front();
  done(std::move(response));
}

void RecordedLog::Write(LogLevel level, std::string_view message) {
  Lines.emplace_back(message);
  // Errors are kept in both lists, so clearing Errors leaves the full record in Lines.
  if (level == LogLevel::Error) Errors.emplace_back(message);
}

bool RecordedLog::Has(std::string_view text) const {
  return std::ranges::any_of(Lines, [&](const auto& line) { return line.find(text) != line.npos; });
}

}  // namespace idle
