#pragma once

#include <cstdint>

#include "core/enums/BattleEnums.h"
#include "engine/Routine.h"

namespace idle {

class GameProcessor;

// What follows the end of a fight: the hero revives, or the mode is left and perhaps restarted.
// At most one countdown of each kind runs; a new one takes the older one's place.
class BattleCountdowns {
 public:
  explicit BattleCountdowns(GameProcessor& game) : game_(game) {}

  void StartRevival();
  void StopRevival() const { revival_.Stop(); }

  void StartExit(RuleType ruleType, std::int64_t time);
  void StopExit() const { exit_.Stop(); }

  // Asks in the confirmation dialog, and restarts unless the player cancels in time.
  void OfferRestart(RuleType ruleType);

 private:
  Routine AutoResurrection();
  Routine AutoExitMap(RuleType ruleType, std::int64_t time);
  Routine CountDownToRestart(RuleType ruleType);

  bool WantsRestart(RuleType ruleType) const;
  void Replace(RoutineHandle& running, Routine countdown);

  GameProcessor& game_;
  RoutineHandle revival_;
  RoutineHandle exit_;
  RoutineHandle restart_;
};

}  // namespace idle
