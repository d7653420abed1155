#include "ForgeTest.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "core/text/StringHelper.h"
#include "engine/Widgets.h"
#include "items/Equip.h"

namespace idle {
namespace {

constexpr int kAttack = 14;
constexpr int kLife = 15;
constexpr int kDefence = 16;
constexpr int kRedStone = ItemHelper::SpecialId_Red_Stone;

// Puts a piece without entries into a slot of the family's plan.
EquipPtr Wear(EquipFamily family, int slot, int quality) {
  const int tier = family == EquipFamily::Normal ? 2 : static_cast<int>(family);
  const auto* row = EquipConfigCategory::Instance().Find([=](const EquipConfig& piece) {
    return piece.Cycle == tier && std::ranges::count(piece.Position, slot) > 0;
  });
  auto piece = std::make_shared<Equip>(row->Id, 0, 0, quality);
  Player().CurrentPlan(family)[slot] = piece;
  Game().UpdateInfo();
  return piece;
}

// Each step of the first two parts, up to layer 3, costs 10 ore and 2 dust.
class ForgeGrade : public ForgeTest {
 protected:
  static void UseSteps(int quality, int firstPart) {
    std::vector<EquipGradeConfig> rows;
    for (int i = 0; i < 4; ++i) {
      rows.push_back({i + 1, quality, firstPart + i / 2, i % 2 + 1, kOre, 10, kDust, 2});
    }
    UseRows<EquipGradeConfigCategory>(rows);
  }
};

TEST_F(ForgeGrade, EveryFamilyPaysBothMaterialsOrNeither) {
  struct Case {
    EquipFamily family;
    std::string suffix;
    int slot;
    int quality;
  };
  using enum EquipFamily;
  for (const auto& [family, suffix, slot, quality] :
       {Case{Normal, "", 1, 6}, Case{Golden, "_Golden", 21, 7}, Case{DarkGold, "_Dark", 31, 8},
        Case{Hundun, "_Hundun", 41, 9}}) {
    SCOPED_TRACE(suffix);
    const std::string panel = "Panel_Grade" + suffix;
    UseSteps(quality, Wear(family, slot, quality)->Part);
    GiveMaterial(kOre, 10);
    GiveMaterial(kDust, 1);
    Open("toggle_Equip", "toggle_Grade" + suffix);
    Tap(panel + "/items/0/toggle");
    EXPECT_EQ(RichTextOf(panel + "/metailList/1/Txt_Count"), "<color=#FF0000>1/2</color>");
    ExpectRefusal(panel + "/Btn_OK", "您的升阶材料不足");

    const double power = Power();
    GiveMaterial(kDust, 1);
    Tap(panel + "/Btn_OK");
    EXPECT_EQ(Held(kOre) + Held(kDust), 0);
    EXPECT_EQ(TextOf(panel + "/items/0/Txt_Layer"), "二阶");
    EXPECT_GT(Power(), power);
  }
  Restart();
  EXPECT_EQ(Player().CurrentPlan(Hundun).at(41)->Layer, 2);
}

TEST_F(ForgeGrade, APoorPieceIsNotListedAndOneAtTheTopIsRefused) {
  UseSteps(6, 1);
  Wear(EquipFamily::Normal, 1, 6)->Layer = 3;
  Wear(EquipFamily::Normal, 2, 5);
  GiveMaterial(kOre, 99);
  GiveMaterial(kDust, 99);
  Open("toggle_Equip", "toggle_Grade");
  EXPECT_FALSE(IsEnabled("Panel_Grade/items/1/toggle"));
  ExpectRefusal("Panel_Grade/items/0/toggle", "已经满级了");
  ExpectRefusal("Panel_Grade/Btn_OK", "您的升阶材料不足");
}

TEST_F(ForgeGrade, ABatchSpendsPassByPassInTheOrderOfWearing) {
  UseSteps(6, 1);
  const auto armour = Wear(EquipFamily::Normal, 2, 6);
  const auto weapon = Wear(EquipFamily::Normal, 1, 6);
  GiveMaterial(kOre, 30);
  GiveMaterial(kDust, 99);
  GiveGold(1e17);
  Open("toggle_Equip", "toggle_Grade");
  ExpectRefusal([] { TapAndConfirm("Panel_Grade/Btn_Batch"); }, "金币不足10京");

  GiveGold(5e16);
  TapAndConfirm("Panel_Grade/Btn_Batch");
  EXPECT_EQ(armour->Layer, 3);
  EXPECT_EQ(weapon->Layer, 2);
  EXPECT_EQ(Player().MagicGold.Data, 5e16);
}

TEST_F(ForgeGrade, ARebirthReturnsWhatWasChargedWhateverThePiecesQuality) {
  const auto piece = Wear(EquipFamily::Golden, 21, 5);
  UseSteps(7, piece->Part);
  piece->Layer = 3;
  piece->AttrEntryList = {{kAttack, 1}};
  piece->HoneList[0] = 2;
  GiveGold(2e17);
  FillMaterialTab();
  Open("toggle_Equip", "toggle_Grade_Golden");
  const auto rebirth = [] { TapAndConfirm("Panel_Grade_Golden/Btn_Batch_Restore"); };
  for (int cell = 0; cell < 3; ++cell) {
    ExpectRefusal(rebirth, "请保留3个包裹空额");
    ASSERT_TRUE(Player().Bag().Discard(Player().Bag().Cells(BoxItem::kMaterialTab).at(cell)));
  }

  rebirth();
  EXPECT_EQ(piece->Layer, 1);
  EXPECT_EQ(piece->GetHoneLevel(0), 0);
  EXPECT_EQ(Held(kOre), 20);
  EXPECT_EQ(Held(kDust), 4);
  EXPECT_EQ(Held(kRedStone), 11);
  EXPECT_EQ(Player().MagicGold.Data, 1e17);
  Restart();
  EXPECT_EQ(Player().CurrentPlan(EquipFamily::Golden).at(21)->Layer, 1);
  EXPECT_EQ(Held(kOre), 20);
}

// Its layer would charge the player for nothing, so the panel is kept out of reach.
TEST_F(ForgeGrade, NoToggleOfTheForgeOpensTheSpecialPanel) {
  Open("toggle_Slot");
  for (const auto& [top, bar] : {std::pair{"toggle_Slot", "Nav_Slot"},
                                 {"toggle_Equip", "Nav_Equip"},
                                 {"toggle_Exclusive", "Nav_Exclusive"}}) {
    Tap(top);
    for (Node* child : At(bar).Children()) {
      auto* toggle = dynamic_cast<Toggle*>(child);
      if (!toggle || !toggle->IsShown()) continue;
      toggle->Tap();
      EXPECT_FALSE(IsShown("Panel_Grade_Specail")) << toggle->GetName();
    }
  }
}

TEST_F(ForgeGrade, ASpecialPieceRisesForItsOneMaterial) {
  const auto piece = Wear(EquipFamily::Special, 13, 1);
  UseRows<EquipSpeicalConfigCategory>(
      {{.Id = 1, .Layer = 1, .ItemId = piece->ConfigId, .Fee = 5, .FeeItemId = kOre}});
  GiveMaterial(kOre, 4);
  Open("toggle_Slot");
  At("Panel_Grade_Specail").SetActive(true);
  EXPECT_FALSE(IsShown("Panel_Grade_Specail/Btn_Batch"));
  Tap("Panel_Grade_Specail/items/2/toggle");
  ExpectRefusal("Panel_Grade_Specail/Btn_OK", "您的升阶材料不足");

  GiveMaterial(kOre, 1);
  Tap("Panel_Grade_Specail/Btn_OK");
  EXPECT_EQ(piece->Layer, 2);
  EXPECT_EQ(Held(kOre), 0);
  Tap("Panel_Grade_Specail/items/2/toggle");
  EXPECT_EQ(TextOf("Panel_Grade_Specail/metailList/0/Txt_Count"), "已经满级");
  Restart();
  EXPECT_EQ(Player().CurrentPlan(EquipFamily::Special).at(13)->Layer, 2);
}

// At layer 1 an attack entry of 75 can be honed four times; life cannot be honed at all.
class ForgeHone : public ForgeTest {
 protected:
  ForgeHone() {
    UseRows<EquipHoneConfigCategory>(
        {{.Id = 1, .AttrId = kAttack, .AttrValue = 10, .StartValue = 100}});
    weapon->AttrEntryList = {{kLife, 5}, {kAttack, 75}};
    armour->AttrEntryList = {{kAttack, 75}};
    Game().UpdateInfo();
    Open("toggle_Equip", "toggle_Hone");
  }

  EquipPtr weapon = Wear(EquipFamily::Normal, 1, 6);
  EquipPtr armour = Wear(EquipFamily::Normal, 2, 6);
};

TEST_F(ForgeHone, AnEntryRisesStepByStepUpToItsCap) {
  GiveMaterial(kRedStone, 25);
  Tap("Panel_Hone/mainList/0/toggle");
  EXPECT_FALSE(IsShown("Panel_Hone/Btn_OK"));
  Tap("honeList/1/toggle");
  const double power = Power();
  for (int step = 0; step < 3; ++step) Tap("Panel_Hone/Btn_OK");
  EXPECT_GT(Power(), power);
  EXPECT_EQ(RichTextOf("Panel_Hone/Txt_Fee"), "<color=#FF0000>(8/7)</color>");
  EXPECT_FALSE(IsShown("Panel_Hone/Btn_OK"));

  GiveMaterial(kRedStone, 101);
  Tap("Panel_Hone/Btn_OK");
  EXPECT_EQ(TextOf("honeList/1/Txt_Rise"), "已满,请提升装备等阶");
  EXPECT_FALSE(IsShown("Panel_Hone/Btn_OK"));
  EXPECT_EQ(Held(kRedStone), 100);
  Restart();
  EXPECT_EQ(Player().CurrentPlan(EquipFamily::Normal).at(1)->GetHoneLevel(1), 4);
}

TEST_F(ForgeHone, AnotherPieceStartsAtItsFirstEntry) {
  GiveMaterial(kRedStone, 5);
  Tap("Panel_Hone/mainList/0/toggle");
  Tap("honeList/1/toggle");
  Tap("Panel_Hone/mainList/1/toggle");
  Tap("Panel_Hone/Btn_OK");
  EXPECT_EQ(armour->GetHoneLevel(0), 1);
}

TEST_F(ForgeHone, ABatchPassesOverWhatItCannotHoneOrAfford) {
  weapon->HoneList[1] = 2;
  GiveMaterial(kRedStone, 19);
  GiveGold(1e17);
  ExpectRefusal([] { TapAndConfirm("Panel_Hone/Btn_Batch"); }, "金币不足10京");

  GiveGold(1e17);
  TapAndConfirm("Panel_Hone/Btn_Batch");
  EXPECT_EQ(weapon->GetHoneLevel(0), 0);
  EXPECT_EQ(weapon->GetHoneLevel(1), 3);
  EXPECT_EQ(armour->GetHoneLevel(0), 2);
  EXPECT_EQ(Held(kRedStone), 1);
  EXPECT_EQ(Player().MagicGold.Data, 1e17);
}

TEST_F(ForgeHone, ABatchHonesThePiecesInTheOrderTheyWereWorn) {
  EquipPlan& plan = Player().CurrentPlan(EquipFamily::Normal);
  plan.erase(1);
  plan[1] = weapon;
  GiveMaterial(kRedStone, 5);
  GiveGold(2e17);
  TapAndConfirm("Panel_Hone/Btn_Batch");
  EXPECT_EQ(armour->GetHoneLevel(0), 1);
  EXPECT_EQ(weapon->GetHoneLevel(1), 0);
}

// The weapon's fifth candidate is the only one with three attack entries.
class ForgeRefresh : public ForgeTest {
 protected:
  static constexpr int kStone = ItemHelper::SpecailEquipRefreshId;

  ForgeRefresh() {
    UseRows<AttrEntryConfigCategory>(
        {{.Id = 1, .AttrId = kAttack, .PartList = {99}, .Cycle = 2, .MaxCount = 6},
         {.Id = 2,
          .AttrId = kDefence,
          .MinValue = 1,
          .MaxValue = 1,
          .PartList = {1, 2},
          .Cycle = 2,
          .MaxCount = 6}});
    weapon->AttrEntryList = armour->AttrEntryList = {{kLife, 1}};
    weapon->CheckReFreshCount();
    weapon->Data.AttrList[0] = {{kAttack, 900}};
    weapon->Data.AttrList[4] = lucky;
    Open("toggle_Equip", "toggle_Refresh");
    Tap("Panel_Refresh/items/0/toggle");
  }

  static void Want(const std::string& attackEntries, const std::string& passes = "200") {
    if (!IsShown("Tf_Setting")) Tap("Panel_Refresh/Btn_Setting");
    Type("Tf_Setting/ItemList/0/If_Count", attackEntries);
    Type("Tf_Setting/If_Max", passes);
    Tap("Btn_Setting_OK");
  }
  static std::int64_t Rolls() { return Player().RedRefreshCount.Data; }

  const AttrEntries lucky{{kAttack, 1}, {kAttack, 2}, {kAttack, 3}};
  EquipPtr weapon = Wear(EquipFamily::Normal, 1, 6);
  EquipPtr armour = Wear(EquipFamily::Normal, 2, 6);
};

TEST_F(ForgeRefresh, APaidCandidateIsKeptOrDroppedAndThePriceClimbs) {
  Player().RedRefreshCount.Data = 199;
  GiveMaterial(kStone, 29);
  const double power = Power();
  Tap("Btn_Refesh");
  Tap("Panel_Refresh/Btn_OK");
  EXPECT_GT(Power(), power);
  ExpectRefusal("Btn_Refesh", "您的洗练石不足20个");

  GiveMaterial(kStone, 1);
  Tap("Btn_Refesh");
  Tap("Panel_Refresh/Btn_Cancle");
  EXPECT_EQ(Held(kStone), 0);
  Restart();
  EXPECT_EQ(Player().CurrentPlan(EquipFamily::Normal).at(1)->AttrEntryList,
            (AttrEntries{{kAttack, 900}}));
}

TEST_F(ForgeRefresh, ACandidateOnOfferIsDecidedBeforeARunCanStart) {
  GiveMaterial(kStone, 100);
  Tap("Btn_Refesh");
  Want("3");
  EXPECT_FALSE(IsShown("Panel_Refresh/Btn_Auto"));
  Tap("Panel_Refresh/Btn_OK");
  EXPECT_EQ(weapon->AttrEntryList, (AttrEntries{{kAttack, 900}}));
  EXPECT_TRUE(IsShown("Panel_Refresh/Btn_Auto"));
}

TEST_F(ForgeRefresh, ABatchRunStopsAtTheFirstMatchAndRefusedSettingsDoNotCount) {
  GiveMaterial(kStone, 1000);
  Tap("Panel_Refresh/Btn_Setting");
  Tap("Tg_Batch");
  Want("3");
  Want("1");
  EXPECT_EQ(LastToast(), "设置错误,保留词条总和，必须是3-6之间");
  Tap("Tf_Setting/Btn_Close");

  Tap("Panel_Refresh/Btn_Auto");
  Advance(1);
  EXPECT_EQ(Held(kStone), 950);
  Tap("Panel_Refresh/Btn_OK");
  EXPECT_EQ(weapon->AttrEntryList, lucky);

  Want("");
  EXPECT_TRUE(IsShown("Btn_Refesh"));
}

TEST_F(ForgeRefresh, ARunEndsAtItsLimitOrTheLastStoneShowingTheNextCandidate) {
  weapon->Data.AttrList[1] = {{kAttack, 5}};
  weapon->Data.AttrList[2] = {{kAttack, 7}};
  GiveMaterial(kStone, 40);
  Want("3", "1");
  for (const auto& [rolls, attack] : {std::pair{2, 7}, {4, 1}, {4, 1}}) {
    Tap("Panel_Refresh/Btn_Auto");
    Advance(2);
    EXPECT_EQ(Rolls(), rolls);
    EXPECT_FALSE(IsShown("Panel_Refresh/Btn_OK"));
    EXPECT_EQ(TextOf("AttrNew/AttrList/0"), StringHelper::FormatAttrText(kAttack, attack));
  }
}

TEST_F(ForgeRefresh, PickingAnotherPieceStopsTheRun) {
  GiveMaterial(kStone, 1000);
  Want("3");
  Tap("Panel_Refresh/Btn_Auto");
  ASSERT_TRUE(AdvanceUntil([] { return Rolls() == 1; }, 1));
  Tap("Panel_Refresh/items/1/toggle");
  Advance(2);
  EXPECT_EQ(Rolls(), 1);
}

}  // namespace
}  // namespace idle
