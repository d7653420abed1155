/*
 * Turns the death of a map monster or boss into drops, experience and gold for the player. Pay
 * builds a Kill, which gathers the factors of the victim's quality, the model and the player's
 * bonuses, and rolls the drops from them. It then adds the extra copies and refined shards, lets
 * the recycling rules act on the whole list, and only after that credits experience and gold and
 * hands over the items.
 */
#include "battle/monsters/KillReward.h"

#include <algorithm>
#include <iterator>

#include "battle/BattleRewards.h"
#include "battle/units/APlayer.h"
#include "config/ConfigHelper.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/goods/DropTables.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/ItemHelper.h"
#include "items/drops/DropHelper.h"
#include "items/drops/DropLimitHelper.h"
#include "items/random/MathHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr double kBossPityShare = 0.5;
constexpr int kMapsPerBossShard = 10;
constexpr int kBossShardFactor = 2;
constexpr int kNewcomerExpRate = 2;

// One kill, with the player's bonuses of the moment.
struct Kill {
  // Pay supplies only the first two members. The others are initialised in the order of
  // declaration, so qualityRate must stay below user and quality, which it reads.
  const KillReward& reward;
  const APlayer& victim;
  User& user = Player();
  const QualityConfig& quality = QualityConfigCategory::Instance().Get(victim.Quality);
  int qualityRate = Saturate<int>(std::int64_t{quality.QualityRate} * user.GetRealQualityRate());
  // A boss's equipment is rolled as in the boss family, wherever it is fought.
  RuleType rollsAs = reward.IsBoss ? RuleType::BossFamily : RuleType::Normal;

  double ModelRate(double MonsterModelConfig::*rate) const {
    // A kill without a model counts as rate 1, so the formulas need no separate case for it.
    return reward.Model != nullptr ? reward.Model->*rate : 1;
  }

  double Whole(AttributeEnum type) const {
    return static_cast<double>(user.AttributeBonus.GetTotalAttr(type));
  }

  double Raised(std::int64_t base, AttributeEnum increase) const {
    // The increase is a percentage on top of 100. A base of 200 with an increase of 50 and a
    // RewardRate of 2 gives 2 * 150 * 200 / 100 = 600.
    return ModelRate(&MonsterModelConfig::RewardRate) * (Whole(increase) + 100) *
           static_cast<double>(base) / 100;
  }

  int ShardBonus() const {
    return user.SoulRingNumber + user.GetArtifactValue(ArtifactType::SoulStone);
  }

  int RefinedShards() const {
    const double percent = Whole(AttributeEnum::SoulPercent);
    if (percent < 1) return 0;
    // With a DropRate of 1, 50 percent and a bonus of 4, this is 1 * 50 * 4 / 100 = 2 shards.
    return Saturate<int>(ModelRate(&MonsterModelConfig::DropRate) * percent * ShardBonus() / 100);
  }

  ItemPtr BossShards() const {
    // Integer division adds one step per ten full maps. A home map 25 past the start gives 2; with
    // a ShardBonus of 3 the boss leaves 2 * (3 + 2 + 1) = 12 shards.
    const int mapBonus = (reward.HomeMapId - ConfigHelper::MapStartId) / kMapsPerBossShard;
    return ItemHelper::BuildSoulRingShard(std::int64_t{kBossShardFactor} *
                                          (ShardBonus() + mapBonus + 1));
  }

  ItemList RollDrops() const {
    const double rateRise = user.GetRealDropRate();
    const double modelRise = ModelRate(&MonsterModelConfig::DropRate) * quality.DropRate;
    // For a boss, the count factor of the limited drops is halved.
    const double countRise = ModelRate(&MonsterModelConfig::CountRate) * quality.CountRate *
                             (reward.IsBoss ? kBossPityShare : 1);
    // A DropFinal of 100 doubles the factor and 0 leaves it at 1. It goes to the limited drops and
    // to BuildJieRi, but not to the ordinary roll below.
    const double dropFinal =
        (user.AttributeBonus.GetBaseAttr(AttributeEnum::DropFinal) + 100) / 100;

    ItemList drops;
    for (const DropLimitType type : {DropLimitType::Normal, DropLimitType::Map}) {
      Append(drops,
             DropLimitHelper::Build(static_cast<int>(type), reward.MapId, rateRise, modelRise,
                                    DropLimitHelper::kNoLimit, countRise, dropFinal));
    }
    if (victim.RuleType == RuleType::BossFamily || victim.RuleType == RuleType::EquipCopy) {
      Append(drops, DropLimitHelper::BuildJieRi(modelRise * dropFinal));
    }
    const auto chances =
        DropConfigCategory::Instance().GetByMapLevel(reward.HomeMapId, rateRise * modelRise);
    Append(drops, DropHelper::BuildDropItem(chances, qualityRate, rollsAs, 0));
    // These shards are already in the list when Pay makes burst copies, unlike the refined ones,
    // which Pay adds afterwards.
    if (reward.IsBoss) drops.push_back(BossShards());
    return drops;
  }

  struct Recycled {
    ItemList materials;
    double gold = 0;
    int count = 0;
  };

  // The drops that the rules take become materials among the drops.
  Recycled Recycle(ItemList& drops) const {
    std::int64_t fetched = 0;
    Recycled recycled;
    // CheckRecovery also reports through its arguments: the gold fetched and the number of items
    // taken.
    recycled.materials = user.CheckRecovery(drops, fetched, recycled.count);
    recycled.gold = static_cast<double>(fetched);
    return recycled;
  }

  // Names only the materials that the bag kept: a full tab's toast has told of the others.
  void ReportRecycled(const Recycled& recycled, const ItemList& kept) const {
    if (recycled.count == 0) return;
    ItemList received;
    std::ranges::copy_if(recycled.materials, std::back_inserter(received),
                         [&kept](const ItemPtr& material) {
                           return std::ranges::find(kept, material) != kept.end();
                         });
    BattleRewards::Report(victim.RuleType, BattleMsgHelper::BuildAutoRecoveryMessage(
                                               recycled.count, received, recycled.gold));
  }
};

}  // namespace

void KillReward::Pay(const APlayer& victim) const {
  const Kill kill{*this, victim};
  User& user = kill.user;
  ItemList drops = kill.RollDrops();
  const int burstMul =
      MathHelper::RandomBurstMul(user.AttributeBonus.GetTotalAttrDouble(AttributeEnum::BurstMul));
  const int soulRise = kill.RefinedShards();
  const double exp = kill.Raised(Exp, AttributeEnum::ExpIncrea);
  const double gold = kill.Raised(Gold, AttributeEnum::GoldIncrea);
  // Before the first cycle is completed, experience counts double; gold does not.
  const int newRate = user.Cycle.Data < 1 ? kNewcomerExpRate : 1;

  // The line is written before the copies join the drops: it multiplies by itself.
  const bool reported = BattleRewards::IsWorthReporting(drops);
  if (reported) {
    BattleRewards::Report(victim.RuleType,
                          BattleMsgHelper::BuildMonsterDeadMessage(victim, exp, gold, drops,
                                                                   burstMul, soulRise, newRate));
  }
  if (burstMul > 0) {
    // BurstMul sees the list before the refined shards join it, so those are not copied.
    Append(drops, ItemHelper::BurstMul(drops, burstMul, kill.qualityRate, kill.rollsAs));
  }
  if (soulRise > 0) drops.push_back(ItemHelper::BuildSoulRingShard(soulRise));

  // Recycling must follow the copies and precede Give, so that the rules also cover the copies and
  // the bag receives the materials instead of the items taken.
  const Kill::Recycled recycled = kill.Recycle(drops);
  const double copies = burstMul + 1.0;
  // The original kill counts as one copy. With 100 experience, 50 gold, a burstMul of 2, a newRate
  // of 2 and 30 gold from recycling, this pays 600 experience and 50 * 3 + 30 = 180 gold. Recycled
  // gold is not multiplied, because the copies were recycled themselves.
  user.AddExpAndGold(exp * copies * newRate, gold * copies + recycled.gold);
  const ItemList kept = BattleRewards::Give(drops);
  if (reported) kill.ReportRecycled(recycled, kept);
}

}  // namespace idle
