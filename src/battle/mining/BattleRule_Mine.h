#pragma once

namespace idle {

// Mining, which runs beside whichever mode is fought. It keeps no rounds and never ends.
class BattleRule_Mine {
 public:
  // Looks once a second whether a dig is due. Digs that were missed are not made up for.
  void OnUpdate();

 private:
  static void BuildReward();

  float currentRoundTime = 0;  // seconds since the last look
};

}  // namespace idle
