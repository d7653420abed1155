// The player's profile as the online service takes it.

#include "config/ConfigHelper.h"
#include "core/Numeric.h"
#include "core/TimeHelper.h"
#include "core/json/JsonWriter.h"
#include "core/text/StringHelper.h"
#include "game/online/NetworkHelper.h"
#include "items/ItemHelper.h"
#include "profile/User.h"

namespace idle::NetworkHelper {
namespace {

constexpr int kMetalArtifactId = 30;
constexpr std::int64_t kTalentExpUnit = 10'000;

std::string LevelSum(const Ledger& ledger) { return std::to_string(TotalLevel(ledger)); }

std::string GemLevelSum(const User& user) {
  std::int64_t sum = 0;
  for (const auto& [part, gems] : user.StoneData) sum = SaturatingAdd(sum, gems.GetTotalLevel());
  return std::to_string(sum);
}

}  // namespace

std::string BuildUpdateParam(User& user) {
  const auto progress = [&](AchievementSourceType source) {
    return std::to_string(user.GetAchievementProgeress(source));
  };
  const auto tickets = [&](int itemId, std::int64_t stored) {
    return std::to_string(SaturatingAdd(user.GetMaterialCount(itemId), stored));
  };
  OrderedMap<std::string, std::string> profile{
      {"account", user.Account},
      {"name", user.Name},
      {"power", user.AttributeBonus.GetPowerText()},
      {"gold", StringHelper::FormatNumber(user.MagicGold.Data)},
      {"level", std::to_string(user.MagicLevel.Data)},
      {"cycle", std::to_string(user.Cycle.Data)},
      {"ring", LevelSum(user.SoulRingData)},
      {"bone", LevelSum(user.SoulBoneData)},
      {"metal", LevelSum(user.MetalData)},
      {"strong", LevelSum(user.MagicEquipStrength)},
      {"refine", LevelSum(user.MagicEquipRefine)},
      {"artifact", LevelSum(user.ArtifactData)},
      {"relic", LevelSum(user.RelicData)},
      {"swing", std::to_string(user.WingData.Data)},
      {"pill", std::to_string(user.PillData.Data)},
      {"babel", std::to_string(user.BabelData.Data)},
      {"advert1", progress(AchievementSourceType::RealAdvert)},
      {"advert2", progress(AchievementSourceType::Advert)},
      {"boss", progress(AchievementSourceType::BossFamily)},
      {"equip", progress(AchievementSourceType::EquipCopy)},
      {"legacy", progress(AchievementSourceType::Legacy)},
      {"infinite", progress(AchievementSourceType::Infinite)},
      {"bossTicket", tickets(ItemHelper::SpecialId_Boss_Ticket, 0)},
      {"copyTicket", tickets(ItemHelper::SpecialId_Copy_Ticket, user.MagicCopyTikerCount.Data)},
      {"legacyTicket", tickets(ItemHelper::SpecialId_Legacy_Ticket, user.LegacyTikerCount.Data)},
      {"stone", GemLevelSum(user)},
      {"talent", std::to_string(user.TalentExp.Data / kTalentExpUnit)},
      {"artifactMetal", std::to_string(user.GetArtifactLevel(kMetalArtifactId))},
      {"channel", std::to_string(ConfigHelper::Channel)},
  };
  if (user.First_Create_Time > 0) {
    profile["accountTime"] = TimeHelper::SecondsToDate(user.First_Create_Time).DateText();
  }
  return json::Serialize(profile);
}

}  // namespace idle::NetworkHelper
