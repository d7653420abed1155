#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Widgets.h"

namespace idle {

// A looping animation for the mining screen. Its frames are the pictures "1", "2" ... of a folder.
class EffectMiner : public Component {
 public:
  EffectMiner(Node* parent, std::string name, std::string effectPath, int frameCount);

  Image img_Effect{this, "img_Effect"};
  std::string EffectPath;
  float AnimaTime = 0.8F;  // seconds for one pass over the frames
  float rotation = 0;      // degrees; only a positive one is applied

 private:
  void Update() override;

  int totalCount;
  int currentIndex = 0;
  float currentTime = 0;
};

}  // namespace idle
