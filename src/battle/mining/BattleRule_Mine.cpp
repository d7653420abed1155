/*
 * Frame time only decides when to look; whether a dig is due is measured on the clock against the
 * player's MinerTime. A due dig goes through Mining::Dig, and a find is announced as an event.
 */
#include "battle/mining/BattleRule_Mine.h"

#include <fmt/format.h>

#include "battle/mining/Mining.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

void BattleRule_Mine::OnUpdate() {
  currentRoundTime += static_cast<float>(Engine::Get().DeltaTime());
  if (currentRoundTime < 1) return;
  currentRoundTime = 0;
  BuildReward();
}

void BattleRule_Mine::BuildReward() {
  User& user = Player();
  const std::int64_t now = TimeHelper::ClientNowSeconds();
  if (now - user.MinerTime < Mining::SecondsPerDig(user)) return;
  // Set before the dig, so one that finds nothing also uses up its turn.
  user.MinerTime = now;

  const std::string ores = Mining::Dig(user, 1);
  if (ores.empty()) return;
  const DateTime clock = TimeHelper::LocalNow();
  GlobalBus().Raise(MineMsgEvent{
      .Message = fmt::format("{0:02}:{1:02}挖到矿石：{2}", clock.Minute, clock.Second, ores)});
}

}  // namespace idle
