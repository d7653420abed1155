#pragma once

namespace idle {

class APlayer;

// Something that belongs to one unit: a part of its model, or a skill.
class IPlayer {
 public:
  virtual ~IPlayer() = default;

  virtual void SetParent(APlayer& unit) = 0;
};

}  // namespace idle
