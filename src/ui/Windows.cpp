#include "ui/Windows.h"

#include "ui/shell/Loading.h"

namespace idle {

// Within a layer, a later window lies over an earlier one.
WindowList AllWindows() {
  using enum UILayer;
  return {
      Window<Loading>(Top, "Window/Loading", "shell/Loading"),
  };
}

}  // namespace idle
