/*
 * Plays the menu, lock screen, ad rewards and token exchanges through their widgets, then checks
 * texts, toasts and player data. FloatingMenu starts the game with the menu unfolded; RewardPanel
 * and TokenExchange build on it, one opening the ad panel and the other filling the offer tables.
 * Tests share one running game, clock and file system through the fixture, so the order of steps
 * matters: rows and goods go in before the dialog that reads them is opened, and the menu is
 * unfolded again after each restart. Dates in the tests count from the start at noon on 11 June
 * 2025.
 */
#include "config/tables/combat/MapTables.h"
#include "config/tables/goods/DropTables.h"
#include "config/tables/goods/FestiveTables.h"
#include "core/TimeHelper.h"
#include "core/events/ModeEvents.h"
#include "game/host/RewardedAd.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "profile/bag/Bag.h"
#include "support/GameTest.h"
#include "support/Rows.h"
#include "ui/shell/rewards/AdRewards.h"
#include "ui/shell/rewards/Com_AD.h"

namespace idle {
namespace {

constexpr double kDay = TimeHelper::kSecondsPerDay;
constexpr int kToken = ItemHelper::SpecialId_Chunjie;
constexpr int kPrize = ItemHelper::SpecialId_Boss_Ticket;

// The game begins on Wednesday 2025-06-11.
class FloatingMenu : public PlayTest {
 protected:
  // Entries are reachable only in the unfolded menu, so each test starts with it open.
  FloatingMenu() { Tap("Tg_Expend"); }

  // Quits before the clock is changed, so the game meets the new time at start and not while
  // running. The restart folds the menu, hence the second tap.
  void ComeBackAt(const DateTime& time) {
    Quit();
    Clock().SetLocalTime(time);
    Start();
    Tap("Tg_Expend");
  }
  // Looks first, as a player does.
  static void Drag(const std::string& entry, Vector2 way) {
    WaitUntilSettled("Menu/" + entry);
    Stroke(Shown<PointerArea>("Menu/" + entry), way);
  }
  // Sends one press, move and release without waiting for the menu to settle, which lets a test
  // touch an entry while it is still moving. Drag waits first.
  static void Stroke(PointerArea& area, Vector2 way) {
    area.Press({});
    area.Move(way);
    area.Release(way);
  }
  // A finger seldom lifts exactly where it landed. A shift of {2, -2} still has to count as a
  // click, while the drag test shows that {10, 0} does not.
  static void Click(const std::string& entry) { Drag(entry, {2, -2}); }
  // A full disk takes part of what is written, and lets nothing be removed but files.
  void FillTheDisk() {
    Files().BeforeChange = [this](WatchedFiles::Change change, const std::string& path) {
      if (change == WatchedFiles::Change::Remove) return;
      // Names the base class so that this write goes to the disk directly and not through the hook
      // again. The fragment stays behind when the error is thrown, as a broken-off save would
      // leave it.
      if (change == WatchedFiles::Change::Write) Files().DiskFileSystem::Write(path, "frag");
      throw FileError(std::make_error_code(std::errc::no_space_on_device), path);
    };
  }

  static std::int64_t Owned(int id) { return Player().GetMaterialCount(id); }
  // Leaves no cell for a material that the player does not yet have.
  static void FillTheBag() {
    // Each added box must take one cell of this tab, or the loop would not end. Goods that a test
    // needs have to be given before this call.
    constexpr int kTab = BoxItem::kMaterialTab;
    while (Player().GetBagIdleCount(kTab) > 0) {
      Player().Bags.push_back(std::make_shared<BoxItem>(
          BoxItem{.Item = ItemHelper::BuildMaterial(ItemHelper::SpecialId_Wing_Stone, 1),
                  .MagicNubmer = {1},
                  .BoxId = Player().Bag().GetNextBoxId(kTab)}));
    }
  }
  // Uses Id 1 each time, so a test can call it again to put other dates in place of those set by
  // its fixture.
  static void SetFestival(std::string start, std::string end) {
    AddRows<DropLimitConfigCategory>(
        {{.Id = 1, .Name = "端午", .StartDate = std::move(start), .EndDate = std::move(end)}});
  }
};

// Two drags add up: -30 + 10 gives -20 across, and -200 + 0 gives -200 down. Both start on an
// entry, and neither may open what the entry stands for.
TEST_F(FloatingMenu, ADragMovesTheMenuAndIsNoClick) {
  Drag("btn_Power", {-30, -200});
  Drag("btn_Exit", {10, 0});
  EXPECT_EQ(At("Dialog_FloatButtons/Menu").GetPlacement().position, (Vector2{-20, -200}));
  EXPECT_FALSE(IsShown("Com_Power"));
  EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation"));
}

// Folds and unfolds the menu, then strokes an entry 0.12 seconds later, when a second tap meant
// for the toggle could land on it. The same stroke works once the menu has settled.
TEST_F(FloatingMenu, AnEntryTakesNoTapTheMomentTheMenuUnfolds) {
  Tap("Tg_Expend");
  Tap("Tg_Expend");
  Advance(0.12);
  Stroke(Shown<PointerArea>("Menu/btn_Power"), {2, -2});
  EXPECT_FALSE(IsShown("Com_Power"));

  Click("btn_Power");
  EXPECT_TRUE(IsShown("Com_Power"));
}

TEST_F(FloatingMenu, TheExitQuestionSavesWhateverTheAnswer) {
  Player().Name = "青云";
  Click("btn_Exit");
  Tap("Dialog_SecondaryConfirmation/Btn_Cancle");
  // Kill follows the cancelled question directly, so the name can only come back if answering the
  // question had already saved it.
  Kill();
  Start();
  EXPECT_EQ(Player().Name, "青云");

  Tap("Tg_Expend");
  Click("btn_Exit");
  Tap("Dialog_SecondaryConfirmation/Btn_OK");
  Step();
  EXPECT_TRUE(HasQuit());
}

// Quitting after a failed save would lose everything since the last good one without a word.
TEST_F(FloatingMenu, OnAFullDiskTheExitSaysWhyAndTheGameStaysOpen) {
  Player().Name = "青云";
  FillTheDisk();
  // Both answers try to save, so both must report the full disk. Toasts are cleared each round, or
  // the message of the first answer would pass for that of the second.
  for (const std::string answer : {"Btn_OK", "Btn_Cancle"}) {
    ClearToasts();
    Click("btn_Exit");
    Tap("Dialog_SecondaryConfirmation/" + answer);
    Step();
    EXPECT_FALSE(HasQuit()) << answer;
    EXPECT_EQ(LastToast(), "存档失败（磁盘已满）") << answer;
  }

  // The disk has room again. The name is still in memory, so the next exit saves it and may quit.
  Files().BeforeChange = nullptr;
  Click("btn_Exit");
  Tap("Dialog_SecondaryConfirmation/Btn_OK");
  Step();
  EXPECT_TRUE(HasQuit());
  Start();
  EXPECT_EQ(Player().Name, "青云");
}

// Two seconds after 23:59:59 it is 00:00:01 on the next day, so time and date must both turn while
// the screen is open.
TEST_F(FloatingMenu, TheLockScreenKeepsTimeUntilSlidToTheEnd) {
  Clock().SetLocalTime({2025, 6, 11, 23, 59, 59});
  Click("btn_Power");
  EXPECT_EQ(TextOf("Com_Power/Time"), "23:59");
  Advance(2);
  EXPECT_EQ(TextOf("Com_Power/Time"), "00:00");
  EXPECT_EQ(TextOf("Com_Power/Date"), "6月12日 星期四");

  Slide("Com_Power/Slider", 0.99);
  EXPECT_TRUE(IsShown("Com_Power"));
  // The second round shows that a reopened lock screen has to be slid again and can be.
  for (int round = 0; round < 2; ++round) {
    Slide("Com_Power/Slider", 1);
    EXPECT_FALSE(IsShown("Com_Power"));
    Click("btn_Power");
  }
}

// The event reaches the lock screen while it is closed, so the name is read with At, which also
// finds hidden widgets. Opening the screen then replaces the name with the idle text.
TEST_F(FloatingMenu, TheLockScreenNamesAMapChosenWhileItWasClosedUntilItOpens) {
  constexpr int kMap = 990001;
  AddRows<MapConfigCategory>({{.Id = kMap, .Name = "幽暗密林"}});
  GlobalBus().Raise(ChangeMapEvent{.MapId = kMap});
  EXPECT_EQ(At<Text>("Com_Power/Map").GetText(), "幽暗密林");
  Click("btn_Power");
  EXPECT_EQ(TextOf("Com_Power/Map"), "挂机中...");
}

TEST_F(FloatingMenu, TheExchangesAreListedOnlyInTheirTime) {
  SetFestival("2025-07-01", "2025-07-10");
  EXPECT_FALSE(IsShown("Btn_Festive_Week"));

  ComeBackAt({2025, 7, 10, 23, 59, 0});
  EXPECT_EQ(TextOf("Txt_Festive"), "端午");
  EXPECT_TRUE(IsShown("Btn_Festive"));
  EXPECT_TRUE(IsShown("Btn_Seven_Day"));

  // One minute past the new player's thirty days, which end at noon on 11 July. The festival's
  // last date is over too.
  ComeBackAt({2025, 7, 11, 12, 1, 0});
  EXPECT_FALSE(IsShown("Btn_Festive"));
  EXPECT_FALSE(IsShown("Btn_Seven_Day"));

  // 13 July is a Sunday. Moving the clock by 60 seconds makes it Monday, so the tap must check the
  // time itself and not rely on the button being on show.
  ComeBackAt({2025, 7, 13, 23, 59, 0});
  // The player has the button in view when the weekend ends, and taps it at once.
  WaitUntilSettled("Btn_Festive_Week");
  Clock().Move(60);
  Tap("Btn_Festive_Week");
  EXPECT_FALSE(IsShown("Dialog_Festive_Week"));
  EXPECT_FALSE(IsShown("Btn_Festive_Week"));
}

class RewardPanel : public FloatingMenu {
 protected:
  RewardPanel() { Tap("btn_AD"); }

  // The other kind's button has to be hidden while a claim is under way. The 1.1 seconds let the
  // claim finish, so that calls can follow one another.
  void ClaimBossTickets() {
    Tap("Btn_Read2");
    EXPECT_FALSE(IsShown("Btn_Read1"));
    Advance(1.1);
  }
  static AdReward Worth(ADTypeEnum type) { return AdReward::Of(Player(), type, 2, true); }
};

// Three claims pay 14 tickets each and the fourth only brings the toast. A claim moves the counter
// by two, hence 6/6 after three and 2/6 after the first of the next day, while the record of real
// ads grows by one.
TEST_F(RewardPanel, EachKindPaysThreeTimesADay) {
  for (int claim = 0; claim < 4; ++claim) ClaimBossTickets();
  EXPECT_EQ(Owned(kPrize), 3 * 14);
  EXPECT_THAT(Toasts(), testing::Contains("广告次数已用尽，请观看其它广告或明日再来"));
  EXPECT_EQ(TextOf("txt_Reward_Exp_Count"), "6/6");
  EXPECT_EQ(TextOf("txt_Reward_Gold_Count"), "0/6");
  EXPECT_EQ(Player().Record.GetRecord(static_cast<int>(RecordType::AdReal)), 3);

  Clock().Move(kDay);
  ClaimBossTickets();
  EXPECT_EQ(TextOf("txt_Reward_Exp_Count"), "2/6");
}

// This reward holds an item as well as gold. The item finds no cell, so the gold is withheld too
// and the claim is not counted.
TEST_F(RewardPanel, AFullBagKeepsTheClaim) {
  FillTheBag();
  const double gold = Player().MagicGold.Data;
  Tap("Btn_Read1");
  EXPECT_EQ(TextOf("txt_Reward_Gold_Count"), "0/6");
  EXPECT_EQ(Player().MagicGold.Data, gold);
}

TEST_F(RewardPanel, RewardsGrowWithProgressAndDoNotWrap) {
  EXPECT_EQ(Worth(ADTypeEnum::GoldCount).Items.at(0)->Count, 20);
  EXPECT_EQ(Worth(ADTypeEnum::CopyTicketCount).Items.at(0)->Count, 76);
  // The stones fit n * (n / 2 + 1) * 1440 with n = map - 999 and whole division: map 1010 gives 11
  // * 6 = 66 times 1440. Map 2999 gives 2,882,880,000, which is more than a 32-bit int holds.
  for (const auto& [map, stones] :
       {std::pair{1000, 1440LL}, {1010, 66 * 1440LL}, {2999, 2000LL * 1001 * 1440}}) {
    Player().MapId = map;
    EXPECT_EQ(Worth(ADTypeEnum::StoneCount).Items.at(0)->Count, stones);
  }
  Player().AttributeBonus.SetAttr(AttributeEnum::SecondExp, AttributeFrom::HeroBase, 1e30);
  const double income = Player().AttributeBonus.GetTotalAttrDouble(AttributeEnum::SecondExp);
  // Makes sure the huge income reached the total, as the next check would also pass with a small
  // one.
  ASSERT_GE(income, 1e30);
  EXPECT_DOUBLE_EQ(Worth(ADTypeEnum::GoldCount).Exp, 4320 * income * 1.2);
}

TEST_F(RewardPanel, AVideoPaysOnlyWhenWatchedAndItsStandInPaysLess) {
  auto& panel = Screen<Com_AD>();
  panel.OnVideoResult(ADTypeEnum::ExpCount, static_cast<int>(AdStateEnum::LoadFail));
  EXPECT_EQ(TextOf("txt_Error_Count"), "失败次数:1/6");
  EXPECT_FALSE(panel.CheckCd());
  Clock().Move(Com_AD::Time_Error + 1);
  EXPECT_TRUE(panel.CheckCd());

  panel.OnVideoResult(ADTypeEnum::ExpCount, static_cast<int>(AdStateEnum::Reward));
  panel.ReadFakeAd(ADTypeEnum::ExpCount);
  // After 44 seconds only the watched video has paid its 14. The fake ad is still running and pays
  // its 8 by second 62.
  Advance(44);
  EXPECT_EQ(Owned(kPrize), 14);
  Advance(18);
  EXPECT_EQ(Owned(kPrize), 14 + 8);
}

TEST_F(RewardPanel, AVideoWatchedWithTheClockAYearAheadHoldsTheNextOnlyForItsCoolDown) {
  auto& panel = Screen<Com_AD>();
  Clock().Move(365 * kDay);
  panel.OnVideoResult(ADTypeEnum::ExpCount, static_cast<int>(AdStateEnum::Reward));
  // The last video now lies a year in the future. The cool-down must still end after Time_Success
  // seconds of play and not when the clock catches up.
  Clock().Move(-365 * kDay);
  EXPECT_FALSE(panel.CheckCd());
  Step(Com_AD::Time_Success + 1);
  EXPECT_TRUE(panel.CheckCd());
}

class TokenExchange : public FloatingMenu {
 protected:
  // Ten tokens buy two prizes, five times.
  template <class Row>
  static Row Offer(Row row) {
    row.Cost = 10;
    row.Max = 5;
    row.TargetType = static_cast<int>(ItemType::Material);
    row.TargetId = kPrize;
    row.TargetCount = 2;
    return row;
  }

  // Hidden rows keep their index, so this finds the first one in view. The search has no upper
  // end: call it only while some row is shown.
  static std::string FirstRowOnShow() {
    for (int row = 0;; ++row) {
      const auto path = fmt::format("Dialog_Festive/itemList/{}", row);
      if (IsShown(path)) return path;
    }
  }
  static void Reopen() {
    Tap("Dialog_Festive/Btn_Close");
    Tap("Btn_Festive");
  }

  // The festival covers the starting date. Of the three offers only the first is open at once: the
  // second waits for step 1 to be used up, the third for a rebirth.
  TokenExchange() {
    SetFestival("2025-06-01", "2025-07-01");
    UseRows<FestiveConfigCategory>({Offer<FestiveConfig>({.Id = 1, .Step = 1}),
                                    Offer<FestiveConfig>({.Id = 2, .Step = 2}),
                                    Offer<FestiveConfig>({.Id = 3, .RequireCycle = 1})});
  }
};

// 29 tokens pay for two exchanges and leave 9, too few for a third. With 48 more there are 57, but
// the limit leaves three exchanges, so 27 tokens remain and 5 * 2 prizes are held.
TEST_F(TokenExchange, ABatchStopsAtTheTokensOrTheLimitAndThenTheNextTierOpens) {
  GiveMaterial(kToken, 29);
  Tap("Btn_Festive");
  EXPECT_EQ(RowCount("Dialog_Festive/itemList"), 1);
  Tap("Dialog_Festive/itemList/0/Btn_Batch");
  EXPECT_EQ(TextOf("Dialog_Festive/itemList/0/Txt_Limit_Content"), "2/5");
  Tap("Dialog_Festive/itemList/0/Btn_Ok");
  EXPECT_EQ(LastToast(), "材料不足");

  GiveMaterial(kToken, 48);
  Tap("Dialog_Festive/itemList/0/Btn_Batch");
  EXPECT_EQ(TextOf("Dialog_Festive/Txt_Total"), "27 个");
  EXPECT_EQ(Owned(kPrize), 10);
  EXPECT_TRUE(IsShown("Dialog_Festive/itemList/1"));
  Reopen();
  EXPECT_FALSE(IsShown("Dialog_Festive/itemList/0"));
  EXPECT_TRUE(IsShown("Dialog_Festive/itemList/1"));

  // The toggle brings finished offers back into view, without a button to buy.
  Tap("Dialog_Festive/Toggle_Auto");
  EXPECT_TRUE(IsShown("Dialog_Festive/itemList/0"));
  EXPECT_FALSE(IsShown("Dialog_Festive/itemList/0/Btn_Ok"));
}

TEST_F(TokenExchange, AFinishedOfferKeepsItsRowUntilTheListIsShownAgain) {
  GiveMaterial(kToken, 100);
  Tap("Btn_Festive");
  for (int left = 5; left > 1; --left) Tap("Dialog_Festive/itemList/0/Btn_Ok");
  // A double tap on the last exchange: the second tap lands on what is then under the finger.
  Tap("Dialog_Festive/itemList/0/Btn_Ok");
  // If the finished row vanished at once, the next tier would move under the finger and the second
  // tap would buy from it. Ten more tokens would then be gone.
  const std::string underFinger = FirstRowOnShow() + "/Btn_Ok";
  if (IsShown(underFinger)) TapAfter(0.15, underFinger);
  EXPECT_EQ(Player().GetFestiveCount(1), 5);
  EXPECT_EQ(Player().GetFestiveCount(2), 0);
  EXPECT_EQ(Owned(kToken), 50);
  EXPECT_EQ(TextOf("Dialog_Festive/itemList/0/Txt_State"), "已兑完");

  Reopen();
  EXPECT_EQ(FirstRowOnShow(), "Dialog_Festive/itemList/1");
}

TEST_F(TokenExchange, AFullBagKeepsTheTokensAndTheCount) {
  // Tokens come first because they need a cell themselves. With 15, a sale would leave 5 and their
  // cell stays taken; with exactly 10 it could free a cell for the prize.
  GiveMaterial(kToken, 15);
  FillTheBag();
  Tap("Btn_Festive");
  Tap("Dialog_Festive/itemList/0/Btn_Ok");
  EXPECT_EQ(Owned(kToken), 15);
  EXPECT_EQ(Player().GetFestiveCount(1), 0);
}

TEST_F(TokenExchange, NothingIsSoldBeforeTheFestival) {
  SetFestival("2025-10-01", "2025-10-08");
  Tap("Btn_Festive");
  // The end date is exclusive here: an end of 8 October is shown as 7 October, 23:59.
  EXPECT_EQ(TextOf("Dialog_Festive/Txt_Time"), "活动持续时间 10月1日00:00  到 10月7日23:59  ");
  EXPECT_FALSE(IsShown("Dialog_Festive/itemList/0/Btn_Ok"));
}

TEST_F(TokenExchange, TheWeekendStartsAfreshInARunningGame) {
  UseRows<FestiveWeekConfigCategory>({Offer<FestiveWeekConfig>({.Id = 1})});
  ComeBackAt({2025, 6, 15, 12});
  GiveMaterial(kToken, 50);
  Tap("Btn_Festive_Week");
  Tap("Dialog_Festive_Week/itemList/0/Btn_Batch");
  EXPECT_EQ(TextOf("Dialog_Festive_Week/itemList/0/Txt_State"), "已兑完");
  Tap("Dialog_Festive_Week/Btn_Close");

  // From Sunday 15 June to Sunday 22 June without a restart. All 50 tokens were spent, so the
  // button depends on the new week's limit and not on the tokens held.
  Clock().Move(7 * kDay);
  Tap("Btn_Festive_Week");
  EXPECT_EQ(TextOf("Dialog_Festive_Week/itemList/0/Txt_Limit_Content"), "0/5");
  EXPECT_TRUE(IsShown("Dialog_Festive_Week/itemList/0/Btn_Ok"));
}

// The new player's thirty days end at the hour of creation, noon; the game stays open meanwhile.
TEST_F(FloatingMenu, TheNewPlayersOfferClosesAtItsEndWhileTheGameIsOpen) {
  Clock().Move(29.75 * kDay);
  Advance(1);
  ASSERT_TRUE(IsShown("Btn_Seven_Day"));
  // Creation at noon plus 29.75 days is 06:00 on the last day, and the last quarter leads to noon.
  // The button is still in view, and the tap must find the offer closed.
  Clock().Move(0.25 * kDay);
  Tap("Btn_Seven_Day");
  EXPECT_FALSE(IsShown("Dialog_Seven_Day"));
  EXPECT_FALSE(IsShown("Btn_Seven_Day"));
}

TEST_F(FloatingMenu, TheOffersOfADayAppearAndGoAsItTurnsWhileTheGameIsOpen) {
  Clock().Move(40 * kDay);
  Advance(1);
  EXPECT_FALSE(IsShown("Btn_Seven_Day"));
  EXPECT_FALSE(IsShown("Btn_Festive_Week"));
  // Saturday, ten seconds before midnight. Advance carries the running game into Sunday, and the
  // entry must appear without the menu being opened again.
  Clock().SetLocalTime({2025, 7, 26, 23, 59, 50});
  Advance(20);
  EXPECT_TRUE(IsShown("Btn_Festive_Week"));
}

TEST_F(TokenExchange, NewPlayersOffersUnlockDayByDay) {
  UseRows<SevenDayConfigCategory>(
      {Offer<SevenDayConfig>({.Id = 1, .Day = 3}), Offer<SevenDayConfig>({.Id = 2, .Day = 4})});
  // Two days after creation is the third day, so the offer for day 3 is listed and the one for day
  // 4 is not.
  Clock().Move(2 * kDay);
  GiveMaterial(kToken, 10);
  Tap("Btn_Seven_Day");
  EXPECT_EQ(RowCount("Dialog_Seven_Day/itemList"), 1);
  EXPECT_THAT(TextOf("Dialog_Seven_Day/Txt_Des"), testing::HasSubstr("27天"));
  Tap("Dialog_Seven_Day/itemList/0/Btn_Ok");
  EXPECT_EQ(Player().GetSevenDayCount(1), 1);
}

}  // namespace
}  // namespace idle
