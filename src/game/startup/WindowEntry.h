#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/startup/Canvas.h"

namespace idle {

// One window that start-up makes. Its node is named by the last segment of its path.
struct WindowEntry {
  UILayer layer;
  std::string path;
  // What draws it: a path under assets/qml without the extension. A dialog names its own.
  std::string view;
  // Adds the window, switched off, to its layer.
  Node& (*make)(Node& layer, std::string name) = nullptr;
};

using WindowList = std::vector<WindowEntry>;

template <class T>
WindowEntry Window(UILayer layer, std::string path, std::string view = {}) {
  return {layer, std::move(path), std::move(view), [](Node& parent, std::string name) -> Node& {
            return parent.AddInactive<T>(std::move(name));
          }};
}

// The one window that is on show during start-up.
class ILoadingWindow {
 public:
  static constexpr std::string_view kPath = "Window/Loading";

  virtual ~ILoadingWindow() = default;
  virtual void ShowProgress(double fraction) = 0;
  // What the start waits for, in the player's words; empty once it waits no more.
  virtual void ShowWait(std::string_view reason) = 0;
  virtual void ShowFailure(std::string_view reason) = 0;
};

}  // namespace idle
