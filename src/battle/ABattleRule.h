#pragma once

#include <cstdint>
#include <string>

#include "core/IBattleLife.h"
#include "core/enums/BattleEnums.h"
#include "engine/Ref.h"

namespace idle {

// The rule of one battle mode: it sends the enemies, decides the outcome and pays the mode's
// rewards. It runs in rounds of a fifth of a second, and only while the game is not marked over.
//
// A mode ends at most once. After End, neither DoMapLogic nor CheckGameResult is called again, so a
// hero who falls during the exit countdown does not undo a win.
class ABattleRule : public Tracked, public IBattleLife {
 public:
  static constexpr float roundTime = 0.2F;
  static constexpr int kRoundsPerSecond = 5;

  ABattleRule(const ABattleRule&) = delete;
  ABattleRule& operator=(const ABattleRule&) = delete;

  int Order() const override { return WiringOrder::kDungeonScreen; }
  void OnBattleStart() override {}

  RuleType ruleType() const { return type_; }
  // Whether the constructor has placed a hero, so that the controller must not.
  virtual bool PlacesHero() const { return false; }
  bool HasEnded() const { return Over; }

  // Called every frame. A long frame makes one longer round; the time beyond it is lost.
  virtual void OnUpdate();

 protected:
  // The mode's screen leaves only for the `exitKey` that it expects: the "MapTime" that it passed,
  // or its mode's constant.
  explicit ABattleRule(RuleType type, std::int64_t exitKey = 0) : type_(type), exitKey_(exitKey) {}

  // The mode's part of every round, with the round's number and its length in seconds.
  virtual void DoMapLogic(int roundNum, double currentRoundTime) = 0;
  // Every fifth round. This form answers a dead hero with LoseHero.
  virtual void CheckGameResult();

  // Starts the exit countdown. The idle income and the ground skills go on meanwhile.
  void End();
  // As End, but marks the game over as well.
  void GameOver();
  // Marks the game over. By the mode, the controller then revives the hero or leaves.
  void LoseHero();
  // The result check of a mode that gives one life: a dead hero is told so and leaves.
  void FailWithTheHero();

  static bool IsHeroDead();
  static int EnemiesAlive();
  // A line in this mode's battle log.
  void Report(std::string message) const;

 private:
  static void DoMapCellLogic();

  RuleType type_;
  std::int64_t exitKey_;
  bool Over = false;
  int roundNum_ = 0;
  float currentRoundTime_ = 0;
};

}  // namespace idle
