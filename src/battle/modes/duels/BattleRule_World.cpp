/*
 * Sets the lord of one layer on the field and waits until no enemy is alive, then settles the win
 * in one round. The player's old best decides how many layers are cleared, the record rises if
 * this layer beats it, and each cleared layer reports and pays its own drop.
 */
#include "battle/modes/duels/BattleRule_World.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleParams.h"
#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "battle/modes/duels/Monster_World.h"
#include "config/tables/modes/WorldTables.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/ItemHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kBestLayerRecords = 100;  // plus the world's id
constexpr int kLayersPerSkip = 5;
constexpr int kBestLayersPerExtraSkip = 400;

int LayersCleared(int layer, int best) {
  // With a best of 850 the limit is (2 + 1) * 5 = 15 layers: a win at 800 clears 800 to 814, one
  // at 845 clears 845 to 849. The best layer itself is not skipped over, and has to be fought.
  if (layer >= best) return 1;
  return std::min(best - layer, (best / kBestLayersPerExtraSkip + 1) * kLayersPerSkip);
}

}  // namespace

BattleRule_World::BattleRule_World(const BattleParams& params)
    : ABattleRule(RuleType::World, kExitKey),
      MapId(params.Int("MapId")),
      Layer(params.Int("Layer")),
      Config(WorldConfigCategory::Instance().Get(MapId)) {
  Units().LoadMonster(std::make_unique<Monster_World>(MapId, Layer, Monster_World::kLord));
}

void BattleRule_World::DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) {
  if (EnemiesAlive() > 0) return;
  End();

  User& user = Player();
  const int best = user.GetRecordData(kBestLayerRecords + MapId);
  const int cleared = LayersCleared(Layer, best);
  if (best < Layer) user.SaveRecordData(kBestLayerRecords + MapId, Layer);
  for (int layer = Layer; layer < Layer + cleared; ++layer) BuildReward(MapId, layer);
  user.WorldData.SetOver(MapId, cleared);
}

void BattleRule_World::BuildReward(int mapId, int layer) const {
  const int itemId = Player().WorldData.GetDropId(mapId, layer);
  ItemList items;
  // Without a drop id the list stays empty, and the layer is still reported.
  if (itemId > 0) items = ItemHelper::BuildItems(ItemType::Material, itemId, 1, 1);
  const std::string prefix = fmt::format("{0}{1}轮奖励:", Config.MapName, layer);
  Report(BattleMsgHelper::BuildRewardMessage(prefix, 0, 0, items));
  BattleRewards::Give(items);
}

}  // namespace idle
