/*
 * Holds the rules for entering dungeons: how tickets grow back with time, what a boss run costs
 * and books, and when a phantom fight is refused. Both ticket functions advance a stored clock,
 * add what is due up to a cap, and return the seconds until the next ticket. They change the
 * player's data, so calling them is itself the grant.
 */
#include "ui/features/dungeons/EntryRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/modes/duels/Monster_Phantom.h"
#include "config/ConfigHelper.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/AppHelper.h"
#include "core/TimeHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle::EntryRules {
namespace {

constexpr int kBaseCopyRate = 5;
constexpr int kCopiesPerBossRun = 10;
// A gap of this many tickets is taken for a tampered clock, and pays only the starting number.
constexpr std::int64_t kImplausibleTickets = 3000;

struct DueTickets {
  std::int64_t count;
  std::int64_t secondsToNext;
};

// Moves the time of the last grant on by the whole intervals that have passed since.
DueTickets AdvanceTicketClock(std::int64_t& lastGrant, std::int64_t interval) {
  const std::int64_t now = TimeHelper::ClientNowSeconds();
  // Zero means that the clock has never run. It starts now, so nothing is due and the first wait
  // is a full interval.
  if (lastGrant == 0) lastGrant = now;
  // A clock that was set back gives a negative gap, which counts as nothing due and leaves the
  // last grant where it was.
  const std::int64_t due = std::max<std::int64_t>((now - lastGrant) / interval, 0);
  // Adding whole intervals instead of storing the present time keeps the started one. With an
  // interval of 100, a last grant at 1000 and now at 1250, 2 are due, the grant moves to 1200 and
  // 50 seconds remain.
  lastGrant += due * interval;
  return {due, lastGrant + interval - now};
}

// Tickets that are already above the cap are kept.
void TopUp(MagicData& held, std::int64_t earned, std::int64_t cap) {
  // With a cap of 100, holding 95 and earning 10 adds 5, while holding 120 adds 0. The earned
  // number must not be negative, as clamp needs its lower bound to be no greater than its upper
  // one.
  held.Data += std::clamp<std::int64_t>(cap - held.Data, 0, earned);
}

}  // namespace

int BoostedCopyRate() {
  return Player().GetArtifactValue(ArtifactType::EquipBattleRate) + kBaseCopyRate;
}

int CopyRate() { return Game().EquipCopySetting_Rate ? BoostedCopyRate() : 1; }

std::int64_t RegenerateCopyTickets() {
  User& user = Player();
  // The artifact shortens the interval, but not below the minimum.
  const int interval =
      std::max(ConfigHelper::CopyTicketCd - user.GetArtifactValue(ArtifactType::EquipTicketCd),
               ConfigHelper::CopyTicketCdMin);
  const auto [due, wait] = AdvanceTicketClock(user.CopyTicketTime, interval);
  // The clock has already moved over the whole gap, so the reduced grant is not followed by the
  // rest on the next call.
  const auto earned = due < kImplausibleTickets ? due : ConfigHelper::CopyTicketFirstCount;
  TopUp(user.MagicCopyTikerCount, earned, ConfigHelper::CopyTicketMax);
  return wait;
}

std::int64_t RegenerateLegacyTickets() {
  User& user = Player();
  const auto [due, wait] = AdvanceTicketClock(user.LegacyTicketTime, ConfigHelper::LegacyTicketCd);
  TopUp(user.LegacyTikerCount, due, ConfigHelper::LegacyTiketMax);
  return wait;
}

// Nothing is booked unless the tickets are paid. A rate of 3 takes 3 tickets, adds 3 to the
// achievement progress and 30 to CopyCount.
bool PayBossFamily(int rate) {
  if (!TryPay(Cost().Material(ItemHelper::SpecialId_Boss_Ticket, rate), "没有足够的BOSS挑战卷")) {
    return false;
  }
  Player().SetAchievementProgeress(AchievementSourceType::BossFamily, rate);
  AppHelper::CopyCount += rate * kCopiesPerBossRun;
  return true;
}

// An empty result means that the fight is allowed; otherwise the text gives the reason for the
// player.
std::optional<std::string> PhantomRefusal(int phantomId) {
  const User& user = Player();
  const int level = ValueOr(user.PhantomRecord, phantomId);
  const PhantomAttrConfig& band = Monster_Phantom::BandOf(phantomId, level);
  if (level > band.EndLevel) return "已经通关了";
  if (band.RequireId < 1) return std::nullopt;

  // The demand grows with the level: at level 50 a RequireValue of 200 asks for 10000. The cast
  // comes first so that the product is formed as a double.
  const double needed = static_cast<double>(level) * band.RequireValue;
  const auto attribute = static_cast<AttributeEnum>(band.RequireId);
  if (user.AttributeBonus.GetTotalAttrDouble(attribute) >= needed) return std::nullopt;
  return fmt::format("您的{0}不足{1},无法挑战", StringHelper::FormatAttrValueName(band.RequireId),
                     StringHelper::FormatAttrValueText(band.RequireId, needed));
}

}  // namespace idle::EntryRules
