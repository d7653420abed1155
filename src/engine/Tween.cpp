/*
 * Drives a value from 0 to 1 by elapsed game time, one step a frame, and builds movement on it.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace idle {

Routine Tween(Ref<Node> node, double seconds, Ease ease, std::function<void(Node&, double)> apply) {
  const double start = Engine::Get().Time();
  for (double progress = 0; progress < 1;) {
    co_await NextFrame();
    if (!node) co_return;
    // Capped at 1, which also ends the loop: 1.2 seconds into a 1 second tween gives 1, and easing
    // keeps it.
    progress = seconds > 0 ? std::min(1.0, (Engine::Get().Time() - start) / seconds) : 1.0;
    apply(*node, ease == Ease::OutQuad ? progress * (2 - progress) : progress);
  }
}

Routine MoveTo(Ref<Node> node, Vector2 position, double seconds, Ease ease) {
  // Read when MoveTo is called, not when the tween starts, and before `node` is moved from.
  const Vector2 from = node->GetPlacement().position;
  return Tween(std::move(node), seconds, ease, [from, position](Node& moved, double t) {
    moved.SetPosition({std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t)});
  });
}

}  // namespace idle
