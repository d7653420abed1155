#pragma once

#include "battle/ABattleRule.h"

// The three tracks of the pill realm, which all spend the player's pill time.
namespace idle {

class BattleParams;

// The first track: a field that is kept full for as long as the time lasts.
class BattleRule_Pill : public ABattleRule {
 public:
  static constexpr int MaxQuanlity = 30;  // monsters alive

  explicit BattleRule_Pill(const BattleParams& params);

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;

  int Layer;
};

// The other two: one group of monsters. Only a win costs time, and pays the track's material.
class APillTrial : public ABattleRule {
 public:
  static constexpr int MaxQuanlity = 10;  // monsters in the group

 protected:
  APillTrial(RuleType type, int track, int materialId, const BattleParams& params);

 private:
  void DoMapLogic(int roundNum, double currentRoundTime) override;
  void CheckGameResult() override { FailWithTheHero(); }
  void SendGroup();
  void BuildReward() const;

  int track_;
  int materialId_;
  int Layer;
  bool Start = false;  // the group has entered
  double MapTime = 0;  // seconds since the start
};

class BattleRule_Pill2 : public APillTrial {
 public:
  explicit BattleRule_Pill2(const BattleParams& params);
};

class BattleRule_Pill3 : public APillTrial {
 public:
  explicit BattleRule_Pill3(const BattleParams& params);
};

}  // namespace idle
