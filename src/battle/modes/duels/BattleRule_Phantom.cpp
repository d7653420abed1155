/*
 * Gives the hero a fixed number of rounds to fell one boss. Each round moves the clock, reads the
 * hero's state, brings in the boss if needed and then picks one outcome: a win goes before a
 * fallen hero, and that before the end of time.
 */
#include "battle/modes/duels/BattleRule_Phantom.h"

#include <fmt/format.h>

#include "battle/BattleParams.h"
#include "battle/PlayerManager.h"
#include "battle/modes/duels/Monster_Phantom.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

BattleRule_Phantom::BattleRule_Phantom(const BattleParams& params)
    : ABattleRule(RuleType::Phantom, params.Long("MapTime")),
      PhanId(params.Int("PhantomId")),
      Layer(ValueOr(Player().PhantomRecord, PhanId)) {}

void BattleRule_Phantom::DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) {
  --Time;
  // A hero who falls with the boss is told so, and still wins.
  const bool heroHasFallen = IsHeroDead();
  if (heroHasFallen) Say("你没有通过挑战！");
  if (!bossEntered_) SendBoss();

  // The 900th round brings the clock to 0, so the boss must be seen fallen by the 899th.
  if (BossHasFallen() && Time > 0) {
    Win();
  } else if (heroHasFallen) {
    GameOver();
  } else if (Time <= 0) {
    Say("你没有通过挑战...");
    End();
  } else if (Time % kRoundsPerSecond == 0) {
    GlobalBus().Raise(ShowPhantomInfoEvent{.Time = Time / kRoundsPerSecond});
  }
}

void BattleRule_Phantom::SendBoss() {
  RealBoss = Units().LoadMonster(
      std::make_unique<Monster_Phantom>(PhanId, Layer, true, Monster_Phantom::kWhole));
  // If the boss found no place, the flag stays false and the next round tries again, with the
  // clock still running.
  bossEntered_ = static_cast<bool>(RealBoss);
  if (bossEntered_) Say("勇士,你是要来挑战我吗?");
}

bool BattleRule_Phantom::BossHasFallen() const {
  // An empty reference counts as a fall only after the entry; without the flag, a boss that never
  // came would be a win.
  return bossEntered_ && (!RealBoss || !RealBoss->IsSurvice());
}

void BattleRule_Phantom::Win() {
  Player().PhantomRecord[PhanId] = Layer + 1;
  Say("强大的勇士,您已经通过了考验！");
  Player().EventCenter.Raise(UserAttrChangeEvent{});
  End();
}

void BattleRule_Phantom::Say(std::string_view words) const {
  Report(fmt::format("{0}：{1}", PhantomConfigCategory::Instance().Get(PhanId).Name, words));
}

}  // namespace idle
