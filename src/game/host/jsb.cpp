/*
 * Forwards calls by name to the host's activity. Without an activity, or after a standard
 * exception, which is logged, both functions return an empty HostValue, and the templates in the
 * header turn that into the caller's default.
 */
#include "game/host/jsb.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Engine.h"

namespace idle {

const jsb& jsb::reflection() {
  static const jsb instance;
  return instance;
}

HostValue jsb::CallActivity(const std::string& methodName, const HostValues& args) {
  IHostActivity* activity = Engine::Get().Host().Activity();
  try {
    if (activity) return activity->Call(methodName, args);
  } catch (const std::exception& failure) {
    Log::Warning(failure.what());
  }
  return {};
}

HostValue jsb::CallClass(std::string className, const std::string& methodName,
                         const HostValues& args) {
  IHostActivity* activity = Engine::Get().Host().Activity();
  // A name such as "java/util/List" reaches the host as "java.util.List".
  std::ranges::replace(className, '/', '.');
  try {
    if (activity) return activity->CallStatic(className, methodName, args);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
  return {};
}

}  // namespace idle
