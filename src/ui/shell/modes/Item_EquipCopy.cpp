/*
 * Drives the tiles of the mode list from one constant table, which pairs each mode with what a tap
 * does and with the text of its progress line. The constructor fills in the fixed texts from
 * ModeInfo, while `ShowProgress` and `OnClick` look up the table row by the tile's type each time.
 * Most taps only raise an event that opens a chooser; the others go through ViewMore, in two cases
 * after the day's run has been checked. The progress functions read the player and must not change
 * it, since they run again and again while the tiles are shown.
 */
#include "ui/shell/modes/Item_EquipCopy.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "battle/BattleRewards.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/modes/MythTables.h"
#include "core/TimeHelper.h"
#include "core/events/BagEvents.h"
#include "core/events/ModeEvents.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "items/drops/DropLimitHelper.h"
#include "profile/User.h"
#include "profile/bag/Cost.h"
#include "ui/features/dungeons/ModeInfo.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"
#include "ui/shell/modes/ViewMore.h"

namespace idle {
namespace {

// Yields a plain function for each event, so that its address fits `Tile::tap`. The event is
// value-initialised, which suits events that carry no data.
template <class Event>
void Raise() {
  GlobalBus().Raise(Event{});
}

void RefuseForToday() { Refuse("今天挑战已经通关了"); }

// After a rebirth the duels are not fought: all their stages are paid at once. A bag without
// room for them refuses before the day's run is spent, and the roll leaves the luck as it was.
void SettleHeroPhantom() {
  User& user = Player();
  // This must be a copy taken before the roll, because the roll changes the player's own list and
  // a refusal puts this one back.
  const std::vector<DropData> luck = user.DropDataList;
  ItemList items = BattleRewards::RollLimited(DropLimitType::HeroPhatom);
  BattleRewards::MultiplyCounts(items, HeroPhatomData::MaxLevel);
  items = ItemHelper::SeparatePieces(items);
  // The cost is empty, so nothing is charged. The items are multiplied and separated beforehand,
  // so the room is checked against the final list.
  if (!TryPay(Cost(), {}, items)) {
    user.DropDataList = luck;
    return;
  }
  // Taking the day's run spends its count; completing it at once closes it as fought.
  user.HeroPhatomData.GetCurrentRecord();
  user.HeroPhatomData.Complete();
  GlobalBus().Raise(ShowDropEvent{.Items = items, .Message = "镜像挑战奖励"});
}

void EnterHeroPhantom() {
  HeroPhatomData& data = Player().HeroPhatomData;
  // `HasRun` only asks whether a run is left. `GetCurrentRecord` would begin it, and a settlement
  // refused for a full bag would then have used up the day.
  if (Player().Cycle.Data > 0) return data.HasRun() ? SettleHeroPhantom() : RefuseForToday();
  if (!data.GetCurrentRecord()) return RefuseForToday();
  ViewMore::Get().StartHeroPhantom();
}

void EnterInfinite() {
  // A null record means that no run is left today. Otherwise the call has made the run ready
  // before the mode starts.
  if (!Player().InfiniteData.GetCurrentRecord()) return RefuseForToday();
  ViewMore::Get().StartInfinite();
}

// The progress lines only look: the records' own getters would begin the day's runs.

std::string CopyProgress(User& user) {
  // A map id without a config row gives null, which is shown as everything cleared.
  const MapConfig* map = MapConfigCategory::Instance().TryGet(user.MapId);
  return map ? "当前 " + map->Name : "全部通关";
}

std::string PhantomProgress(User& user) {
  int wins = 0;
  // A stored level is one above the wins it stands for: levels 3 and 1 add 2 + 0 = 2. The clamp
  // keeps a level of 0 from taking one away.
  for (const auto& [id, level] : user.PhantomRecord) wins += std::max(0, level - 1);
  return fmt::format("累计击破 {0}转", wins);
}

std::string BossProgress(User& user) {
  return fmt::format("挑战卷 {0}张", user.GetMaterialCount(ItemHelper::SpecialId_Boss_Ticket));
}

std::string AnDianProgress(User& user) {
  const MapConfig* map = MapConfigCategory::Instance().TryGet(user.OffLineMapId);
  return map ? "离线 " + map->Name : "不限次数";
}

template <AchievementSourceType source>
std::string BestWave(User& user) {
  return fmt::format("最佳 {0}波", user.GetAchievementProgeress(source));
}

std::string HeroPhantomProgress(User& user) {
  const HeroPhatomData& data = user.HeroPhatomData;
  // A run whose progress has passed MaxLevel is finished. It falls through to the day's count
  // instead of showing a stage beyond the last.
  if (data.Current && data.Current->Progress.Data <= HeroPhatomData::MaxLevel) {
    return fmt::format("难度 {0}/{1}", data.Current->Progress.Data, HeroPhatomData::MaxLevel);
  }
  return data.Count.Data > 0 ? "今日可挑战" : "今日已完成";
}

std::string MineProgress(User& user) {
  // Counts the kinds held in a positive amount, not the amounts: stocks of 5, 0 and 2 give 2.
  const auto kinds = std::ranges::count_if(user.MetalData,
                                           [](const auto& metal) { return metal.second.Data > 0; });
  return fmt::format("已得矿石 {0}种", kinds);
}

std::string LegacyProgress(User& user) {
  return fmt::format("挑战次数 {0}", user.LegacyTikerCount.Data);
}

std::string PillProgress(User& user) {
  // On a later day the stored time still belongs to the old day, so it is not shown as what
  // remains.
  if (TimeHelper::IsLaterDay(user.PillTime.Ticket)) return "今日时间待领取";
  return fmt::format("剩余时间 {0}S", std::max(0, static_cast<int>(user.PillTime.Time.Data)));
}

std::string BabelProgress(User& user) { return fmt::format("已通过 {0}层", user.BabelData.Data); }

std::string MythProgress(User& user) {
  // A record of an earlier week is shown as 0 but is left in place, as resetting it is not the
  // work of a progress line.
  const bool thisWeek = !TimeHelper::IsLaterWeek(user.MythData.Ticket);
  return fmt::format("本周 {0}/{1}", thisWeek ? user.MythData.GetMax() : 0,
                     MythConfigCategory::Instance().GetAll().size());
}

std::string WorldProgress(User& user) {
  int layers = 0;
  for (const auto& [id, cleared] : user.WorldData.Record) layers += cleared;
  return fmt::format("本期讨伐 {0}轮", layers);
}

// Plain function pointers keep the table constexpr, so the lambdas in it may capture nothing.
struct Tile {
  RuleType mode;
  void (*tap)();
  std::string (*progress)(User&);
};

// In the order of CopyType.
constexpr std::array<Tile, 13> kTiles{{
    {RuleType::EquipCopy, Raise<BossInfoEvent>, CopyProgress},
    {RuleType::Phantom, Raise<PhantomEvent>, PhantomProgress},
    {RuleType::BossFamily, Raise<OpenBossFamilyEvent>, BossProgress},
    {RuleType::AnDian, [] { ViewMore::Get().StartAnDian(); }, AnDianProgress},
    {RuleType::Defend, Raise<OpenDefendEvent>, BestWave<AchievementSourceType::Defend>},
    {RuleType::HeroPhantom, EnterHeroPhantom, HeroPhantomProgress},
    {RuleType::Mine, Raise<OpenMineEvent>, MineProgress},
    {RuleType::Infinite, EnterInfinite, BestWave<AchievementSourceType::Infinite>},
    {RuleType::Legacy, Raise<OpenLegacyEvent>, LegacyProgress},
    {RuleType::Pill, Raise<OpenPillEvent>, PillProgress},
    {RuleType::Babel, Raise<OpenBabelEvent>, BabelProgress},
    {RuleType::Myth, Raise<OpenMythEvent>, MythProgress},
    {RuleType::World, [] { ViewMore::Get().OnClick_World(); }, WorldProgress},
}};

// CopyType starts at 1 and the table at 0, so World (13) reads index 12. A value of 0 wraps round
// to a huge index, and `at` throws for it as for any other outside the table. A new type needs its
// row at the matching place.
const Tile& TileOf(CopyType type) { return kTiles.at(static_cast<std::size_t>(type) - 1); }

}  // namespace

Item_EquipCopy::Item_EquipCopy(Node* parent, std::string name, CopyType type)
    : Component(parent, std::move(name)), Type(type) {
  const ModeInfo& mode = ModeInfo::Of(TileOf(Type).mode);
  Emblem.SetSprite(mode.Emblem());
  Txt_Name.SetText(std::string(mode.title));
  Txt_Summary.SetText(std::string(mode.summary));
  button.OnClick.Add([this] { OnClick(); });
}

void Item_EquipCopy::ShowProgress() { Txt_Progress.SetText(TileOf(Type).progress(Player())); }

void Item_EquipCopy::OnClick() const { TileOf(Type).tap(); }

}  // namespace idle
