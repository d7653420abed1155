/*
 * Builds a legacy keeper from its role's row and settles what it drops. The payout spends a
 * ticket, adds a point, takes a legacy and its layer from the player's data and passes them to
 * KeepTheBetter, which changes the player's holdings and returns the words for the log.
 */
#include "battle/modes/duels/Monster_Legacy.h"

#include <fmt/format.h>

#include "battle/BattleRewards.h"
#include "config/Required.h"
#include "config/tables/modes/LegacyTables.h"
#include "core/events/PlayerEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kFewestBlows = 15;
constexpr int kPlainQuality = 1;
constexpr int kRedQuality = 6;
constexpr std::string_view kEssenceName = "传世精华";

std::string InColorOf(int quality, std::string_view text) {
  return StringHelper::Colored(QualityConfigHelper::GetQualityColor(quality), text);
}

// Returns the essence that it gives.
std::int64_t Recycle(const LegacyConfig& legacy, std::int64_t layer) {
  // A layer worth nothing gives no item, but its zero still goes into the log line.
  const std::int64_t essence = legacy.GetRecoveryNumber(layer);
  if (essence > 0) {
    BattleRewards::Give({ItemHelper::BuildMaterial(ItemHelper::SpecialId_Legacy_Stone, essence)});
  }
  return essence;
}

// Returns the end of the kill's line in the log.
std::string KeepTheBetter(const LegacyConfig& legacy, int layer) {
  User& user = Player();
  // Read before the new layer is saved over it, because the old one still has to be recycled
  // afterwards.
  const std::int64_t held = user.GetLegacyLayer(legacy.Id);
  // A tie recycles the drop. With layer 5 held, a drop of 5 turns into essence, while a drop of 6
  // is kept and the old 5 is recycled.
  if (held >= layer) {
    return fmt::format(",自动回收获得{0}个{1}", Recycle(legacy, layer),
                       InColorOf(kRedQuality, kEssenceName));
  }
  // The layer is stored before the event goes out, so that listeners already find the new one.
  user.SaveLegacyLayer(legacy.Id, layer);
  user.EventCenter.Raise(UserAttrChangeEvent{});
  std::string text = ",自动装备";
  if (held > 0) {
    text += fmt::format(",并且回收之前的获得{0}个{1}", Recycle(legacy, held),
                        InColorOf(kPlainQuality, kEssenceName));
  }
  return text;
}

}  // namespace

Monster_Legacy::Monster_Legacy(int role, int layer) : Role(role), Layer(layer) {
  using StringHelper::StringToNumber;
  const auto& row = Required(LegacyMonsterConfigCategory::Instance().GetByRole(role));
  Name = fmt::format("{0}({1}阶)", row.Name, layer);
  ModelType = MondelType::Boss;
  Level = layer;
  SetCoreStats(StringToNumber(row.HP) * layer, StringToNumber(row.Attr) * layer,
               StringToNumber(row.Def) * layer);
  AddSkills(row.SkillIdList, kStandardGear);
  AddBasicAttack(kStandardGear);
  // Has to follow the core stats, from which the full hit points come.
  Enter(MaxHP());
  PayOnDeath();
}

// A keeper of 1500 hit points loses at most 100 to one blow.
void Monster_Legacy::OnHit(DamageResult& dr) { APlayer::OnHit(Capped(dr, MaxHP() / kFewestBlows)); }

void Monster_Legacy::BuildReword() {
  User& user = Player();
  const auto& legacy = LegacyConfigCategory::Instance().Get(user.LegacyData.GetDropId(Role));
  const int layer = user.LegacyData.GetDropLayer(Role, Layer);
  // The ticket goes with the payout, not with the entry; BattleRule_Legacy has checked that one is
  // left before sending the keeper.
  --user.LegacyTikerCount.Data;
  ++user.LegacyPoint.Data;
  user.SetAchievementProgeress(AchievementSourceType::Legacy, 1);

  const std::string drop = InColorOf(kPlainQuality, fmt::format("{0}({1}阶) ", legacy.Name, layer));
  // KeepTheBetter stores and recycles while this line is being put together, so the report cannot
  // be removed without losing the reward.
  BattleRewards::Report(RuleType::Legacy,
                        fmt::format("掉落 {0} ,祝福值+1{1}", drop, KeepTheBetter(legacy, layer)));
}

}  // namespace idle
