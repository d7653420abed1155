/*
 * Picks the sentence by cause; only the unwritable folder and the stuck lock add the system's
 * reason.
 */
#include "engine/system/FolderRefusal.h"

namespace idle {
namespace {

// A zero code tests false, so an empty reason drops the colon too.
std::string Because(std::error_code reason) { return reason ? ": " + reason.message() : ""; }

}  // namespace

std::string FolderRefusal::Describe() const {
  switch (cause) {
    case Cause::Unwritable:
      return "cannot write to " + path + Because(reason);
    case Cause::StuckLock:
      return path + " cannot be read or removed" + Because(reason) + ": remove it and start again";
    case Cause::LockOfAnotherComputer:
      return path + " says that the game runs on " + host + ". If it does not run there, remove " +
             path + " and start again";
    case Cause::HeldHere:
      return "the game is already running on " + path;
  }
  // Reached only when cause holds none of the enumerators.
  return path;
}

}  // namespace idle
