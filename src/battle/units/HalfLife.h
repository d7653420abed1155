#pragma once

#include "battle/units/APlayer.h"
#include "battle/units/IPlayer.h"
#include "core/events/UnitEvents.h"
#include "engine/Node.h"

namespace idle {

// Counts a unit's deaths: each one makes it wait an action longer before it may rise again.
class HalfLife : public Component, public IPlayer {
 public:
  using Component::Component;

  void SetParent(APlayer& unit) override {
    SelfPlayer = &unit;
    unit.EventCenter.AddListener(this, &HalfLife::OnPlayerDeadEvent);
  }

  bool IsCanRevive() const { return DeadCount < SelfPlayer->RoundCounter - DeadRoundNum; }

 private:
  void OnPlayerDeadEvent(const PlayerDeadEvent& event) {
    ++DeadCount;
    DeadRoundNum = event.RoundNum;
  }

  int DeadCount = 0;
  int DeadRoundNum = 0;
  Ref<APlayer> SelfPlayer;
};

}  // namespace idle
