#pragma once

#include <string>

#include "engine/HostActivity.h"

namespace idle {

// Calls methods of the Android host by name. Without such a host, after a failure, and for a
// result of another type, the result is the type's empty value.
class jsb {
 public:
  static const jsb& reflection();

  template <class Result>
  Result callMethod(const std::string& methodName, const HostValues& args = {}) const {
    return As<Result>(CallActivity(methodName, args));
  }

  // The class is named with "/" or "." between its packages. A failure is logged.
  template <class Result = std::monostate>
  Result callStaticMethod(std::string className, const std::string& methodName,
                          const HostValues& args = {}) const {
    return As<Result>(CallClass(std::move(className), methodName, args));
  }

 private:
  template <class Result>
  static Result As(const HostValue& value) {
    const auto* result = std::get_if<Result>(&value);
    return result ? *result : Result{};
  }

  static HostValue CallActivity(const std::string& methodName, const HostValues& args);
  static HostValue CallClass(std::string className, const std::string& methodName,
                             const HostValues& args);
};

}  // namespace idle
