#include "ui/features/dungeons/EntryRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/Required.h"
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

}  // namespace

int BoostedCopyRate() {
  return Player().GetArtifactValue(ArtifactType::EquipBattleRate) + kBaseCopyRate;
}

int CopyRate() { return Game().EquipCopySetting_Rate ? BoostedCopyRate() : 1; }

std::int64_t RegenerateCopyTickets() {
  User& user = Player();
  const std::int64_t now = TimeHelper::ClientNowSeconds();
  if (user.CopyTicketTime == 0) user.CopyTicketTime = now;
  const int interval =
      std::max(ConfigHelper::CopyTicketCd - user.GetArtifactValue(ArtifactType::EquipTicketCd),
               ConfigHelper::CopyTicketCdMin);

  if (const std::int64_t due = (now - user.CopyTicketTime) / interval; due > 0) {
    user.CopyTicketTime += due * interval;
    std::int64_t& held = user.MagicCopyTikerCount.Data;
    const auto earned = due < kImplausibleTickets ? due : ConfigHelper::CopyTicketFirstCount;
    held += std::clamp<std::int64_t>(ConfigHelper::CopyTicketMax - held, 0, earned);
  }
  return interval - (now - user.CopyTicketTime);
}

bool PayBossFamily(int rate) {
  if (!TryPay(Cost().Material(ItemHelper::SpecialId_Boss_Ticket, rate), "没有足够的BOSS挑战卷")) {
    return false;
  }
  Player().SetAchievementProgeress(AchievementSourceType::BossFamily, rate);
  AppHelper::CopyCount += rate * kCopiesPerBossRun;
  return true;
}

const PhantomAttrConfig& PhantomBand(int phantomId, int level) {
  const auto& phantoms = PhantomConfigCategory::Instance();
  const PhantomAttrConfig* band = phantoms.GetAttrConfig(phantomId, std::max(level, 1));
  return Required(band ? band : phantoms.GetAttrConfig(phantomId, level - 1));
}

std::optional<std::string> PhantomRefusal(int phantomId) {
  const User& user = Player();
  const int level = user.PhantomRecord.contains(phantomId) ? user.PhantomRecord.at(phantomId) : 0;
  const PhantomAttrConfig& band = PhantomBand(phantomId, level);
  if (level > band.EndLevel) return "已经通关了";
  if (band.RequireId < 1) return std::nullopt;

  const double needed = static_cast<double>(level) * band.RequireValue;
  const auto attribute = static_cast<AttributeEnum>(band.RequireId);
  if (user.AttributeBonus.GetTotalAttrDouble(attribute) >= needed) return std::nullopt;
  return fmt::format("您的{0}不足{1},无法挑战", StringHelper::FormatAttrValueName(band.RequireId),
                     StringHelper::FormatAttrValueText(band.RequireId, needed));
}

}  // namespace idle::EntryRules
