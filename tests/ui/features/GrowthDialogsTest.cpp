/*
 * Tests the dialogs that raise a hero's attributes, with small config tables whose prices and
 * gains can be worked out by hand. GrowthDialogs installs the tables, recalculates the attributes
 * and opens the bag page, from which the tests reach the dialogs. FirstLevel runs one purchase
 * test over the list of features, and the tests after it cover what is particular to a dialog:
 * caps, batches, bands and what is shown. Many tests write levels straight into the player, so a
 * dialog must be opened afterwards to show them, and SetAttr called before the bonus is read.
 */
#include <fmt/core.h>

#include "config/ConfigHelper.h"
#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/growth/CardTables.h"
#include "config/tables/growth/FashionTables.h"
#include "config/tables/growth/GoalTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "config/tables/growth/LevelTables.h"
#include "config/tables/growth/PillTables.h"
#include "core/events/FeatureEvents.h"
#include "engine/Widgets.h"
#include "items/ItemHelper.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {
namespace {

using enum AttributeEnum;

constexpr int kAttack = static_cast<int>(AttIncrea);
constexpr int kFeather = ItemHelper::SpecialId_Wing_Stone;
// The batch on the card page passes over this id while toggle_Skip is on.
constexpr int kSkippableCard = 1'999'998;
// Counted materials. The pieces of a suit are kPiece + 1 to kPiece + 8.
constexpr int kInk = 901;
constexpr int kSeal = 902;
constexpr int kPiece = 910;

// Fills a pill table with one row for each id from 1 to kRowCount, since a level may look up any
// of them. makeRow gets the id and returns the row.
template <class Category>
void UsePillRows(auto makeRow) {
  std::vector<typename Category::Row> rows;
  for (int id = 1; id <= PillSequence::kRowCount; ++id) rows.push_back(makeRow(id));
  UseRows<Category>(rows);
}

// A hero reborn once, on the bag page, in a world where every feature raises the attack bonus.
class GrowthDialogs : public PlayTest {
 protected:
  // The tables go in before SetAttr, which works out the bonus from them, and the rebirth is set
  // before it as well. The bag page is opened last, when everything it may show is in place.
  GrowthDialogs() {
    UseWing();
    UseCards();
    UseFashion();
    UsePills();
    Player().Cycle.Data = 1;
    Player().SetAttr();
    Tap("btn_Bag");
  }

  static double AttackBonus() { return Player().AttributeBonus.GetBaseAttr(AttIncrea); }
  // Adds to what is held: in FirstLevel, 1 ink followed by 2 makes 3, of which a card level takes
  // 2 and leaves 1.
  static void Stock(int id, std::int64_t count) { Player().SaveItemMeterialCount(id, count); }
  static void Reopen(const std::string& dialog, const std::string& button) {
    Tap(dialog + "/Btn_Close");
    Tap(button);
  }

 private:
  // Levels 1 and 2 give 10 and 11, and level 3 begins the second band at 50. The jump shows
  // whether fee and gain are taken from the band of the next level.
  static void UseWing() {
    UseRows<WingConfigCategory>({{1, 1, 2, {kAttack}, {10}, {1}, /*Fee=*/3, /*FeeRise=*/1},
                                 {2, 3, 999, {kAttack}, {50}, {7}, /*Fee=*/20, /*FeeRise=*/0}});
  }

  // A level costs 2 ink, and 3 more every five levels. Card 2 boosts card 1.
  static void UseCards() {
    const CardConfig card{.Id = 1,
                          .Name = "山君",
                          .AttrId = kAttack,
                          .AttrValue = 4,
                          .RiseId = kInk,
                          .Quality = 3,
                          .RiseLevel = 5,
                          .StartNubmer = 2,
                          .RiseNumber = 3};
    // The same card under another id: it shares ink, price and gain with card 1, so a batch has
    // two cards competing for one material.
    CardConfig skippable = card;
    skippable.Id = kSkippableCard;
    UseRows<CardConfigCategory>({card,
                                 {.Id = 2,
                                  .AttrValue = 1,
                                  .RiseId = kSeal,
                                  .Quality = 8,
                                  .RiseLevel = 5,
                                  .StartNubmer = 9,
                                  .RiseQualilty = 3,
                                  .Des = "提高{0}%"},
                                 skippable});
    std::vector<CardSpecialConfig> specials;
    for (int id = 1; id <= 5; ++id)
      specials.push_back({id, 0, kSeal, "青龙仙鉴", {kAttack}, {30}, {5}});
    UseRows<CardSpecialConfigCategory>(specials);
  }

  static void UseFashion() {
    std::vector<FashionConfig> parts;
    // Eight parts form suit 1, and each uses its own material. A part gives 6 at its first level,
    // the complete suit another 100.
    for (int part = 1; part <= 8; ++part) {
      parts.push_back({part, kPiece + part, "布冠", part, /*SuitId=*/1, {kAttack}, {6}, {2}});
    }
    AddRows<FashionConfigCategory>(parts);
    AddRows<FashionSuitConfigCategory>({{1, "布衣", {kAttack}, {100}, {10}, /*MaxLevel=*/10}});
    UseRows<FashionSpecialConfigCategory>({{1, "剑客", {kAttack}, {20}, kAttack, 1, /*Fee=*/3},
                                           {2, "书生", {kAttack}, {40}, kAttack, 2, /*Fee=*/6}});
  }

  // The rows of a track are alike, so differences in fee or gain between levels come from the
  // level rules and not from the table.
  static void UsePills() {
    UsePillRows<PillConfigCategory>([](int id) { return PillConfig{id, 0, 0, kAttack, 10, 10}; });
    UsePillRows<PillConfig2Category>([](int id) { return PillConfig2{id, 0, 0, kAttack, 1.5, 5}; });
    UsePillRows<PillConfig3Category>([](int id) { return PillConfig3{id, 0, 0, kAttack, 2.5, 7}; });
  }
};

// One feature whose first level can be bought. The taps in way lead from the bag page to the
// button, and gain is what the level adds to the attack bonus. Level is a plain function pointer,
// so its lambdas may capture nothing.
struct Feature {
  const char* name;
  std::vector<const char*> way;
  std::string dialog;
  std::string button;
  // Says which of two counts holds the material: the stock of counted materials, or materials in
  // the bag. Giving to one and reading the other would make the test fail.
  bool paidFromStock;
  int material;
  int price;
  double gain;
  // Empty where the button is not on show without the price.
  std::string refusal;
  std::int64_t (*level)(User&);
};

// GoogleTest finds this by argument lookup, and the test names are made from it. Names in the list
// must therefore be unique and consist of letters, digits and underscores.
void PrintTo(const Feature& feature, std::ostream* out) { *out << feature.name; }

class FirstLevel : public GrowthDialogs, public testing::WithParamInterface<Feature> {
 protected:
  // A price of 1 makes the first count 0, and then nothing is given. The way is walked from the
  // bag page, so an open dialog has to be closed before the second call.
  void GiveAndOpen(int count) {
    if (count > 0) (feature.paidFromStock ? Stock : GiveMaterial)(feature.material, count);
    for (const char* step : feature.way) Tap(step);
  }
  std::int64_t Held() const {
    return feature.paidFromStock ? Player().GetItemMeterialCount(feature.material)
                                 : Player().GetMaterialCount(feature.material);
  }

  // The parameter is set before the fixture is built, so it can be bound here.
  const Feature& feature = GetParam();
};

// First gives one less than the price and expects no level and no loss. Two more make price + 1,
// so exactly 1 must be left after buying.
TEST_P(FirstLevel, IsRefusedOneShortAndThenTakesExactlyItsPrice) {
  const std::string button = feature.dialog + "/" + feature.button;
  const double before = AttackBonus();
  GiveAndOpen(feature.price - 1);
  if (feature.refusal.empty()) {
    EXPECT_FALSE(IsShown(button));
    // A button left on show from before must not sell the level either.
    At<Button>(button).OnClick();
  } else {
    Tap(button);
    EXPECT_EQ(LastToast(), feature.refusal);
  }
  EXPECT_EQ(feature.level(Player()), 0);
  EXPECT_EQ(Held(), feature.price - 1);

  Tap(feature.dialog + "/Btn_Close");
  GiveAndOpen(2);
  Tap(button);
  EXPECT_EQ(Held(), 1);
  // Compares doubles exactly, which works because gains such as 1.5 and 2.5 have no rounding in
  // binary.
  EXPECT_EQ(AttackBonus(), before + feature.gain);
  // The level must have been saved, not just held in memory.
  Restart();
  EXPECT_EQ(feature.level(Player()), 1);
}

// Widget indices start at 0 and ids at 1. The suit part taps item 3, so it pays with kPiece + 4
// and reads part 4; the special card taps item 2 and reads id 3.
const Feature kFeatures[] = {
    {"Wing",
     {"btn_Wing"},
     "Dialog_Wing",
     "Btn_Active",
     false,
     kFeather,
     3,
     10,
     "没有足够的材料",
     [](User& user) { return user.WingData.Data; }},
    {"Card",
     {"btn_Card"},
     "Dialog_Card",
     "items/0/button",
     true,
     kInk,
     2,
     4,
     "您的材料不足",
     [](User& user) { return user.GetCardLevel(1); }},
    {"SpecialCard",
     {"btn_Card", "toggleStageList/4", "Panel_Card_Special/ItemList/2/toggle"},
     "Dialog_Card",
     "Btn_Active",
     true,
     kSeal,
     1,
     30,
     "",
     [](User& user) -> std::int64_t { return user.GetCardSpecialLevel(3); }},
    {"SuitPart",
     {"btn_Fashion", "Panel_Fashion/items/3/toggle"},
     "Dialog_Fashion",
     "Btn_Ok",
     true,
     kPiece + 4,
     1,
     6,
     "",
     [](User& user) { return user.FashionData[1][4].Data; }},
    {"Outfit",
     {"btn_Fashion", "Dialog_Fashion/kinds/2"},
     "Dialog_Fashion",
     "Items/1/Btn_Active",
     false,
     ItemHelper::SpecialId_Fashion,
     6,
     40,
     "没有足够的材料",
     [](User& user) { return user.GetFashionSpecialLevel(2); }},
    {"FirstPill",
     {"btn_Pill"},
     "Dialog_Pill",
     "Btn_Active",
     false,
     ItemHelper::SpecialId_Pill,
     10,
     10,
     "没有足够的材料",
     [](User& user) { return user.PillData.Data; }},
    {"SecondPill",
     {"btn_Pill", "Dialog_Pill/tracks/1"},
     "Dialog_Pill",
     "Btn_Active",
     false,
     ItemHelper::SpecialId_Pill2,
     5,
     1.5,
     "没有足够的材料",
     [](User& user) { return user.PillData2.Data; }},
    {"ThirdPill",
     {"btn_Pill", "Dialog_Pill/tracks/2"},
     "Dialog_Pill",
     "Btn_Active",
     false,
     ItemHelper::SpecialId_Pill3,
     7,
     2.5,
     "没有足够的材料",
     [](User& user) { return user.PillData3.Data; }},
};

INSTANTIATE_TEST_SUITE_P(GrowthDialogs, FirstLevel, testing::ValuesIn(kFeatures),
                         testing::PrintToStringParamName());

// At level 2 the wing gives 10 + 1 = 11. Level 3 opens the second band with 50, so the gain shown
// is 39 and the fee 20. The fee is red because no feathers are held.
TEST_F(GrowthDialogs, TheWingTakesFeeAndGainFromTheNextBand) {
  Player().WingData.Data = 2;
  Tap("btn_Wing");
  EXPECT_EQ(RichTextOf("Dialog_Wing/txt_Fee"), "<color=#FF0000>需要:20 凤凰之羽</color>");
  EXPECT_EQ(TextOf("Dialog_Wing/AtrrList/0/Txt_Attr"), "11%");
  EXPECT_EQ(TextOf("Dialog_Wing/AtrrList/0/Txt_Attr_Add"), " + 39%");
}

TEST_F(GrowthDialogs, TheWingStopsAtItsCapAndGoesOnOnceTheCapIsRaised) {
  const int cap = Player().GetWingLimit();
  Player().WingData.Data = cap;
  // Enough feathers for a level, so that only the cap can be the reason for refusing.
  GiveMaterial(kFeather, 20);
  Tap("btn_Wing");
  EXPECT_EQ(TextOf("Dialog_Wing/txt_Fee"), "已满级");
  EXPECT_FALSE(IsShown("Dialog_Wing/Btn_Strong"));
  // Calls the handler of the hidden button directly: it has to check the cap itself.
  At<Button>("Dialog_Wing/Btn_Strong").OnClick();
  EXPECT_EQ(Player().WingData.Data, cap);

  ++Player().Cycle.Data;
  // Another rebirth raises the cap, and the dialog is opened again to show the button.
  Reopen("Dialog_Wing", "btn_Wing");
  Tap("Dialog_Wing/Btn_Strong");
  EXPECT_EQ(Player().WingData.Data, cap + 1);
}

// At level 0 the next gain is the full first value, 30 or 100, and not the rise per level, which
// is 5 or 10.
TEST_F(GrowthDialogs, TheGainOnShowBeforeActivationIsTheFirstValue) {
  Tap("btn_Card");
  Tap("Dialog_Card/toggleStageList/4");
  EXPECT_EQ(TextOf("Panel_Card_Special/AttrList/0/Txt_Attr_Add"), " + 30%");
  Reopen("Dialog_Card", "btn_Fashion");
  EXPECT_EQ(TextOf("Panel_Fashion/SuitAttrList/0/Txt_Attr_Add"), " + 100%");
}

TEST_F(GrowthDialogs, ACardBatchSpendsSharedInkInOrderAndCanSkipOneCard) {
  const int cap = Player().GetCardLimit(CardConfigCategory::Instance().Get(1));
  Player().SaveCardLevel(1, cap - 2);
  // Card 1 is two levels below its cap, and each costs 2 + 3 * 10 = 32 ink. The other 7 would pay
  // for levels of the skippable card, which must leave them alone while the toggle is on.
  Stock(kInk, 2 * 32 + 7);
  Tap("btn_Card");
  Tap("toggle_Skip");
  Tap("Dialog_Card/Btn_Batch");
  EXPECT_EQ(LastToast(), "一键升级成功，总共提高2级");
  EXPECT_EQ(TextOf("Panel_Card/items/2/Txt_Fee"), "7 /2");

  Tap("Panel_Card/items/0/button");
  EXPECT_EQ(LastToast(), "已经满级了");

  // Without the skip, the 7 ink buy three levels at 2 each and leave 1.
  Tap("toggle_Skip");
  Tap("Dialog_Card/Btn_Batch");
  EXPECT_EQ(Player().GetCardLevel(kSkippableCard), 3);
  EXPECT_EQ(Player().GetItemMeterialCount(kInk), 1);

  // One ink buys nothing. A batch that raises no card stays silent.
  ClearToasts();
  Tap("Dialog_Card/Btn_Batch");
  EXPECT_EQ(LastToast(), "");
}

TEST_F(GrowthDialogs, ACardShowsWhatItsRiseCardAndTheSpecialCardsAdd) {
  Player().SaveCardLevel(1, 100);
  Player().SaveCardLevel(2, 9);
  Stock(kSeal, 9);
  Tap("btn_Card");
  // The 9 seals lift card 2 to level 10, so it adds 10% to card 1: 100 levels count as 110, and
  // 110 * 4 is 440.
  Tap("Panel_Card/items/1/button");
  EXPECT_EQ(TextOf("Panel_Card/items/0/Txt_Level"), "等级100+10");
  EXPECT_EQ(TextOf("Panel_Card/items/0/Txt_Attr_Current"), "攻击加成440%");

  // The five special cards add a fifth. Card 2 then gives 10% + 2%, so card 1 counts 112 levels,
  // or 448%. A fifth of that is 89.6 and is shown as 89.
  for (int id = 1; id <= 5; ++id) Player().SaveCardSpecialLevel(id, 20);
  Reopen("Dialog_Card", "btn_Card");
  EXPECT_EQ(TextOf("Panel_Card/items/0/Txt_Attr_Current"), "攻击加成448%+89%");
  EXPECT_EQ(TextOf("Panel_Card/items/1/Txt_Attr_Current"), "提高10%+2%");
}

TEST_F(GrowthDialogs, AFashionBatchRaisesEachPartOnceAndTheLastPartCompletesTheSuit) {
  const double before = AttackBonus();
  // Three pieces would pay for level 1 and then for level 2, which costs 2. The batch still raises
  // each part once, so 2 pieces are left.
  for (int part = 1; part <= 7; ++part) Stock(kPiece + part, 3);
  Tap("btn_Fashion");
  Tap("Dialog_Fashion/Btn_Batch");
  EXPECT_EQ(AttackBonus(), before + 7 * 6);
  EXPECT_EQ(TextOf("Panel_Fashion/Txt_Fee"), "布冠 * 2 /2");

  Stock(kPiece + 8, 1);
  Tap("Panel_Fashion/items/7/toggle");
  Tap("Dialog_Fashion/Btn_Ok");
  // The eighth part adds its own 6 and completes the suit, which adds 100 at its first level.
  EXPECT_EQ(AttackBonus(), before + 8 * 6 + 100);
  EXPECT_EQ(TextOf("SuitAttrList/0/Txt_Attr"), "100%");
}

// The suit's MaxLevel is 10, so a single upgrade is refused at 19. The batch goes on to 20 for 20
// pieces, and its second run must take nothing of the 30 left.
TEST_F(GrowthDialogs, AFashionPartStopsAtItsSuitsCapAloneAndAtTwentyInABatch) {
  Player().FashionData[1][1].Data = 19;
  Stock(kPiece + 1, 50);
  Tap("btn_Fashion");
  Tap("Dialog_Fashion/Btn_Ok");
  EXPECT_EQ(LastToast(), "已满级");

  Tap("Dialog_Fashion/Btn_Batch");
  Tap("Dialog_Fashion/Btn_Batch");
  EXPECT_EQ(Player().FashionData[1][1].Data, 20);
  EXPECT_EQ(Player().GetItemMeterialCount(kPiece + 1), 30);
}

TEST_F(GrowthDialogs, OnlyTheOutfitThatIsWornAddsItsBattleBonus) {
  // Nine pay for both outfits, 3 + 6. Owning them adds 20 and 40 before the bonus is noted.
  GiveMaterial(ItemHelper::SpecialId_Fashion, 9);
  Tap("btn_Fashion");
  Tap("Dialog_Fashion/kinds/2");
  Tap("Dialog_Fashion/Items/0/Btn_Active");
  Tap("Dialog_Fashion/Items/1/Btn_Active");
  const double unworn = AttackBonus();

  Tap("Dialog_Fashion/Items/0/Btn_Up");
  // Wearing the second outfit takes off the first: the bonus is 2 and not 1 + 2. Only the outfit
  // not worn offers its button.
  Tap("Dialog_Fashion/Items/1/Btn_Up");
  EXPECT_EQ(AttackBonus(), unworn + 2);
  EXPECT_TRUE(IsShown("Dialog_Fashion/Items/0/Btn_Up"));
  EXPECT_FALSE(IsShown("Dialog_Fashion/Items/1/Btn_Up"));
}

TEST_F(GrowthDialogs, APillBatchPaysEachStepsOwnFeeAndSaysOnceThatThePillsRanOut) {
  Player().PillData.Data = 1999;
  // The step to level 2000 costs 10, and from there a step costs 15. Two of those bring level 2002
  // and leave 14, one short of the next. The batch must charge the fee of each step and not the
  // first one throughout.
  GiveMaterial(ItemHelper::SpecialId_Pill, 10 + 15 + 15 + 14);
  Tap("btn_Pill");
  EXPECT_EQ(TextOf("Txt_Point_Name") + TextOf("Txt_Level_Name"), "阳维脉零阶10重");

  ClearToasts();
  Tap("Btn_Active_Batch");
  EXPECT_EQ(Player().PillData.Data, 2002);
  EXPECT_THAT(Toasts(), testing::ElementsAre("没有足够的材料"));
  EXPECT_EQ(TextOf("Txt_Point_Name") + TextOf("Txt_Level_Name"), "手太阴一阶1重");
  EXPECT_EQ(TextOf("Dialog_Pill/Txt_Fee"), "消耗淬体丹:15/14");
  EXPECT_EQ(TextOf("Dialog_Pill/AtrrList/0/Txt_Attr_Add"), " + 11%");
}

TEST_F(GrowthDialogs, APillBatchTakesAHundredStepsAtMostAndEndsWithItsTrack) {
  Player().PillData2.Data = 21'850;
  GiveMaterial(ItemHelper::SpecialId_Pill2, 9000);
  Tap("btn_Pill");
  Tap("Dialog_Pill/tracks/1");
  ClearToasts();
  // The first batch stops after 100 steps, the second after the 50 that are left in the track, and
  // the third finds nothing to do. The 150 steps cost 15 pills each.
  for (const int level : {21'950, 22'000, 22'000}) {
    Tap("Btn_Active_Batch");
    EXPECT_EQ(Player().PillData2.Data, level);
  }
  EXPECT_EQ(Player().GetMaterialCount(ItemHelper::SpecialId_Pill2), 9000 - 150 * 15);
  EXPECT_EQ(TextOf("Dialog_Pill/Txt_Fee"), "修炼已满");
  EXPECT_EQ(LastToast(), "");
}

TEST_F(GrowthDialogs, TheTenthRebirthNeedsTheLevelCapAndOpensTheNextTrackAtOnce) {
  AddRows<CycleConfigCategory>({{9, 0, 9, {kAttack}, {90}}, {10, 0, 10, {kAttack}, {120}}});
  // The table gives 90 after nine rebirths and 120 after ten, so the tenth adds 30. One level
  // below the maximum, the gain is shown but the button is not.
  Player().Cycle.Data = 9;
  SetLevel(Player().GetMaxLevel() - 1);
  Player().SetAttr();
  const double before = AttackBonus();
  Tap("Btn_Cycle");
  EXPECT_FALSE(IsShown("Dialog_Cycle/Btn_Ok"));
  EXPECT_FALSE(IsShown("Dialog_Cycle/tracks/1"));
  EXPECT_EQ(TextOf("Dialog_Cycle/AttrList/0/Txt_Attr_Add"), " + 30%");

  SetLevel(Player().GetMaxLevel());
  Reopen("Dialog_Cycle", "Btn_Cycle");
  Tap("Dialog_Cycle/Btn_Ok");
  EXPECT_EQ(Player().MagicLevel.Data, 1);
  EXPECT_EQ(AttackBonus(), before + 30);
  EXPECT_EQ(TextOf("Dialog_Cycle/Txt_Fee"), "已满");
  // The next track appears in the dialog that is already open. A rebirth also sets the level back
  // to 1.
  EXPECT_TRUE(IsShown("Dialog_Cycle/tracks/1"));
  Restart();
  EXPECT_EQ(Player().Cycle.Data, 10);
}

TEST_F(GrowthDialogs, NoTrackOffersARebirthAfterTheLast) {
  Player().Cycle.Data = ConfigHelper::Cycle_Max;
  // At the maximum level, only the number of rebirths can stand in the way.
  SetLevel(Player().GetMaxLevel());
  Tap("Btn_Cycle");
  for (int track = 0; track < 3; ++track) {
    Tap(fmt::format("Dialog_Cycle/tracks/{}", track));
    EXPECT_FALSE(IsShown("Dialog_Cycle/Btn_Ok"));
  }
  // The handler is called although the button is hidden. It must neither add a rebirth nor set the
  // level back.
  At<Button>("Dialog_Cycle/Btn_Ok").OnClick();
  EXPECT_EQ(Player().Cycle.Data, ConfigHelper::Cycle_Max);
  EXPECT_EQ(Player().MagicLevel.Data, Player().GetMaxLevel());
}

TEST_F(GrowthDialogs, AnAchievementChainIsClaimedStepByStepAndDoesNotRunIntoTheNext) {
  constexpr int kLevel = static_cast<int>(AchievementSourceType::Level);
  constexpr int kDefend = static_cast<int>(AchievementSourceType::Defend);
  // The first two steps form one chain, at levels 10 and 100. The third has another source and is
  // a chain of its own.
  UseRows<AchievementConfigCategory>({{1, "初入江湖", kLevel, 10, 1, kAttack, 5, "达到{0}级"},
                                      {2, "小有所成", kLevel, 100, 1, kAttack, 8, "达到{0}级"},
                                      {3, "守城", kDefend, 1, 1, kAttack, 50, ""}});
  const double before = AttackBonus();
  SetLevel(99);
  Tap("Btn_Achievement");
  Tap("Dialog_Achievement/items/0/Btn_Active");
  // Claiming the first step puts the second into the list as row 2. At 99 of 100 it shows progress
  // but cannot be claimed.
  EXPECT_EQ(TextOf("Dialog_Achievement/items/2/Txt_Progress"), "99/100");
  EXPECT_FALSE(IsShown("Dialog_Achievement/items/2/Btn_Active"));

  SetLevel(150);
  Reopen("Dialog_Achievement", "Btn_Achievement");
  Tap("Dialog_Achievement/items/2/Btn_Active");
  // Claims the first step once more through the event bus. It must not pay twice, so the bonus
  // grows by 5 + 8 = 13.
  GlobalBus().Raise(ActiveAchievementEvent{.Id = 1});
  EXPECT_EQ(AttackBonus(), before + 13);
  EXPECT_EQ(RowCount("Dialog_Achievement/items"), 3);

  Restart();
  // The restart brings up the offline rewards, which must be closed before the bag page can be
  // reached.
  Tap("Dialog_OfflineExp/Btn_OK");
  Tap("btn_Bag");
  Tap("Btn_Achievement");
  // The two claimed steps are hidden now, and the open one of the other chain remains. The toggle
  // shows all three.
  EXPECT_EQ(RowCount("Dialog_Achievement/items"), 1);
  Tap("Dialog_Achievement/toggle_Hide");
  EXPECT_EQ(RowCount("Dialog_Achievement/items"), 3);
}

TEST_F(GrowthDialogs, AnArtifactIsListedFromItsFirstCopyWithAllItsCopies) {
  const ArtifactConfig& artifact = ArtifactConfigCategory::Instance().GetAll().at(1);
  Tap("btn_Artifact");
  EXPECT_EQ(RowCount("Dialog_Artifact/items"), 0);

  // Two copies above MaxCount: the row must show the number held and not cut it off at the
  // maximum.
  Player().SaveArtifactLevel(artifact.ItemId, artifact.MaxCount + 2);
  Reopen("Dialog_Artifact", "btn_Artifact");
  EXPECT_EQ(RowCount("Dialog_Artifact/items"), 1);
  EXPECT_EQ(TextOf("Dialog_Artifact/items/1/Txt_Level"),
            fmt::format("{}个", artifact.MaxCount + 2));
}

TEST_F(GrowthDialogs, TheAttributeListIsFilledAnewOnEveryOpening) {
  Tap("Btn_Attr");
  EXPECT_EQ(RowCount("Dialog_Attr/items"), 41);
  EXPECT_EQ(TextOf("Dialog_Attr/items/34/Txt_Name"), "金币收益");

  // Wing level 3 begins the second band, which gives 50. A dialog that kept its old rows would
  // still show the value from before.
  Player().WingData.Data = 3;
  Player().SetAttr();
  Reopen("Dialog_Attr", "Btn_Attr");
  EXPECT_EQ(TextOf("Dialog_Attr/items/0/Txt_Name"), "攻击加成");
  EXPECT_EQ(TextOf("Dialog_Attr/items/0/Txt_Value"), "50%");
}

}  // namespace
}  // namespace idle
