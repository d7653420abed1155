#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace idle {

// A list of handlers called in the order they were added. A handler must not outlive what it
// captures, so use it from a child to its owner; between strangers, use the event bus.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }

  void operator()(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& handler : snapshot) handler(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace idle
