/*
 * Sends five shrinking layers of monsters at a hero that the rule loads itself, then pays the
 * map's reward. MapTime measures the wait and CurrentLayer names the next layer; SendLayer moves
 * both on. Once the last layer is in, the clock stands still and an empty field means victory.
 */
#include "battle/modes/waves/BattleRule_Myth.h"

#include "battle/BattleParams.h"
#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "battle/modes/waves/Monster_Myth.h"
#include "battle/units/HeroMyth.h"
#include "config/tables/modes/MythTables.h"
#include "core/Lists.h"
#include "core/events/BagEvents.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr double kShortestWait = 1;

}  // namespace

BattleRule_Myth::BattleRule_Myth(const BattleParams& params)
    : ABattleRule(RuleType::Myth, kExitKey), MapId(params.Int("MapId")) {
  Units().LoadHero(std::make_unique<HeroMyth>());
}

void BattleRule_Myth::DoMapLogic(int /*roundNum*/, double currentRoundTime) {
  const bool layersToCome = CurrentLayer <= std::ssize(LayerCount);
  if (layersToCome) MapTime += currentRoundTime;
  GlobalBus().Raise(
      ShowMythInfoEvent{.Layer = CurrentLayer, .Time = static_cast<int>(MaxTime - MapTime)});

  const bool fieldIsEmpty = EnemiesAlive() == 0;
  if (layersToCome) {
    // A cleared field brings the next layer after 1 second, an occupied one after 20: if layer 1
    // is dead by second 12, layer 2 enters in that round.
    if (MapTime >= (fieldIsEmpty ? kShortestWait : MaxTime)) SendLayer();
  } else if (fieldIsEmpty) {
    Win();
  }
}

void BattleRule_Myth::SendLayer() {
  // CurrentLayer starts at 1, so layer 2 reads entry 1, which is 8 monsters.
  for (int left = LayerCount.at(CurrentLayer - 1); left > 0; --left) {
    Units().LoadMonster(std::make_unique<Monster_Myth>(MapId, CurrentLayer));
  }
  ++CurrentLayer;
  MapTime = 0;
}

void BattleRule_Myth::Win() {
  End();
  Report("挑战通关！");
  Player().MythData.SetOver(MapId);
  BuildReward(MapId);
}

ItemList BattleRule_Myth::RewardOf(const MythConfig& map) {
  ItemList items;
  // The three lists are read in step, and a type or quantity list shorter than the ids throws from
  // at().
  for (std::size_t i = 0; i < map.ItemIdList.size(); ++i) {
    Append(items, ItemHelper::BuildItems(static_cast<ItemType>(map.ItemType.at(i)),
                                         map.ItemIdList[i], 1, map.ItemQuantity.at(i)));
  }
  return items;
}

void BattleRule_Myth::BuildReward(int mapId) {
  const MythConfig& row = MythConfigCategory::Instance().Get(mapId);
  const ItemList items = RewardOf(row);
  BattleRewards::Give(items);
  GlobalBus().Raise(
      ShowDropEvent{.Items = items, .Message = "神话之路" + row.MapName + "通关奖励"});
}

}  // namespace idle
