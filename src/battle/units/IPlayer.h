#pragma once

namespace idle {

class APlayer;

// A part of a unit's model, which is bound to the unit when the model is made.
class IPlayer {
 public:
  virtual ~IPlayer() = default;

  virtual void SetParent(APlayer& unit) = 0;
};

}  // namespace idle
