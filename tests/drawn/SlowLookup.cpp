#include "drawn/SlowLookup.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace idle {
namespace {

struct Slowed {
  std::string host;
  std::chrono::milliseconds lasting;
  bool ended = false;
};

// Lookups run on threads of their own, curl's resolver among them.
struct Lookups {
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<Slowed> slowed;
  int begun = 0;
  int underWay = 0;
};

Lookups& Shared() {
  static Lookups lookups;
  return lookups;
}

// True when the name is the slowed one, once its lookup has taken its time or been ended.
bool AwaitedSlowly(const char* host) {
  Lookups& lookups = Shared();
  std::unique_lock lock(lookups.mutex);
  if (!lookups.slowed || host == nullptr || lookups.slowed->host != host) return false;
  ++lookups.begun;
  ++lookups.underWay;
  lookups.changed.wait_for(lock, lookups.slowed->lasting,
                           [&] { return !lookups.slowed || lookups.slowed->ended; });
  --lookups.underWay;
  lookups.changed.notify_all();
  return true;
}

}  // namespace

SlowLookup::SlowLookup(std::string host, std::chrono::milliseconds lasting) {
  Lookups& lookups = Shared();
  const std::scoped_lock lock(lookups.mutex);
  if (lookups.slowed) throw std::logic_error("one slow lookup at a time");
  lookups.slowed = Slowed{.host = std::move(host), .lasting = lasting};
  lookups.begun = 0;
}

SlowLookup::~SlowLookup() {
  Lookups& lookups = Shared();
  std::unique_lock lock(lookups.mutex);
  lookups.slowed->ended = true;
  lookups.changed.notify_all();
  lookups.changed.wait(lock, [&] { return lookups.underWay == 0; });
  lookups.slowed.reset();
}

int SlowLookup::Begun() const {
  Lookups& lookups = Shared();
  const std::scoped_lock lock(lookups.mutex);
  return lookups.begun;
}

}  // namespace idle

// Stands in for the C library's in the whole process, which the dynamic linker lets a program do.
extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints,
                           addrinfo** found) noexcept {
  if (idle::AwaitedSlowly(host)) return EAI_AGAIN;
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static const auto kSystems = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return kSystems(host, service, hints, found);
}
