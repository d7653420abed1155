/*
 * Plays the dungeon modes through the same widgets a player would use. A typical outing opens its
 * tile, starts a row, leaves the watching to Fight, and learns whether it won by comparing a
 * number of the player's before and after. The table kOutings ties each mode to its tile, play
 * function, time and rhythm of visits, and GoOn decides from the day and the journal whether to
 * run an entry. PushOn and Farm fight the equipment maps outside that rhythm.
 */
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
#include "playthrough/PlayHour.h"
#include "playthrough/errands/BagTaps.h"
#include "playthrough/random/Checks.h"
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

// A stretch of the hour, which ends with its time for fights at the latest.
class Allowance {
 public:
  // The end is stored as the fighting time that must remain. With 1000 s to fight, a stretch of
  // 300 ends at 700; with only 200 s, it ends at 0 and the stretch is 200 s long.
  Allowance(const PlayHour& hour, double seconds)
      : hour_(hour), end_(std::max(hour.SecondsToFight() - seconds, 0.0)) {}

  double Left() const { return hour_.SecondsToFight() - end_; }
  explicit operator bool() const { return Left() > 0; }

 private:
  const PlayHour& hour_;
  double end_;
};

bool OpenTile(PlayHour& hour, std::string_view tile) {
  hour.GoTo(Page::Modes);
  return hour.TryTap(fmt::format("scrollRect/{}/button", tile));
}

// The rows of the open chooser that can be started.
std::vector<ChoiceRow*> OpenRows(PlayHour& hour, std::string_view list = "items") {
  std::vector<ChoiceRow*> rows = hour.At<ChoiceList>(list).All();
  // A row without a visible start button would make the later tap throw, so it is dropped here.
  // Places in the result are therefore not places in the chooser.
  std::erase_if(rows, [](const ChoiceRow* row) { return !row->Btn_Start.IsShown(); });
  return rows;
}

// True means that the button was tapped, not that a dungeon opened; callers that need to know ask
// IsInDungeon.
bool StartRow(PlayHour& hour, int id, std::string_view list = "items") {
  const auto rows = OpenRows(hour, list);
  const auto row = std::ranges::find(rows, id, &ChoiceRow::Id);
  if (row != rows.end()) hour.Tap((*row)->Btn_Start);
  return row != rows.end();
}

void Leave(PlayHour& hour) {
  // An open dialog lies above the dungeon screen and would put the exit button out of reach.
  hour.CloseDialogs();
  if (hour.IsInDungeon()) {
    hour.Tap("btn_Exit");
    hour.Confirm();
  }
  hour.Wait(kGlanceSeconds);
}

bool HeroHasFallen() {
  // A missing hero does not count as fallen, so a fight without a hero unit goes on.
  const Hero* hero = Units().GetHero();
  return hero && !hero->IsSurvice();
}

// Watches the fight that has just begun until it ends, the hero falls, the time is up or `enough`
// says so; then returns to the pages.
void Fight(PlayHour& hour, double seconds, const std::function<bool()>& enough = {}) {
  // If no dungeon was entered the loop does not run at all, and only the return to the pages is
  // left. Callers may therefore call this without checking that their start succeeded.
  for (const Allowance time(hour, seconds); time && hour.IsInDungeon();) {
    hour.Wait(kGlanceSeconds);
    // Once the hero has fallen `enough` is not asked again, so a callback that records a win must
    // have seen it on an earlier glance.
    if (HeroHasFallen() || (enough && enough())) break;
    if (Game().BattleRule->ruleType() == RuleType::Defend) hour.TryTap("Dialog_Buff/btn_Ok");
  }
  Leave(hour);
  Checks::SavesAndReadsBack();
}

// Whether a fight raised the number.
bool Raises(const std::function<std::int64_t()>& number, const std::function<void()>& fight) {
  // The number comes as a function because it has to be read afresh after the fight. Standing
  // still or dropping counts as no win.
  const auto before = number();
  fight();
  return number() > before;
}

// Repeats an attempt until it fails or the time is up. True when one succeeded.
bool WhileWinning(const Allowance& time, const std::function<bool()>& attempt) {
  // Time is checked between attempts, not during one. With 10 s left another attempt still starts,
  // and runs as long as its own limit lets it.
  bool won = false;
  while (time && attempt()) won = true;
  return won;
}

std::int64_t Counted(AchievementSourceType source) {
  return Player().GetAchievementProgeress(source);
}

bool EnterCopy(PlayHour& hour, int mapId) {
  if (!MapConfigCategory::Instance().Contain(mapId)) return false;
  OpenTile(hour, "EquipCopy");
  // Each tab holds 35 maps, so a map 40 past the first is on tab 1 and one 34 past it on tab 0.
  hour.SetToggle(fmt::format("tgLevelList/{}", (mapId - ConfigHelper::MapStartId) / kMapsPerLayer),
                 true);
  // Set in both directions, so that a toggle left on by an earlier visit goes off once the count
  // is too low.
  hour.SetToggle("toggle_Rate", Player().MagicCopyTikerCount.Data >= EntryRules::BoostedCopyRate());
  StartRow(hour, mapId);
  return hour.IsInDungeon();
}

bool PlayCopies(PlayHour& hour, double seconds) {
  return WhileWinning({hour, seconds}, [&] { return PushOn(hour); });
}

bool PlayBossFamily(PlayHour& hour, double seconds) {
  // Only whole layers count: 80 maps past the start make 2, and 34 make 0, which means no outing.
  const int layersCleared = (Player().MapId - ConfigHelper::MapStartId) / kMapsPerLayer;
  if (Player().GetMaterialCount(ItemHelper::SpecialId_Boss_Ticket) == 0) return false;
  if (layersCleared == 0) return false;
  OpenTile(hour, "BossFamilyItem");
  if (hour.CanTap("toggle_Rate")) hour.SetToggle("toggle_Rate", true);
  StartRow(hour, layersCleared);
  if (!hour.IsInDungeon()) return false;
  bool won = false;
  Fight(hour, seconds, [&] {
    const auto* left = hour.Find<Text>("Status/Txt_Count");
    // The win is remembered from glance to glance, and the callback never stops the fight, so it
    // runs on after the count reaches zero. The colon in the compared text keeps a count of 10
    // from passing as 0.
    won = won || (left && left->GetText().ends_with("：0"));
    return false;
  });
  return won;
}

bool PlayPhantom(PlayHour& hour, std::size_t row, int phantomId) {
  if (EntryRules::PhantomRefusal(phantomId)) return false;
  OpenTile(hour, "PhantomItem");
  const auto level = [&] { return Player().PhantomRecord.at(phantomId); };
  return Raises(level, [&] {
    // The row is the phantom's place in the config table, so the list on screen has to follow the
    // same order.
    hour.Tap(fmt::format("items/{}/button", row));
    Fight(hour, kDuelSeconds);
  });
}

// Each day begins with another phantom, since the time may not reach them all.
bool PlayPhantoms(PlayHour& hour, double seconds) {
  const auto& phantoms = PhantomConfigCategory::Instance().GetAll();
  const Allowance time(hour, seconds);
  bool won = false;
  for (std::size_t turn = 0; turn < phantoms.size(); ++turn) {
    // With 6 phantoms, day 9 starts at row 2 and goes on with 3, 4, 5, 0 and 1.
    const std::size_t row = (hour.Day() - 1 + turn) % phantoms.size();
    const int id = phantoms[row].Id;
    if (Monster_Phantom::BandOf(id, 1).ResistType > kWarrior) continue;
    // The right side of |= runs even after a win, so the remaining phantoms still get their turn.
    won |= WhileWinning(time, [&] { return PlayPhantom(hour, row, id); });
  }
  return won;
}

bool PlayDarkHall(PlayHour& hour, double seconds) {
  constexpr int kSpawnsToWin = 50;
  OpenTile(hour, "AnDianItem");
  bool held = false;
  Fight(hour, seconds, [&] {
    const std::string count = hour.TextOf("Status/Txt_Count");
    // The first number in the text is the one that counts; a text without digits is not a win.
    // Reaching 50 also ends the fight.
    const auto digits = count.find_first_of("0123456789");
    return held = digits != count.npos && std::stoi(count.substr(digits)) >= kSpawnsToWin;
  });
  return held;
}

int DefendLevelsHeld() {
  // The division rounds down, so a level held only in part does not count.
  return static_cast<int>(Counted(AchievementSourceType::Defend) / Dialog_Defend::kWaves);
}

void SweepDefence(PlayHour& hour) {
  for (int level = 1; level <= DefendLevelsHeld(); ++level) {
    // The tile is opened anew for each level, which also closes any dialog that the last start
    // left open. No fight is watched here.
    OpenTile(hour, "DefendItem");
    StartRow(hour, level, "ItemList");
  }
}

// A whole level takes much of an hour, so the next one is tried only every few days.
bool PlayDefence(PlayHour& hour, double seconds) {
  SweepDefence(hour);
  // With a level already held, a day without a siege still reports a win. Until the first level is
  // held, a siege is tried on every visit.
  if (DefendLevelsHeld() > 0 && hour.Day() % kDaysPerSiege != 0) return true;
  return Raises([] { return Counted(AchievementSourceType::Defend); },
                [&] {
                  OpenTile(hour, "DefendItem");
                  StartRow(hour, DefendLevelsHeld() + 1, "ItemList");
                  Fight(hour, seconds);
                });
}

// After a rebirth the tile pays at once, and there is no fight.
bool PlayMirror(PlayHour& hour, double seconds) {
  const auto stage = [] {
    const auto& run = Player().HeroPhatomData.Current;
    // Having no run counts as stage 0, so progress in a fresh run shows as a raise.
    return run ? run->Progress.Data : 0;
  };
  return WhileWinning({hour, seconds}, [&] {
    OpenTile(hour, "HeroPhantomItem");
    return Raises(stage, [&] { Fight(hour, kDuelSeconds); });
  });
}

bool VisitMine(PlayHour& /*hour*/, double /*seconds*/) {
  // Nothing is opened or fought: the mine counts as won once some ore has a count above zero.
  return std::ranges::any_of(Player().MetalData, [](auto& ore) { return ore.second.Data > 0; });
}

bool PlayInfinite(PlayHour& hour, double seconds) {
  return Raises([] { return Counted(AchievementSourceType::Infinite); },
                [&] {
                  OpenTile(hour, "InfiniteItem");
                  Fight(hour, seconds);
                });
}

bool PlayBabel(PlayHour& hour, double seconds) {
  return Raises([] { return Player().BabelData.Data; },
                [&] {
                  OpenTile(hour, "BabelItem");
                  // Unlike StartRow, this throws if the button is out of reach.
                  hour.Tap("Btn_Start");
                  Fight(hour, seconds);
                });
}

// The three maps take turns. The fights stop by themselves once a map has given enough.
bool PlayLegacy(PlayHour& hour, double seconds) {
  OpenTile(hour, "LegacyItem");
  // With three rows, day 7 takes row 1 and day 8 row 2.
  const int row = hour.Day() % hour.RowCount("ItemList");
  return Raises([] { return Counted(AchievementSourceType::Legacy); },
                [&] {
                  hour.Tap(fmt::format("ItemList/{}/button", row));
                  Fight(hour, seconds, [quiet = 0]() mutable {
                    // It takes four glances in a row without a living enemy to stop. One enemy
                    // sets the count back to 0, so a short pause between enemies does not end the
                    // fight.
                    quiet = Units().CountAlive(PlayerType::Enemy) > 0 ? 0 : quiet + 1;
                    return quiet > 3;
                  });
                });
}

// The open tracks take turns. A newly opened layer is left for a stronger day.
bool PlayPills(PlayHour& hour, double seconds) {
  OpenTile(hour, "PillItem");
  hour.SetToggle(fmt::format("tabs/{}", hour.Day() % hour.RowCount("tabs")), true);
  const auto rows = OpenRows(hour);
  const auto pills = [] {
    using namespace ItemHelper;
    const User& user = Player();
    return user.GetMaterialCount(SpecialId_Pill) + user.GetMaterialCount(SpecialId_Pill2) +
           user.GetMaterialCount(SpecialId_Pill3);
  };
  return Raises(pills, [&] {
    // The last open row is passed over when there is another: of 4 rows this takes index 2, of a
    // single row index 0. With no open row, at throws.
    hour.Tap(rows.at(rows.size() > 1 ? rows.size() - 2 : 0)->Btn_Start);
    Fight(hour, seconds);
  });
}

bool PlayMyth(PlayHour& hour, double seconds) {
  const Allowance time(hour, seconds);
  return WhileWinning(time, [&] {
    OpenTile(hour, "MythItem");
    return Raises([] { return Player().MythData.GetMax(); },
                  [&] {
                    // If the next level has no open row, nothing is tapped, the maximum stays as
                    // it was, and the repetition ends.
                    StartRow(hour, Player().MythData.GetMax() + 1);
                    Fight(hour, kMapSeconds);
                  });
  });
}

bool PlayWorlds(PlayHour& hour, double seconds) {
  return WhileWinning({hour, seconds}, [&] {
    OpenTile(hour, "Btn_World");
    const auto rows = OpenRows(hour);
    // The day fixes the place in the list, so repeated wins stay with one world as long as the
    // number of open rows does not change.
    const int world = rows.at(hour.Day() % rows.size())->Id;
    return Raises([&] { return ValueOr(Player().WorldData.Record, world); },
                  [&] {
                    StartRow(hour, world);
                    Fight(hour, kDuelSeconds);
                  });
  });
}

// The order decides who gets the time first, since later outings share what earlier ones leave.
// The equipment copy has to stay in front, because PushOn takes the first entry for its milestone.
// An entry without a fifth value may be visited daily.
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

// Has to run before GoOn, which skips a mode whose opening is not in the journal.
void NoteOpenModes(PlayHour& hour) {
  hour.GoTo(Page::Modes);
  for (const Outing& outing : kOutings) {
    if (hour.Find(fmt::format("scrollRect/{}", outing.tile))) hour.Reached(outing.Opened());
  }
}

void GoOn(PlayHour& hour, const Outing& outing) {
  if (!hour.HasReached(outing.Opened()) || hour.SecondsToFight() <= 0) return;
  // An outing with 3 days goes out on days 3, 6 and 9 once it has been won, and on every day
  // before that.
  if (hour.HasReached(outing.Won()) && hour.Day() % outing.everyDays != 0) return;
  if (outing.play(hour, outing.seconds)) hour.Reached(outing.Won());
  hour.CloseDialogs();
}

bool PushOn(PlayHour& hour) {
  const int mapId = Player().MapId;
  if (EnterCopy(hour, mapId)) Fight(hour, kMapSeconds);
  // The player's map moving on is the only sign of a win, which also covers a map that could not
  // be entered.
  if (Player().MapId == mapId) return false;
  // Noted here as well as in GoOn, since PushOn is also called directly.
  hour.Reached(kOutings.front().Won());
  return true;
}

bool Farm(PlayHour& hour) {
  if (!EnterCopy(hour, Player().MapId - 1)) return false;
  // The outcome does not matter: having entered is enough for true, so a caller may repeat this
  // until entry fails.
  Fight(hour, kMapSeconds);
  return true;
}

void ChooseTheNight(PlayHour& hour) {
  const bool inDarkHall = hour.Day() % kNightsPerDarkHall == 0;
  // The same button is tapped for either choice, so when the night is already set as wanted
  // nothing may be tapped.
  if (inDarkHall == (Player().OffLineMapId > 0)) return;
  OpenTile(hour, "AnDianItem");
  // The hall opens nine maps behind the player's own.
  for (int level = 1; inDarkHall && level < 10; ++level) hour.Tap("btn_Level");
  hour.Tap("btn_Offline");
  hour.Wait(kGlanceSeconds);
  Leave(hour);
}

}  // namespace idle
