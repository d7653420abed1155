#include "support/OwnMounts.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace idle {

// A copy of the machine's mounts starts out joined to the shared ones among them: a mount on it
// would show in the machine's table too, and outlive the process, until propagation is cut.
OwnMountNamespace::OwnMountNamespace() {
  workingFolder_ = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  const int machine = open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
  if (machine < 0) {
    Refuse("the mount namespace");
    return;
  }
  if (unshare(CLONE_NEWNS) != 0) {
    Refuse("a mount namespace of its own");
    close(machine);
    return;
  }
  machineNamespace_ = machine;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) Refuse("private mounts");
}

// Joining a namespace moves the thread to its root.
OwnMountNamespace::~OwnMountNamespace() {
  if (machineNamespace_ >= 0) {
    setns(machineNamespace_, CLONE_NEWNS);
    close(machineNamespace_);
    if (workingFolder_ >= 0 && fchdir(workingFolder_) != 0) Refuse("the working folder back");
  }
  if (workingFolder_ >= 0) close(workingFolder_);
}

void OwnMountNamespace::Refuse(const char* step) {
  if (refusal_.empty()) refusal_ = fmt::format("{}: {}", step, std::strerror(errno));
}

}  // namespace idle
