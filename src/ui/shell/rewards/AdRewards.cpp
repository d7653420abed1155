/*
 * Works out what one claim is worth without paying it: the function reads the player's attributes,
 * artifacts and map, and returns amounts and items for the caller to hand over. `AdReward::Of`
 * picks one of four calculations by kind. In each the rate scales the base amount and an artifact
 * can raise the result, while a full claim adds either a factor or a fixed number.
 */
#include "ui/shell/rewards/AdRewards.h"

#include <cmath>

#include "config/ConfigHelper.h"
#include "core/Numeric.h"
#include "items/ItemHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr double kIncomeSeconds = 2160;
constexpr double kRealFactor = 1.2;
constexpr double kStonesPerUnit = 600;

// A count that grows with the rate, and by a fixed bonus for a full claim.
struct Tickets {
  std::int64_t base;
  std::int64_t realBonus;

  // The artifact's bonus is multiplied by the rate, the bonus of a full claim is not. Copy tickets
  // at rate 2 with an artifact bonus of 1 give 2 * (8 + 1) = 18, and 18 + 60 = 78 for a full
  // claim.
  std::int64_t Count(int rate, int artifactBonus, bool real) const {
    return rate * (base + artifactBonus) + (real ? realBonus : 0);
  }
};
constexpr Tickets kLevelStones{.base = 5, .realBonus = 10};
constexpr Tickets kBossTickets{.base = 4, .realBonus = 6};
constexpr Tickets kCopyTickets{.base = 8, .realBonus = 60};
constexpr std::int64_t kLegacyTicketsPerBonus = 2;

// Only the raised amount is cut to a whole number; the other is returned as it came.
double RaisedIf(bool real, double amount) {
  return real ? std::trunc(amount * kRealFactor) : amount;
}

AdReward RewardExpAndGold(User& user, int rate, bool real) {
  const int percent = user.GetArtifactValue(ArtifactType::ExpGoldAd);
  const auto income = [&](AttributeEnum perSecond) {
    // The income per second is cut to a whole number before it is multiplied. At rate 2 with 10.7
    // per second, the base is 2 * 2160 * 10 = 43200, and a bonus of 50 percent adds 432 * 50 =
    // 21600, which makes 64800.
    const double base =
        rate * kIncomeSeconds * std::trunc(user.AttributeBonus.GetTotalAttrDouble(perSecond));
    return RaisedIf(real, base + std::trunc(base / 100) * percent);
  };
  // The stones take the percentage by integer division: 150 adds one stone per rate, and anything
  // from 0 to 99 adds none.
  return {
      .Exp = income(AttributeEnum::SecondExp),
      .Gold = income(AttributeEnum::SecondGold),
      .Items = {ItemHelper::BuildItem(ItemType::Material_Usable, ItemHelper::SpecialId_Level_Stone,
                                      1, kLevelStones.Count(rate, percent / 100, real))}};
}

AdReward RewardBossTicket(User& user, int rate, bool real) {
  const auto count =
      kBossTickets.Count(rate, user.GetArtifactValue(ArtifactType::BossTicketAd), real);
  return {.Items = {ItemHelper::BuildMaterial(ItemHelper::SpecialId_Boss_Ticket, count)}};
}

AdReward RewardCopyTicket(User& user, int rate, bool real) {
  const auto count =
      kCopyTickets.Count(rate, user.GetArtifactValue(ArtifactType::EquipTicketAd), real);
  return {.Items = {ItemHelper::BuildItem(ItemType::Ticket, ItemHelper::SpecialId_Copy_Ticket, 1,
                                          count)}};
}

AdReward RewardStone(User& user, int rate, bool real) {
  // Counts the maps reached including the current one, so the first map gives 1.
  const std::int64_t maps = user.MapId - ConfigHelper::MapStartId + 1;
  std::int64_t unitsPerMap = maps / 2 + 1;
  // Integer arithmetic drops fractions. On the fifth map the units are 5 / 2 + 1 = 3, and 50
  // percent adds 150 / 100 = 1. At rate 2 that pays 600 * 2 * 5 * 4 = 24000 stones before the
  // factor of a full claim.
  unitsPerMap += unitsPerMap * user.GetArtifactValue(ArtifactType::EquipStoneAd) / 100;
  const double stones =
      RaisedIf(real, kStonesPerUnit * static_cast<double>(rate * maps * unitsPerMap));

  AdReward reward{.Items = {ItemHelper::BuildRefineStone(Saturate<std::int64_t>(stones))}};
  // These tickets come from the artifact alone, whatever the rate: a bonus of 3 adds 6.
  if (const int bonus = user.GetArtifactValue(ArtifactType::LegacyTicketAd); bonus > 0) {
    reward.Items.push_back(ItemHelper::BuildItem(
        ItemType::Ticket, ItemHelper::SpecialId_Legacy_Ticket, 1, kLegacyTicketsPerBonus * bonus));
  }
  return reward;
}

}  // namespace

AdReward AdReward::Of(User& user, ADTypeEnum type, int rate, bool real) {
  // The kinds do not all pay what they are called: GoldCount pays experience as well as gold, and
  // ExpCount pays boss tickets. ErrorCount only counts failures, so it yields the empty reward.
  switch (type) {
    case ADTypeEnum::GoldCount:
      return RewardExpAndGold(user, rate, real);
    case ADTypeEnum::ExpCount:
      return RewardBossTicket(user, rate, real);
    case ADTypeEnum::CopyTicketCount:
      return RewardCopyTicket(user, rate, real);
    case ADTypeEnum::StoneCount:
      return RewardStone(user, rate, real);
    case ADTypeEnum::ErrorCount:
      break;
  }
  return {};
}

}  // namespace idle
