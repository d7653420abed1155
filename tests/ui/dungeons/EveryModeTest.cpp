/*
 * Runs one set of tests over a table of the dungeon modes: entering, leaving, losing, winning,
 * restarting, and the turn of the day during a run. A row tells how to reach a mode and what it
 * takes and pays. The fixture taps through to the start, checks that the battle is on and the fee
 * taken, and afterwards that nothing of the run is left over the tower. Rows without a prize or a
 * restart toggle stay out of the suites that need them.
 */
#include <cmath>

#include "battle/BattleField.h"
#include "battle/display/PlayerUI.h"
#include "config/ConfigHelper.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "items/ItemHelper.h"
#include "profile/bag/Bag.h"
#include "ui/dungeons/DungeonTest.h"

namespace idle {
namespace {

using Count = std::int64_t;

// How a run answers a death: it closes on the hero's, or the hero comes back and the screen stays,
// or it closes once the city falls.
enum class Death { Ends, Revives, EndsWithTheCity };

// The defaults describe a mode that takes no ticket and needs no preparation. The functions are
// plain pointers, so the lambdas in the table must capture nothing.
struct Mode {
  std::string name;
  RuleType rule;
  std::string screen;
  std::string tile;
  std::vector<std::string> choices{};
  // Makes the mode available, one win short of its end.
  void (*prepare)(User&) = [](User&) {};
  // What the player holds of the mode's tickets, and how many the entry takes.
  Count (*tickets)(User&) = [](User&) { return Count{0}; };
  Count fee = 0;
  // What a win raises, and by how much; null for a mode that never ends by itself.
  Count (*prize)(User&) = nullptr;
  Count gain = 1;
  Death death = Death::Ends;
  // The chooser's switch for restarts, if the mode has one.
  std::string autoToggle{};
};

// GoogleTest makes the test names from this output, so a name must hold only letters, digits and
// underscores and occur once.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

// More than the tiles ask, and one more than 20, at which the pill chooser still lacks the tab of
// the third track.
void Reborn(User& user) { user.Cycle.Data = 21; }

// Check has to run before the time is set, or the day's top-up could still be added to it.
void GivePillTime(User& user, double seconds) {
  Reborn(user);
  user.PillTime.Check(user.Cycle.Data);
  user.PillTime.Time.Data = seconds;
}

// A template argument in place of a capture, so that an instance fits the plain function pointers
// of Mode, as with Held below.
template <AchievementSourceType source>
Count Record(User& user) {
  return user.GetAchievementProgeress(source);
}

template <int id>
Count Held(User& user) {
  return user.GetMaterialCount(id);
}

// Rounded up, so that the fraction of a second fought since the start does not show: 8 s less the
// fee of 3 and 0.15 s of fight are 4.85, read as 5.
Count PillSeconds(User& user) { return std::lround(std::ceil(user.PillTime.Time.Data)); }

Mode PillTrack(int track, RuleType rule, Count (*material)(User&)) {
  return {.name = "Pill" + std::to_string(track),
          .rule = rule,
          .screen = "Map_Pill",
          .tile = "PillItem",
          .choices = {"Map_Dialog_Pill/tabs/" + std::to_string(track - 1),
                      "Map_Dialog_Pill/items/0/Btn_Start"},
          .prepare = [](User& user) { GivePillTime(user, 599); },
          .tickets = PillSeconds,
          .prize = material,
          .gain = 240};
}

std::vector<Mode> Modes() {
  return {
      {.name = "EquipCopy",
       .rule = RuleType::EquipCopy,
       .screen = "Map_EquipCopy",
       .tile = "EquipCopy",
       .choices = {"Dialog_BossInfo/items/0/Btn_Start"},
       .tickets = [](User& user) { return user.MagicCopyTikerCount.Data; },
       .fee = 1,
       .prize = [](User& user) { return Count{user.MapId}; },
       .autoToggle = "Dialog_BossInfo/toggle_Auto"},
      {.name = "BossFamily",
       .rule = RuleType::BossFamily,
       .screen = "Map_BossFamily",
       .tile = "BossFamilyItem",
       .choices = {"Dialog_BossFamily/items/0/Btn_Start"},
       .prepare =
           [](User& user) {
             user.Bag().Receive({ItemHelper::BuildMaterial(ItemHelper::SpecialId_Boss_Ticket, 9)});
           },
       .tickets = Held<ItemHelper::SpecialId_Boss_Ticket>,
       .fee = 1,
       .prize =
           [](User&) {
             // Either 0 or 1: the count of bosses left is read from the label, which is still
             // found after the screen has closed.
             return Count{WidgetDriver::At<Text>("Map_BossFamily/Txt_Count").GetText() ==
                          "剩余BOSS：0"};
           },
       .autoToggle = "Dialog_BossFamily/toggle_Auto"},
      {.name = "Phantom",
       .rule = RuleType::Phantom,
       .screen = "Map_Phantom",
       .tile = "PhantomItem",
       .choices = {"Dialog_Phantom/items/0/button"},
       .prize = [](User& user) { return Count{user.PhantomRecord.begin()->second}; },
       .autoToggle = "Dialog_Phantom/toggle_Auto"},
      {.name = "DarkHall",
       .rule = RuleType::AnDian,
       .screen = "Map_AnDian",
       .tile = "AnDianItem",
       .death = Death::Revives},
      {.name = "Defend",
       .rule = RuleType::Defend,
       .screen = "Map_Defend",
       .tile = "DefendItem",
       .choices = {"Dialog_Defend/ItemList/0/Btn_Start"},
       .prepare =
           [](User& user) {
             // The record has to be built here, since the tickets are read from CurrentDict before
             // the tile is opened. At a progress of 100 one win ends the mode, and the achievement
             // rises from 0 to 100 by it.
             user.DefendData.BuildCurrent();
             user.DefendData.GetCurrentRecord(1)->Progress.Data = 100;
           },
       .tickets = [](User& user) { return user.DefendData.CurrentDict.at(1).Count.Data; },
       .fee = 1,
       .prize = Record<AchievementSourceType::Defend>,
       .gain = 100,
       .death = Death::EndsWithTheCity},
      {.name = "HeroPhantom",
       .rule = RuleType::HeroPhantom,
       .screen = "Map_HeroPhantom",
       .tile = "HeroPhantomItem",
       .tickets = [](User& user) { return user.HeroPhatomData.Count.Data; },
       .fee = 1,
       .prize = [](User& user) { return user.HeroPhatomData.Current.value().Progress.Data; }},
      {.name = "Infinite",
       .rule = RuleType::Infinite,
       .screen = "Map_Infinite",
       .tile = "InfiniteItem",
       .prepare =
           [](User& user) {
             Reborn(user);
             *user.InfiniteData.GetCurrentRecord() = {{ConfigHelper::Infinit_Max}, {2}};
           },
       .tickets = [](User& user) { return user.InfiniteData.Current.value().Count.Data; },
       .fee = 1,
       .prize = Record<AchievementSourceType::Infinite>,
       .gain = ConfigHelper::Infinit_Max},
      {.name = "Legacy",
       .rule = RuleType::Legacy,
       .screen = "Map_Legacy",
       .tile = "LegacyItem",
       .choices = {"Dialog_Copy_Legacy/ItemList/0/button"},
       .prepare =
           [](User& user) {
             user.MapId = 1070;
             user.LegacyTikerCount.Data = 1;
           },
       .tickets = [](User& user) { return user.LegacyTikerCount.Data; },
       .prize = [](User& user) { return user.LegacyPoint.Data; },
       .death = Death::Revives},
      {.name = "Pill1",
       .rule = RuleType::Pill,
       .screen = "Map_Pill",
       .tile = "PillItem",
       .choices = {"Map_Dialog_Pill/items/0/Btn_Start"},
       .prepare = [](User& user) { GivePillTime(user, 8); },
       .tickets = PillSeconds,
       .fee = 3,
       .prize = [](User& user) { return Count{Held<ItemHelper::SpecialId_Pill>(user) > 0}; },
       .death = Death::Revives},
      PillTrack(2, RuleType::Pill2, Held<ItemHelper::SpecialId_Pill2>),
      PillTrack(3, RuleType::Pill3, Held<ItemHelper::SpecialId_Pill3>),
      {.name = "Babel",
       .rule = RuleType::Babel,
       .screen = "Map_Babel",
       .tile = "BabelItem",
       .choices = {"Map_Dialog_Babel/Btn_Start"},
       .prepare =
           [](User& user) {
             Reborn(user);
             // Not 0: opening the chooser may top up an empty count, and then the count after
             // entry would not be the count before less the fee.
             user.BabelCount.Data = 5;
           },
       .tickets = [](User& user) { return user.BabelCount.Data; },
       .fee = 1,
       .prize = [](User& user) { return user.BabelData.Data; },
       .gain = 4,
       .autoToggle = "Map_Dialog_Babel/toggle_Auto"},
      {.name = "Myth",
       .rule = RuleType::Myth,
       .screen = "Map_Myth",
       .tile = "MythItem",
       .choices = {"Map_Dialog_Myth/items/0/Btn_Start"},
       .prepare = Reborn,
       .prize = [](User& user) { return Count{user.MythData.GetMax()}; }},
      {.name = "World",
       .rule = RuleType::World,
       .screen = "Map_World",
       .tile = "Btn_World",
       .choices = {"Map_Dialog_World/items/0/Btn_Start"},
       .prepare = Reborn,
       .prize = [](User& user) { return Count{user.WorldData.GetLayer(1)}; },
       .autoToggle = "Map_Dialog_World/toggle_Auto"},
  };
}

template <class Predicate>
std::vector<Mode> ModesWhere(Predicate keep) {
  auto modes = Modes();
  std::erase_if(modes, std::not_fn(keep));
  return modes;
}

class EveryMode : public DungeonTest, public testing::WithParamInterface<Mode> {
 protected:
  void Enter(bool restarts = false) { ExpectEntered(TapStart(restarts)); }

  // Taps through to the start of a run, whose battle comes on the field a moment later. Answers
  // the tickets held before.
  Count TapStart(bool restarts = false) {
    // The order matters: prepare builds the records that tickets reads, and the toggle lies in the
    // chooser, so it is set after the tile and before the tap that starts the run.
    mode.prepare(Player());
    const Count held = mode.tickets(Player());
    OpenTile(mode.tile);
    if (restarts) SetToggle(mode.autoToggle, true);
    for (const std::string& choice : mode.choices) Tap(choice);
    return held;
  }

  void ExpectEntered(Count ticketsBefore) {
    Advance(0.15);
    ASSERT_EQ(RunningMode(), mode.rule);
    EXPECT_TRUE(IsShown(mode.screen));
    EXPECT_FALSE(IsShown("View_More/scrollRect"));
    EXPECT_EQ(mode.tickets(Player()), ticketsBefore - mode.fee);
    // Held weakly, so that watching the rule does not keep it alive; once the run is over it must
    // have expired.
    rule = Game().BattleRule;
  }

  // False when the screen is still up after 5 s, as it must be in a mode that revives the hero.
  bool Lose() {
    Slay(mode.death == Death::EndsWithTheCity ? *Units().GetDefend() : *Units().GetHero());
    return AdvanceUntil([this] { return !IsShown(mode.screen); }, 5);
  }

  // Long enough for a revival or a countdown that was left running to show itself.
  void ExpectOnlyTheTowerRemains() {
    Advance(0.25);
    EXPECT_TRUE(rule.expired());
    EXPECT_FALSE(Game().IsGameOver());
    EXPECT_TRUE(IsShown("View_More/scrollRect"));
    for (const APlayer* unit : Units().GetAllPlayers(true)) {
      EXPECT_THAT(unit->Transform->Path(), testing::HasSubstr("View_Map"));
    }
    // Listening begins only now, so late lines of the ended run in the first 0.25 s are let pass.
    // The 11 s after outlast the 10 s that a revival is given below.
    Heard<BattleMsgEvent> lines(GlobalBus());
    Advance(11);
    EXPECT_THAT(lines, testing::Each(testing::Field(&BattleMsgEvent::Type, RuleType::Normal)));
    EXPECT_EQ(RunningMode(), RuleType::Normal);
    EXPECT_FALSE(IsShown(mode.screen));
    EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation"));
    EXPECT_FALSE(IsShown("Dialog_Buff"));
    const auto& field = At<BattleField>(mode.screen + "/Field");
    EXPECT_THAT(field.PlayerRoot.Children(), testing::IsEmpty());
    EXPECT_THAT(field.EffectRoot.Children(), testing::IsEmpty());
  }

  const Mode& mode = GetParam();
  // Hears from the start of the test, so a size of 1 means that the run ended once in all, also
  // after the long wait.
  Heard<BattlerEndEvent> ends{GlobalBus()};
  std::weak_ptr<ABattleRule> rule;
};

TEST_P(EveryMode, TheExitButtonLeadsBackToTheTower) {
  Enter();
  Advance(0.5);
  Leave(mode.screen);
  ExpectOnlyTheTowerRemains();
  EXPECT_EQ(ends.size(), 1);
}

// The exit button lies over the bar's 锻造, which the screen hid from the player all along.
TEST_P(EveryMode, ADoubleTapOnExitOpensNothingThatTheScreenCovered) {
  Enter();
  Advance(0.5);
  // The top bar stays free over the screen.
  if (IsShown("Dialog_Buff")) Tap("Dialog_Buff/Btn_Close");
  Tap("View_TopStatu/Btn_Setting");
  Tap("Dialog_Settings/Btn_Close");
  Leave(mode.screen);
  TapAfter(0.06, "View_BottomNavBar/btn_Forge");
  EXPECT_FALSE(IsShown("View_Forge"));
  ExpectOnlyTheTowerRemains();
}

// The day's attempts are in the records that the turn of the day clears.
TEST_P(EveryMode, ARunPastMidnightKeepsItsDayAndTheDayTurnsOnceItIsOver) {
  Clock().SetLocalTime(DateTime{2025, 6, 11, 23, 59, 0});
  Player().DataDate = TimeHelper::NowTicks();
  Enter();
  // However long the player looked before each tap, the run has begun on the 11th.
  Clock().SetLocalTime(DateTime{2025, 6, 11, 23, 59, 59});
  Advance(1);
  ASSERT_EQ(TimeHelper::LocalNow().Day, 12);
  EXPECT_EQ(DateTime::FromTicks(Player().DataDate).Day, 11);
  if (IsShown(mode.screen)) Leave(mode.screen);
  Advance(1);
  EXPECT_EQ(DateTime::FromTicks(Player().DataDate).Day, 12);
}

// A run begins at the tap on its start, before its battle is on the field, and the clock may
// jump in between.
TEST_P(EveryMode, AClockJumpAsTheRunStartsLeavesTheRunItsDay) {
  // Eleven days on, the day of the month is never the same, so comparing Day alone tells the two
  // dates apart.
  constexpr double kElevenDays = 11 * 24 * 3600;
  Player().DataDate = TimeHelper::NowTicks();
  const int startDay = TimeHelper::LocalNow().Day;
  const Count held = TapStart();
  Clock().Move(kElevenDays);
  ExpectEntered(held);
  Advance(1);
  EXPECT_EQ(DateTime::FromTicks(Player().DataDate).Day, startDay);
  if (IsShown(mode.screen)) Leave(mode.screen);
  Advance(1);
  EXPECT_EQ(DateTime::FromTicks(Player().DataDate).Day, TimeHelper::LocalNow().Day);
}

TEST_P(EveryMode, ALossEndsTheModeWithoutAPrizeOrRevivesTheHero) {
  Enter();
  const Count before = mode.prize ? mode.prize(Player()) : 0;
  ASSERT_EQ(Lose(), mode.death != Death::Revives);
  if (mode.death == Death::Revives) {
    EXPECT_TRUE(AdvanceUntil([] { return Units().GetHero()->IsSurvice(); }, 10));
    // Slain again and left with the revival still pending, which must not come over the tower
    // afterwards.
    Slay(*Units().GetHero());
    Advance(1.5);
    Leave(mode.screen);
  } else {
    // The prize is called without a check here, so a mode that has none must be one that revives,
    // as DarkHall is.
    EXPECT_EQ(mode.prize(Player()), before);
  }
  ExpectOnlyTheTowerRemains();
  EXPECT_EQ(ends.size(), 1);
}

using EveryWinnableMode = EveryMode;

TEST_P(EveryWinnableMode, AWinPaysOnce) {
  Enter();
  // Read after the entry, as PhantomRecord may be empty before it and that mode's prize looks at
  // the first element.
  const Count before = mode.prize(Player());
  ASSERT_TRUE(Win(mode.screen));
  ExpectOnlyTheTowerRemains();
  EXPECT_EQ(mode.prize(Player()), before + mode.gain);
  EXPECT_EQ(ends.size(), 1);
}

using EveryRestartingMode = EveryMode;

TEST_P(EveryRestartingMode, RestartsForOneMoreFeeUntilThePlayerCancels) {
  Enter(true);
  ASSERT_TRUE(Lose());
  EXPECT_EQ(TextOf("Dialog_SecondaryConfirmation/txt_Msg"), "2S后自动挑战");
  // Read in the countdown, so the entry checked next has to take exactly one more fee. prepare is
  // not run again: the restart lives on what is left.
  const Count held = mode.tickets(Player());
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown(mode.screen); }, 2.5));
  ExpectEntered(held);

  ASSERT_TRUE(Lose());
  const Count left = mode.tickets(Player());
  Tap("Dialog_SecondaryConfirmation/Btn_Cancle");
  ExpectOnlyTheTowerRemains();
  EXPECT_EQ(mode.tickets(Player()), left);
}

TEST_P(EveryRestartingMode, LeavingDuringTheExitCountdownPreventsTheRestart) {
  Enter(true);
  Slay(*Units().GetHero());
  // After 1.5 s the hero is down but the screen still counts down to its closing, so its exit can
  // be tapped; leaving this way must call off the restart too.
  Advance(1.5);
  Leave(mode.screen);
  ExpectOnlyTheTowerRemains();
}

const auto kByName = testing::PrintToStringParamName();

INSTANTIATE_TEST_SUITE_P(Dungeons, EveryMode, testing::ValuesIn(Modes()), kByName);
// AWinPaysOnce calls prize unchecked, so modes without one are left out.
INSTANTIATE_TEST_SUITE_P(
    Dungeons, EveryWinnableMode,
    testing::ValuesIn(ModesWhere([](const Mode& mode) { return mode.prize != nullptr; })), kByName);
INSTANTIATE_TEST_SUITE_P(Dungeons, EveryRestartingMode,
                         testing::ValuesIn(ModesWhere([](const Mode& mode) {
                           return !mode.autoToggle.empty();
                         })),
                         kByName);

}  // namespace
}  // namespace idle
