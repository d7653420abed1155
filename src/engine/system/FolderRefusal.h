#pragma once

#include <string>
#include <system_error>

namespace idle {

// Why this run cannot have its data folder, as the claim on the folder found it. The loading screen
// says it in the player's language; the log keeps Describe.
struct FolderRefusal {
  enum class Cause {
    // The folder cannot be made, or nothing can be written in it.
    Unwritable,
    // The folder holds a lock that names no run of the game and cannot be removed.
    StuckLock,
    // The folder holds the lock of a run on another computer.
    LockOfAnotherComputer,
    // A run of the game on this computer holds the folder.
    HeldHere,
  };

  Cause cause = Cause::Unwritable;
  // The folder when it is unwritable or held here, else its lock.
  std::string path;
  // What the system said; empty when it said nothing.
  std::error_code reason;
  // The computer that the lock names.
  std::string host;

  // In English, with the system's reason, for the log.
  std::string Describe() const;
};

}  // namespace idle
