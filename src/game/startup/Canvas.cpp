#include "game/startup/Canvas.h"

#include <fmt/format.h>

#include "core/Log.h"
#include "engine/Engine.h"

namespace idle {

void ScreenSizeSetting::Start() {
  const auto [width, height] = Engine::Get().Host().ScreenPixels();
  // The canvas is half as wide as it is high.
  const bool matchHeight = 2 * width >= height;
  match_ = matchHeight ? 1 : 0;
  Log::Debug(fmt::format("WIDTH:{0} HEIGHT:{1} {2}", width, height,
                         matchHeight ? "高度适配" : "宽度适配"));
}

Canvas::Canvas(Node* parent, std::string name) : Node(parent, std::move(name)) {
  // Its windows lie above the dialogs of the others.
  top_.SetTopLayer(true);
}

Canvas& Canvas::Get() {
  Node& root = Engine::Get().Root();
  Node* canvas = root.Find("Canvas");
  return canvas ? dynamic_cast<Canvas&>(*canvas) : root.Add<Canvas>("Canvas");
}

Node& Canvas::Layer(UILayer layer) {
  if (layer == UILayer::Top) return top_;
  return layer == UILayer::Center ? center_ : bottom_;
}

}  // namespace idle
