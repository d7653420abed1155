/*
 * Steps through numbered sprites as frame time builds up, wrapping to the first after the last.
 */
#include "battle/display/EffectMiner.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Engine.h"

namespace idle {

EffectMiner::EffectMiner(Node* parent, std::string name, std::string effectPath, int frameCount)
    : Component(parent, std::move(name)),
      EffectPath(std::move(effectPath)),
      totalCount(frameCount) {}

void EffectMiner::Update() {
  if (totalCount <= 0) return;
  currentTime += static_cast<float>(Engine::Get().DeltaTime());
  // With 8 frames each lasts 0.8 / 8 = 0.1 seconds. The check for zero frames protects this
  // division and the modulo below.
  if (currentTime <= AnimaTime / static_cast<float>(totalCount)) return;
  currentTime = 0;
  img_Effect.SetSprite(fmt::format("{0}/{1}", EffectPath, currentIndex + 1));
  currentIndex = (currentIndex + 1) % totalCount;
  if (rotation > 0) img_Effect.SetRotation(rotation);
}

}  // namespace idle
