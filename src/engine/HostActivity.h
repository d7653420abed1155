#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace idle {

// An argument or a result of a call between the game and its host.
using HostValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using HostValues = std::vector<HostValue>;

// A question in the device's own style. Its handlers may be called on any thread.
struct NativeDialog {
  std::string title;
  std::string message;
  std::string confirmLabel;
  std::string cancelLabel;
  std::function<void()> onConfirm;
  std::function<void()> onCancel;
};

// The Android activity that the game runs in.
class IHostActivity {
 public:
  virtual ~IHostActivity() = default;

  // A method of the activity, or a static one of any class of the app. A failed call throws.
  virtual HostValue Call(const std::string& method, const HostValues& args) = 0;
  virtual HostValue CallStatic(const std::string& className, const std::string& method,
                               const HostValues& args) = 0;
  // Names where the host sends its messages, from any thread. Once this returns, the earlier
  // receiver is called no more; an empty one ends the messages.
  virtual void SetCallBack(std::function<void(std::string)> receiver) = 0;
  virtual void ShowDialog(NativeDialog dialog) = 0;
};

}  // namespace idle
