/*
 * Connects reward code to the bag, the battle log and the drop tables. Give and Report work by
 * raising events, while the roll functions only build item lists, which a caller still has to hand
 * to Give.
 */
#include "battle/BattleRewards.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "config/tables/goods/DropTables.h"
#include "core/Numeric.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "game/GameProcessor.h"
#include "items/Item.h"
#include "items/drops/DropHelper.h"
#include "items/random/Seeds.h"
#include "profile/User.h"

namespace idle::BattleRewards {

ItemList Give(const ItemList& items) {
  ItemList kept;
  if (!items.empty()) {
    // Kept points to a local list, so a handler must fill it before Raise returns. If none does,
    // the result is empty.
    Player().EventCenter.Raise(HeroBagUpdateEvent{.ItemList = items, .Kept = &kept});
  }
  return kept;
}

void Report(RuleType type, std::string message) {
  GlobalBus().Raise(BattleMsgEvent{.Message = std::move(message), .Type = type});
}

bool IsWorthReporting(const ItemList& items) {
  return QualityConfigHelper::GetMaxColor(items) >= Player().InfoColor;
}

// Without an account the device stands in for the owner. The mask clears the sign bit: a wrapped
// sum of -1 becomes INT_MAX, and 0 becomes 1.
int DailySeed(std::int64_t wave) {
  const std::string& account = Player().Account;
  const std::int64_t owner =
      AppHelper::StableHash(account.empty() ? AppHelper::GetDeviceIdentifier() : account);
  // A seed below 1 would mean no seed at all.
  return std::max(WrapSeed(owner + TimeHelper::TodaySeed() + wave) & INT_MAX, 1);
}

ItemList RollDaily(int dropId, std::int64_t wave) {
  if (dropId <= 0) return {};
  const DropChances certain{{1, &DropConfigCategory::Instance().Get(dropId)}};
  return DropHelper::BuildDropItem(certain, DailySeed(wave));
}

ItemList RollLimited(DropLimitType type) {
  return DropLimitHelper::Build(static_cast<int>(type), 0, 1, 1, DropLimitHelper::kNoLimit, 1);
}

void MultiplyCounts(const ItemList& items, std::int64_t number) {
  if (number <= 1) return;
  // The list is const but its items are shared through pointers, so callers see the new counts. A
  // product too large is capped instead of wrapping.
  for (const ItemPtr& item : items) item->Count = SaturatingMultiply(item->Count, number);
}

}  // namespace idle::BattleRewards
