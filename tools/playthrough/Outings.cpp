#include "playthrough/Outings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/ABattleRule.h"
#include "battle/PlayerManager.h"
#include "battle/modes/duels/Monster_Phantom.h"
#include "battle/units/Hero.h"
#include "config/ConfigHelper.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/enums/BattleEnums.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "playthrough/Session.h"
#include "playthrough/errands/BagTaps.h"
#include "profile/User.h"
#include "ui/features/dungeons/EntryRules.h"
#include "ui/features/dungeons/choosers/Chooser.h"
#include "ui/features/dungeons/choosers/Dialog_Defend.h"

namespace idle {
namespace {

constexpr double kGlanceSeconds = 1;
// The patience for one map, and for one duel.
constexpr double kMapSeconds = 240;
constexpr double kDuelSeconds = 60;
constexpr int kMapsPerLayer = 35;
constexpr int kDaysPerSiege = 5;
constexpr int kNightsPerDarkHall = 3;

// A stretch of the session, which ends with its time for fights at the latest.
class Allowance {
 public:
  Allowance(const Session& session, double seconds)
      : session_(session), end_(std::max(session.SecondsToFight() - seconds, 0.0)) {}

  double Left() const { return session_.SecondsToFight() - end_; }
  explicit operator bool() const { return Left() > 0; }

 private:
  const Session& session_;
  double end_;
};

bool OpenTile(Session& session, std::string_view tile) {
  session.GoTo(Page::Modes);
  return session.TryTap(fmt::format("scrollRect/{}/button", tile));
}

// The rows of the open chooser that can be started.
std::vector<ChoiceRow*> OpenRows(Session& session, std::string_view list = "items") {
  std::vector<ChoiceRow*> rows = session.At<ChoiceList>(list).All();
  std::erase_if(rows, [](const ChoiceRow* row) { return !row->Btn_Start.IsShown(); });
  return rows;
}

bool StartRow(Session& session, int id, std::string_view list = "items") {
  const auto rows = OpenRows(session, list);
  const auto row = std::ranges::find(rows, id, &ChoiceRow::Id);
  if (row != rows.end()) session.Tap((*row)->Btn_Start);
  return row != rows.end();
}

void Leave(Session& session) {
  session.CloseDialogs();
  if (session.IsInDungeon()) {
    session.Tap("btn_Exit");
    session.Confirm();
  }
  session.Wait(kGlanceSeconds);
}

bool HeroHasFallen() {
  const Hero* hero = Units().GetHero();
  return hero && !hero->IsSurvice();
}

// Watches the fight that has just begun until it ends, the hero falls, the time is up or `enough`
// says so; then returns to the pages.
void Fight(Session& session, double seconds, const std::function<bool()>& enough = {}) {
  for (const Allowance time(session, seconds); time && session.IsInDungeon();) {
    session.Wait(kGlanceSeconds);
    if (HeroHasFallen() || (enough && enough())) break;
    if (Game().BattleRule->ruleType() == RuleType::Defend) session.TryTap("Dialog_Buff/btn_Ok");
  }
  Leave(session);
}

// Whether a fight raised the number.
bool Raises(const std::function<std::int64_t()>& number, const std::function<void()>& fight) {
  const auto before = number();
  fight();
  return number() > before;
}

// Repeats an attempt until it fails or the time is up. True when one succeeded.
bool WhileWinning(const Allowance& time, const std::function<bool()>& attempt) {
  bool won = false;
  while (time && attempt()) won = true;
  return won;
}

std::int64_t Counted(AchievementSourceType source) {
  return Player().GetAchievementProgeress(source);
}

bool EnterCopy(Session& session, int mapId) {
  if (!MapConfigCategory::Instance().Contain(mapId)) return false;
  OpenTile(session, "EquipCopy");
  session.SetToggle(
      fmt::format("tgLevelList/{}", (mapId - ConfigHelper::MapStartId) / kMapsPerLayer), true);
  session.SetToggle("toggle_Rate",
                    Player().MagicCopyTikerCount.Data >= EntryRules::BoostedCopyRate());
  StartRow(session, mapId);
  return session.IsInDungeon();
}

bool PlayCopies(Session& session, double seconds) {
  return WhileWinning({session, seconds}, [&] { return PushOn(session); });
}

bool PlayBossFamily(Session& session, double seconds) {
  const int layersCleared = (Player().MapId - ConfigHelper::MapStartId) / kMapsPerLayer;
  if (Player().GetMaterialCount(ItemHelper::SpecialId_Boss_Ticket) == 0) return false;
  if (layersCleared == 0) return false;
  OpenTile(session, "BossFamilyItem");
  if (session.CanTap("toggle_Rate")) session.SetToggle("toggle_Rate", true);
  StartRow(session, layersCleared);
  if (!session.IsInDungeon()) return false;
  bool won = false;
  Fight(session, seconds, [&] {
    const auto* left = session.Find<Text>("Status/Txt_Count");
    won = won || (left && left->GetText().ends_with("：0"));
    return false;
  });
  return won;
}

bool PlayPhantom(Session& session, std::size_t row, int phantomId) {
  if (EntryRules::PhantomRefusal(phantomId)) return false;
  OpenTile(session, "PhantomItem");
  const auto level = [&] { return Player().PhantomRecord.at(phantomId); };
  return Raises(level, [&] {
    session.Tap(fmt::format("items/{}/button", row));
    Fight(session, kDuelSeconds);
  });
}

// Each day begins with another phantom, since the time may not reach them all.
bool PlayPhantoms(Session& session, double seconds) {
  const auto& phantoms = PhantomConfigCategory::Instance().GetAll();
  const Allowance time(session, seconds);
  bool won = false;
  for (std::size_t turn = 0; turn < phantoms.size(); ++turn) {
    const std::size_t row = (session.Day() - 1 + turn) % phantoms.size();
    const int id = phantoms[row].Id;
    if (Monster_Phantom::BandOf(id, 1).ResistType > kWarrior) continue;
    won |= WhileWinning(time, [&] { return PlayPhantom(session, row, id); });
  }
  return won;
}

bool PlayDarkHall(Session& session, double seconds) {
  constexpr int kSpawnsToWin = 50;
  OpenTile(session, "AnDianItem");
  bool held = false;
  Fight(session, seconds, [&] {
    const std::string count = session.TextOf("Status/Txt_Count");
    const auto digits = count.find_first_of("0123456789");
    return held = digits != count.npos && std::stoi(count.substr(digits)) >= kSpawnsToWin;
  });
  return held;
}

int DefendLevelsHeld() {
  return static_cast<int>(Counted(AchievementSourceType::Defend) / Dialog_Defend::kWaves);
}

void SweepDefence(Session& session) {
  for (int level = 1; level <= DefendLevelsHeld(); ++level) {
    OpenTile(session, "DefendItem");
    StartRow(session, level, "ItemList");
  }
}

// A whole level takes much of an hour, so the next one is tried only every few days.
bool PlayDefence(Session& session, double seconds) {
  SweepDefence(session);
  if (DefendLevelsHeld() > 0 && session.Day() % kDaysPerSiege != 0) return true;
  return Raises([] { return Counted(AchievementSourceType::Defend); },
                [&] {
                  OpenTile(session, "DefendItem");
                  StartRow(session, DefendLevelsHeld() + 1, "ItemList");
                  Fight(session, seconds);
                });
}

// After a rebirth the tile pays at once, and there is no fight.
bool PlayMirror(Session& session, double seconds) {
  const auto stage = [] {
    const auto& run = Player().HeroPhatomData.Current;
    return run ? run->Progress.Data : 0;
  };
  return WhileWinning({session, seconds}, [&] {
    OpenTile(session, "HeroPhantomItem");
    return Raises(stage, [&] { Fight(session, kDuelSeconds); });
  });
}

bool VisitMine(Session& /*session*/, double /*seconds*/) {
  return std::ranges::any_of(Player().MetalData, [](auto& ore) { return ore.second.Data > 0; });
}

bool PlayInfinite(Session& session, double seconds) {
  return Raises([] { return Counted(AchievementSourceType::Infinite); },
                [&] {
                  OpenTile(session, "InfiniteItem");
                  Fight(session, seconds);
                });
}

bool PlayBabel(Session& session, double seconds) {
  return Raises([] { return Player().BabelData.Data; },
                [&] {
                  OpenTile(session, "BabelItem");
                  session.Tap("Btn_Start");
                  Fight(session, seconds);
                });
}

// The three maps take turns. The fights stop by themselves once a map has given enough.
bool PlayLegacy(Session& session, double seconds) {
  OpenTile(session, "LegacyItem");
  const int row = session.Day() % session.RowCount("ItemList");
  return Raises([] { return Counted(AchievementSourceType::Legacy); },
                [&] {
                  session.Tap(fmt::format("ItemList/{}/button", row));
                  Fight(session, seconds, [quiet = 0]() mutable {
                    quiet = Units().CountAlive(PlayerType::Enemy) > 0 ? 0 : quiet + 1;
                    return quiet > 3;
                  });
                });
}

// The open tracks take turns. A newly opened layer is left for a stronger day.
bool PlayPills(Session& session, double seconds) {
  OpenTile(session, "PillItem");
  session.SetToggle(fmt::format("tabs/{}", session.Day() % session.RowCount("tabs")), true);
  const auto rows = OpenRows(session);
  const auto pills = [] {
    using namespace ItemHelper;
    const User& user = Player();
    return user.GetMaterialCount(SpecialId_Pill) + user.GetMaterialCount(SpecialId_Pill2) +
           user.GetMaterialCount(SpecialId_Pill3);
  };
  return Raises(pills, [&] {
    session.Tap(rows.at(rows.size() > 1 ? rows.size() - 2 : 0)->Btn_Start);
    Fight(session, seconds);
  });
}

bool PlayMyth(Session& session, double seconds) {
  const Allowance time(session, seconds);
  return WhileWinning(time, [&] {
    OpenTile(session, "MythItem");
    return Raises([] { return Player().MythData.GetMax(); },
                  [&] {
                    StartRow(session, Player().MythData.GetMax() + 1);
                    Fight(session, kMapSeconds);
                  });
  });
}

bool PlayWorlds(Session& session, double seconds) {
  return WhileWinning({session, seconds}, [&] {
    OpenTile(session, "Btn_World");
    const auto rows = OpenRows(session);
    const int world = rows.at(session.Day() % rows.size())->Id;
    return Raises([&] { return ValueOr(Player().WorldData.Record, world); },
                  [&] {
                    StartRow(session, world);
                    Fight(session, kDuelSeconds);
                  });
  });
}

constexpr std::array<Outing, 13> kOutings{{
    {"equipment copy", "EquipCopy", PlayCopies, 1200},
    {"mirror", "HeroPhantomItem", PlayMirror, 100},
    {"phantoms", "PhantomItem", PlayPhantoms, 300},
    {"infinite", "InfiniteItem", PlayInfinite, 300},
    {"Babel", "BabelItem", PlayBabel, 240},
    {"legacy", "LegacyItem", PlayLegacy, 200},
    {"pills", "PillItem", PlayPills, 150},
    {"myth", "MythItem", PlayMyth, 300, 3},
    {"worlds", "Btn_World", PlayWorlds, 150},
    {"mine", "MineItem", VisitMine, 0},
    {"dark hall", "AnDianItem", PlayDarkHall, 60, 30},
    {"boss family", "BossFamilyItem", PlayBossFamily, 600, 2},
    {"defence", "DefendItem", PlayDefence, 1800},
}};

}  // namespace

std::span<const Outing> AllOutings() { return kOutings; }

void NoteOpenModes(Session& session) {
  session.GoTo(Page::Modes);
  for (const Outing& outing : kOutings) {
    if (session.Find(fmt::format("scrollRect/{}", outing.tile))) session.Reached(outing.Opened());
  }
}

void GoOn(Session& session, const Outing& outing) {
  if (!session.HasReached(outing.Opened()) || session.SecondsToFight() <= 0) return;
  if (session.HasReached(outing.Won()) && session.Day() % outing.everyDays != 0) return;
  if (outing.play(session, outing.seconds)) session.Reached(outing.Won());
  session.CloseDialogs();
}

bool PushOn(Session& session) {
  const int mapId = Player().MapId;
  if (EnterCopy(session, mapId)) Fight(session, kMapSeconds);
  if (Player().MapId == mapId) return false;
  session.Reached(kOutings.front().Won());
  return true;
}

bool Farm(Session& session) {
  if (!EnterCopy(session, Player().MapId - 1)) return false;
  Fight(session, kMapSeconds);
  return true;
}

void ChooseTheNight(Session& session) {
  const bool inDarkHall = session.Day() % kNightsPerDarkHall == 0;
  if (inDarkHall == (Player().OffLineMapId > 0)) return;
  OpenTile(session, "AnDianItem");
  // The hall opens nine maps behind the player's own.
  for (int level = 1; inDarkHall && level < 10; ++level) session.Tap("btn_Level");
  session.Tap("btn_Offline");
  session.Wait(kGlanceSeconds);
  Leave(session);
}

}  // namespace idle
