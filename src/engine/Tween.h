#pragma once

#include <functional>

#include "engine/Node.h"

// Tweens are routines: start one to let it run beside others, await one to make a sequence.
// Each ends early when its node is gone.
//
//   co_await MoveTo(toast, {0, 150}, 1.0);
//   co_await WaitSeconds(0.5);
//   toast->Destroy();
namespace idle {

enum class Ease { Linear, OutQuad };

// Calls `apply` once a frame with the eased progress, the last time with exactly 1.
Routine Tween(Ref<Node> node, double seconds, Ease ease, std::function<void(Node&, double)> apply);

Routine MoveTo(Ref<Node> node, Vector2 position, double seconds, Ease ease = Ease::OutQuad);

}  // namespace idle
