#include "support/LeaseHolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

namespace idle {
namespace {

// The system asks the holder for the file with this signal.
constexpr int kAsked = SIGIO;

// What the holder tells once it holds the lease.
constexpr char kAskedNews = 'a';
constexpr char kGivenUpNews = 'g';
// How long each piece of news is waited for, where the test does not say.
constexpr std::chrono::milliseconds kPatience{30'000};

void Ignore(int /*signal*/) {}

// Runs in the child of a process that may have threads, so it calls only what is safe there.
[[noreturn]] void HoldLease(const char* path, timespec keptOnceAsked, int news) {
  sigset_t asked;
  sigemptyset(&asked);
  sigaddset(&asked, kAsked);
  sigprocmask(SIG_BLOCK, &asked, nullptr);
  struct sigaction handler {};
  handler.sa_handler = Ignore;
  sigaction(kAsked, &handler, nullptr);

  const int file = open(path, O_RDONLY | O_CLOEXEC);
  int refusal = 0;
  if (file < 0 || fcntl(file, F_SETLEASE, F_WRLCK) != 0) refusal = errno;
  if (write(news, &refusal, sizeof refusal) != sizeof refusal || refusal != 0) _exit(1);

  sigset_t untilAsked;
  sigfillset(&untilAsked);
  sigdelset(&untilAsked, kAsked);
  sigsuspend(&untilAsked);
  if (write(news, &kAskedNews, 1) != 1) _exit(1);
  while (nanosleep(&keptOnceAsked, &keptOnceAsked) != 0 && errno == EINTR) {
  }
  if (fcntl(file, F_SETLEASE, F_UNLCK) != 0 || write(news, &kGivenUpNews, 1) != 1) _exit(1);
  _exit(0);
}

// Whole, or not at all when the writer ended first.
bool ReadAll(int from, void* into, std::size_t size) {
  ssize_t count = 0;
  do {
    count = read(from, into, size);
  } while (count < 0 && errno == EINTR);
  return count == static_cast<ssize_t>(size);
}

// One byte of news, or none when the holder ended first or told nothing within the patience.
std::optional<char> NextNews(int from, std::chrono::milliseconds patience) {
  pollfd news{.fd = from, .events = POLLIN};
  if (poll(&news, 1, static_cast<int>(patience.count())) != 1) return std::nullopt;
  char told = 0;
  if (!ReadAll(from, &told, 1)) return std::nullopt;
  return told;
}

}  // namespace

LeaseHolder::LeaseHolder(const std::string& path, std::chrono::milliseconds keptOnceAsked) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(keptOnceAsked);
  const timespec kept{.tv_sec = seconds.count(),
                      .tv_nsec = std::chrono::nanoseconds(keptOnceAsked - seconds).count()};
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  holder_ = fork();
  if (holder_ == 0) HoldLease(path.c_str(), kept, ends[1]);
  const int forkFailure = errno;
  close(ends[1]);
  news_ = ends[0];
  if (holder_ < 0) {
    close(news_);
    throw std::system_error(forkFailure, std::generic_category(), "fork");
  }
  int refusal = 0;
  if (!ReadAll(news_, &refusal, sizeof refusal)) refusal = ECHILD;
  if (refusal != 0) refusal_ = std::strerror(refusal);
}

LeaseHolder::~LeaseHolder() {
  if (holder_ > 0) {
    kill(holder_, SIGKILL);
    waitpid(holder_, nullptr, 0);
  }
  close(news_);
}

bool LeaseHolder::AwaitGivenUp() {
  return AwaitAsked(kPatience) && NextNews(news_, kPatience) == kGivenUpNews;
}

bool LeaseHolder::AwaitAsked(std::chrono::milliseconds patience) {
  if (!asked_) asked_ = NextNews(news_, patience) == kAskedNews;
  return asked_;
}

}  // namespace idle
