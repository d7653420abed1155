/*
 * Turns a span of seconds on one map into kills, and the kills into gold, experience, items and a
 * line of text, all added to the caller's gains. A Reckoning fixes the kills and the drop rate
 * when it is built; Run then works through gold, soul ring shards, map drops and limited drops.
 * Each step appends its own part of the message, so the order of the calls is the order of the
 * text. Drops also update the player's kill records, so a reckoning changes the User as well as
 * the gains.
 */
#include "game/offline/IdleHunt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/goods/DropTables.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "core/TimeHelper.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "items/Equip.h"
#include "items/IdRanges.h"
#include "items/ItemHelper.h"
#include "items/drops/DropLimitHelper.h"
#include "items/random/MathHelper.h"
#include "items/random/RandomHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

using StringHelper::FormatNumber;

constexpr double kKillsPerSecond = 2.5;
constexpr int kPlainMonsterModel = 1;
constexpr double kQualityBase = 13;
constexpr int kLevelsPerPage = 50;
constexpr int kLastCommonLimitedDrop = 1000;
// A drop count beyond this many is drawn this many times, each draw standing for an equal share,
// so that a boundless bonus costs no more time than a large one.
constexpr int kMostDraws = 1 << 20;
// Items that take a cell each are made one by one; a drop never makes more than this many, which is
// several times what the whole bag holds.
constexpr int kMostPieces = 10'000;

// The qualities whose colours the summary uses.
constexpr int kMaterialColor = 3;
constexpr int kCardColor = 4;
constexpr int kRareColor = 5;
constexpr int kRarestColor = 6;

std::string Segment(int quality, std::string_view name, const auto& amount) {
  return fmt::format("，<color=#{}>[{}]</color>{}个", QualityConfigHelper::GetQualityColor(quality),
                     name, amount);
}

// One reckoning of an IdleHunt.
class Reckoning {
 public:
  Reckoning(const IdleHunt& hunt, User& user, int mapId, std::int64_t seconds, IdleGains& gains)
      : hunt_(hunt),
        user_(user),
        gains_(gains),
        map_(MapConfigCategory::Instance().Get(mapId)),
        kills_(Saturate<std::int64_t>(static_cast<double>(seconds) * kKillsPerSecond)) {}

  void Run() {
    gains_.Message += fmt::format("\n{}({})，击杀了{}(连爆计算为{})个怪物，获得", hunt_.Title,
                                  map_.Name, kills_, burstKills_);
    AddGoldAndExp();
    AddSoulRingShards();
    AddMapDrops();
    AddLimitedDrops();
    gains_.Message += "\n";
  }

 private:
  // The bonus on top of a base of 100, so that no bonus gives 100 and leaves an amount as it is
  // after the division by 100.
  std::int64_t PercentOf(AttributeEnum bonus) const {
    return SaturatingAdd(user_.AttributeBonus.GetTotalAttr(bonus), 100);
  }
  // Only whole hundreds of the bonus count.
  double WholeFactor(AttributeEnum bonus) const {
    // The integer division drops the rest: a bonus of 250 makes 350 and so a factor of 3, and a
    // bonus of 99 still gives 1.
    const std::int64_t factor = PercentOf(bonus) / 100;
    return static_cast<double>(factor);
  }
  double BurstKills() const { return static_cast<double>(burstKills_); }

  void AddGoldAndExp() {
    const MonsterBase& monster = MonsterBaseCategory::Instance().GetByMapId(map_.Id);
    const auto earned = [this](double perKill, AttributeEnum bonus) {
      // Truncated once, on the total, so that fractions earned per kill add up before any is lost.
      return std::trunc(model_.RewardRate * (perKill * BurstKills()) * WholeFactor(bonus));
    };
    const double gold = earned(static_cast<double>(monster.Gold), AttributeEnum::GoldIncrea);
    const double exp = earned(static_cast<double>(monster.Exp), AttributeEnum::ExpIncrea);
    gains_.Gold += gold;
    gains_.Exp += exp;
    gains_.Message += "，金币" + FormatNumber(gold) + "，经验" + FormatNumber(exp);
  }

  void AddSoulRingShards() {
    const auto percent = user_.AttributeBonus.GetTotalAttr(AttributeEnum::SoulPercent);
    const int perKill = user_.SoulRingNumber + user_.GetArtifactValue(ArtifactType::SoulStone);
    // With a percentage of 5, 2 shards per kill, 200 burst kills and a drop rate of 1, this is 5 *
    // 2 * 200 / 100 = 20 shards. A result below 1 adds neither an item nor text, and the fraction
    // is not carried over.
    const int shards = Saturate<int>(model_.DropRate *
                                     (static_cast<double>(percent) * perKill * BurstKills()) / 100);
    if (percent < 1 || shards < 1) return;
    gains_.Items.push_back(ItemHelper::BuildSoulRingShard(shards));
    gains_.Message += fmt::format(",炼魂:<color=#FF6600>魂环碎片</color>*{}", shards);
  }

  // The drops that the kills earn on top of the group's record, which keeps the remainder.
  int CountDrops(int dropId, double oneIn, double luck) {
    // More luck lowers the rate, but never below the hunt's Scarcity. With oneIn 100 and Scarcity
    // 2, a luck of 4 gives 50, while a luck of 200 would give 1 and is held at 2.
    const double rate = std::max(hunt_.Scarcity, oneIn * hunt_.Scarcity / luck);
    const int count =
        MathHelper::CalOfflineDropCount(user_.GetKillRecord(dropId), BurstKills(), rate);
    // The count above has to read the record before this call changes it. It is saved at a count
    // of 0 too, so that kills too few for a drop still count towards a later one.
    user_.SaveKillRecord(dropId, BurstKills());
    return count;
  }

  void AddMapDrops() {
    std::int64_t pages = 0;
    for (std::size_t i = 0; i < map_.DropIdList.size(); ++i) {
      const DropConfig& group = DropConfigCategory::Instance().Get(map_.DropIdList[i]);
      // at() throws if the map lists fewer rates than drop groups.
      const int count = CountDrops(group.Id, map_.DropRateList.at(i), dropRate_);
      if (count < 1) continue;
      switch (static_cast<ItemType>(group.ItemType)) {
        case ItemType::Equip:
          AddEquipStones(group, count);
          break;
        case ItemType::SkillBox:
          // Multiplied in 64 bits before the division, which rounds down for each group: 3 boxes
          // of level 120 give 360 / 50 = 7 pages. The pages of all groups are added up and given
          // as one material after the loop.
          pages += std::int64_t{count} * group.Level / kLevelsPerPage;
          break;
        case ItemType::Exclusive:
          AddMaterial(ItemHelper::SpecialId_Exclusive_Stone, WithQuality(count), "专属碎片", count);
          break;
        default:
          // AddPicks adds the items here as well; its return value is the number shown, which may
          // be less than `count` because of the cap on single pieces.
          gains_.Message += Segment(kRarestColor, group.Name, AddPicks(group, count));
      }
    }
    if (pages > 0) AddMaterial(ItemHelper::SpecialId_Shuye1, pages, "书页", pages);
  }

  // Equipment is not made: the player gets what recycling it would yield.
  void AddEquipStones(const DropConfig& group, int count) {
    if (group.Id <= kSpecialPieceGroups.last) {
      // The yield doubles with each level: a piece of level 3 is worth 8 fragments, so two of them
      // give 16.
      const auto fragments = count * Saturate<std::int64_t>(std::exp2(SpecialPieceLevel(group.Id)));
      return AddMaterial(ItemHelper::SpecialId_Equip_Speical_Stone, fragments, "四格碎片",
                         fragments);
    }
    const int perPiece = MathHelper::CalRefineStone(
        map_.DropLevel, user_.StoneNumber + user_.GetArtifactValue(ArtifactType::RefineStone));
    const auto stones = WithQuality(static_cast<double>(perPiece) * count);
    AddMaterial(ItemHelper::SpecialId_EquipRefineStone, stones, "精炼石", FormatNumber(stones));
  }

  std::int64_t WithQuality(double amount) const {
    // The amount grows with the logarithm of the quality factor to base 13. A bonus of 1200 gives
    // a factor of 13 and a rise of 1, which doubles the amount; with a bonus from 0 to 99 the
    // factor is 1, the rise 0 and the amount unchanged.
    const double rise =
        std::log(WholeFactor(AttributeEnum::QualityIncrea)) / std::log(kQualityBase);
    return Saturate<std::int64_t>((rise + 1) * amount);
  }

  void AddMaterial(int id, std::int64_t count, std::string_view name, const auto& shownAmount) {
    if (count > 0) gains_.Items.push_back(ItemHelper::BuildMaterial(id, count));
    gains_.Message += Segment(kMaterialColor, name, shownAmount);
  }

  // One stack for each item picked, in the order of its first pick. Returns how many it gave.
  int AddPicks(const DropConfig& group, int count) {
    const auto type = static_cast<ItemType>(group.ItemType);
    if (!ItemHelper::IsStackable(type)) count = std::min(count, kMostPieces);
    // Without this, a count of 0 would make `draws` 0 and the division below would be by zero.
    if (count < 1) return 0;
    // Each draw stands for `share` items, and the first `rest` of them for one more.
    const int draws = std::min(count, kMostDraws);
    // For a count of 2,500,000 there are 1,048,576 draws with a share of 2 and a rest of 402,848,
    // which together give exactly the count. At or below the limit the share is 1 and the rest 0.
    const int share = count / draws;
    const int rest = count % draws;
    OrderedMap<int, std::int64_t> picks;
    for (int i = 0; i < draws; ++i) {
      picks[RandomHelper::Pick(group.ItemIdList)] += share + (i < rest ? 1 : 0);
    }
    for (const auto& [id, number] : picks) {
      Append(gains_.Items, ItemHelper::BuildItems(type, id, 1, number));
    }
    return count;
  }

  void AddLimitedDrops() {
    std::int64_t cards = 0;
    std::int64_t fashion = 0;
    // Kept apart so that these segments follow the card and fashion totals, wherever their rows
    // stand in the table.
    std::string others;
    for (const DropLimitConfig* row : DropLimitConfigCategory::Instance().GetByMapId(
             static_cast<int>(DropLimitType::Map), map_.Id)) {
      // StartRate and Rate together form the base rate. Only rows with a ShareRise above 0 profit
      // from the player's own drop rate; the others use the monster model's CountRate alone.
      const int dropped = CountDrops(row->DropId, static_cast<double>(row->StartRate) + row->Rate,
                                     row->ShareRise > 0 ? dropRate_ : model_.CountRate);
      if (dropped < 1) continue;
      const DropConfig& group = DropConfigCategory::Instance().Get(row->DropId);
      const int count = AddLimitedItems(group, dropped);
      const auto type = static_cast<ItemType>(group.ItemType);
      if (type == ItemType::Card) {
        cards += count;
      } else if (type == ItemType::Fashion) {
        fashion += count;
      } else {
        others += Segment(row->Id <= kLastCommonLimitedDrop ? kRareColor : kRarestColor, row->Name,
                          count);
      }
    }
    if (cards > 0) gains_.Message += Segment(kCardColor, "图鉴", cards);
    if (fashion > 0) gains_.Message += Segment(kRareColor, "时装", fashion);
    gains_.Message += others;
  }

  // Returns how many it gave.
  int AddLimitedItems(const DropConfig& group, int count) {
    if (static_cast<ItemType>(group.ItemType) != ItemType::Equip) {
      count = AddPicks(group, count);
      // Goes straight into the message, and so ahead of the totals that AddLimitedDrops appends
      // after its loop.
      if (hunt_.NamesLimitedGroups) gains_.Message += Segment(kRarestColor, group.Name, count);
      return count;
    }
    count = std::min(count, kMostPieces);
    // Read once, so that all pieces of this group get the same seed even if the date changes
    // during the loop.
    const int seed = TimeHelper::TodaySeed();
    for (int i = 0; i < count; ++i) {
      gains_.Items.push_back(
          ItemHelper::BuildEquip(RandomHelper::Pick(group.ItemIdList), 0, 1, seed));
    }
    return count;
  }

  const IdleHunt& hunt_;
  User& user_;
  IdleGains& gains_;
  const MapConfig& map_;
  const MonsterModelConfig& model_ = MonsterModelConfigCategory::Instance().Get(kPlainMonsterModel);
  std::int64_t kills_;
  // Members are initialized in the order of their declaration, so this has to stay below user_ and
  // kills_, and dropRate_ below user_ and model_. Ten seconds make 25 kills, and a burst bonus of
  // 50 turns them into 25 * 150 / 100 = 37.
  std::int64_t burstKills_ = SaturatingMultiply(kills_, PercentOf(AttributeEnum::BurstMul)) / 100;
  double dropRate_ = user_.GetRealDropRate() * model_.DropRate;
};

}  // namespace

void IdleHunt::BuildReward(User& user, int mapId, std::int64_t seconds, IdleGains& gains) const {
  // The Reckoning lives only for this statement, so the references it holds to the hunt, the user
  // and the gains cannot outlast them.
  Reckoning(*this, user, mapId, seconds, gains).Run();
}

}  // namespace idle
