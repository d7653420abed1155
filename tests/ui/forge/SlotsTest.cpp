#include "ForgeTest.h"
#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "ui/forge/ViewForgeProcessor.h"
#include "ui/forge/slots/StrenthBox.h"

namespace idle {
namespace {

using ForgePage = ForgeTest;

TEST_F(ForgePage, AnOperationAppearsExactlyAtItsMapOrRebirth) {
  struct Gate {
    const char* toggle;
    int map;
    int rebirths;
  };
  for (const auto& [toggle, map, rebirths] :
       {Gate{"toggle_Equip", 1070, 0}, Gate{"toggle_ExclusiveGold", 1130, 0},
        Gate{"toggle_ExclusiveUpGolden", 1130, 0}, Gate{"toggle_ExclusiveDark", 1169, 0},
        Gate{"toggle_Grade_Hundun", 1175, 0}, Gate{"toggle_Reform", 0, 1},
        Gate{"toggle_Grade_Golden", 0, 1}, Gate{"toggle_Stone", 0, 4}}) {
    for (const int missing : {1, 0}) {
      Player().MapId = map > 0 ? map - missing : 1000;
      Player().Cycle.Data = rebirths > 0 ? rebirths - missing : 0;
      Open("toggle_Slot");
      EXPECT_EQ(At(toggle).IsActive(), missing == 0) << toggle;
    }
  }
}

TEST_F(ForgePage, EachBarShowsOnePanelAndRemembersWhich) {
  Open("toggle_Slot", "toggle_Refine");
  EXPECT_FALSE(IsShown("Panel_Strengthen"));
  Tap("toggle_Exclusive");
  EXPECT_TRUE(IsShown("Panel_Devour"));
  EXPECT_FALSE(IsShown("Panel_Refine"));
  Tap("toggle_Slot");
  EXPECT_TRUE(IsShown("Panel_Refine"));
  EXPECT_FALSE(IsShown("Panel_Devour"));
}

TEST_F(ForgePage, ASlotBoxChoosesItsSlotForStrengthening) {
  Open("toggle_Slot");
  auto& box = Screen<ViewForgeProcessor>().Add<StrenthBox>("box", SlotType::鞋子);
  box.SetLevel(999'999);
  box.SetLevel(0);
  EXPECT_EQ(TextOf("box/Txt_Level"), "999999");
  Advance(Node::kSettleSeconds);
  box.Tap();
  EXPECT_EQ(TextOf("Panel_Strengthen/Txt_Title"), "鞋子强化");
}

using ForgeRefine = ForgeTest;

TEST_F(ForgeRefine, ALevelTakesExactlyItsStones) {
  constexpr int kStone = ItemHelper::SpecialId_EquipRefineStone;
  UseRows<EquipRefineConfigCategory>({{.Id = 1, .StartLevel = 1, .EndLevel = 1, .BaseFee = 7}});
  Open("toggle_Slot", "toggle_Refine");
  Tap("Panel_Refine/items/2/toggle");
  GiveMaterial(kStone, 6);
  ExpectRefusal("Btn_Refine", "没有足够的精炼石");

  GiveMaterial(kStone, 1);
  EXPECT_EQ(RichTextOf("Refine_Txt_Fee"), "<color=#FFFF00>7</color>");
  Tap("Btn_Refine");
  EXPECT_EQ(Held(kStone), 0);
  EXPECT_EQ(TextOf("Refine_Txt_Fee"), "已满级");
  EXPECT_FALSE(IsShown("Btn_Refine"));
  Restart();
  EXPECT_EQ(Player().GetRefineLevel(3), 1);
}

TEST_F(ForgeRefine, ABonusIsListedFromTheLevelBeforeItStarts) {
  UseRows<EquipRefineConfigCategory>({{.Id = 1, .StartLevel = 1, .EndLevel = 999, .BaseFee = 1}});
  for (const auto& [level, rows] : {std::pair{48, 1}, {49, 2}, {398, 2}, {399, 3}}) {
    Player().MagicEquipRefine[1].Data = level;
    Open("toggle_Slot", "toggle_Refine");
    EXPECT_EQ(RowCount("Panel_Refine/AttrList"), rows) << level;
  }
}

using ForgeReform = ForgeTest;

TEST_F(ForgeReform, NeedsStrengtheningStonesAndGold) {
  constexpr int kStone = ItemHelper::SpecialId_Reform_Stone;
  UseRows<EquipReformFeeConfigCategory>(
      {{.Id = 1, .StartLevel = 1, .EndLevel = 9, .BaseFee = 2, .StoneFee = 3}});
  Player().MagicEquipStrength[1].Data = 300'999;
  Player().MagicEquipStrength[2].Data = 301'000;
  Open("toggle_Slot", "toggle_Reform");
  EXPECT_EQ(TextOf("Reform_Txt_Fee"), "已满级");

  Tap("Panel_Reform/items/1/toggle");
  EXPECT_FALSE(IsShown("Btn_Reform"));
  GiveGold(2e16);
  GiveMaterial(kStone, 2);
  ExpectRefusal("Btn_Reform", "没有足够的改造石头");

  GiveMaterial(kStone, 1);
  Tap("Btn_Reform");
  EXPECT_EQ(Held(kStone), 0);
  EXPECT_EQ(Player().MagicGold.Data, 0);
  EXPECT_EQ(TextOf("Reform_Txt_Fee1"), "已满级");
  Restart();
  EXPECT_EQ(Player().GetReformLevel(2), 1);
}

// The weapon takes gems 1 and 2, the armour gem 3. Levels cost 5, 9, 15, 23...
class ForgeGems : public ForgeTest {
 protected:
  static constexpr int kDrill = ItemHelper::SpecialId_Stone_Set;

  ForgeGems() {
    UseRows<StoneConfigCategory>(
        {{.Id = 1, .Type = 1, .ItemId = kOre, .Name = "红", .AttrId = 14, .AttrValue = 50},
         {.Id = 2, .Type = 1, .ItemId = kDust, .Name = "蓝", .AttrId = 15, .AttrValue = 50},
         {.Id = 3, .Type = 2, .ItemId = kDust, .Name = "绿", .AttrId = 16, .AttrValue = 50}});
    UseRows<StoneSetConfigCategory>({{.Id = 1, .TypeList = {1}}, {.Id = 2, .TypeList = {2}}});
    Open("toggle_Slot", "toggle_Stone");
  }

  static StoneRecord& Weapon() { return Player().GetStoneRecord(1); }
};

TEST_F(ForgeGems, ABatchBuysWhatTheGemsCoverAndAtMostFiveLevels) {
  GiveMaterial(kOre, 4);
  EXPECT_FALSE(IsShown("Panel_Stone/Btn_OK"));
  const double power = Power();
  GiveMaterial(kOre, 47);
  Tap("Btn_OK_Batch");
  EXPECT_EQ(Weapon().GetStoneLevel(1), 3);
  EXPECT_EQ(TextOf("Panel_Stone/Txt_Fee"), "红:22/ 23");
  EXPECT_GT(Power(), power);

  GiveMaterial(kOre, 9000);
  Tap("Btn_OK_Batch");
  Restart();
  EXPECT_EQ(Weapon().GetStoneLevel(1), 8);
}

TEST_F(ForgeGems, ANewSocketOffersOnlyTheKindsThatThePartStillLacks) {
  GiveMaterial(kOre, 99);
  GiveMaterial(kDust, 99);
  Tap("Panel_Stone/Btn_OK");
  EXPECT_FALSE(IsEnabled("Panel_Stone/mainList/1/toggle"));
  ExpectRefusal("Btn_Active", "没有足够的材料");

  GiveMaterial(kDrill, 3);
  Tap("Btn_Active");
  Tap("Btn_Active");
  EXPECT_EQ(Held(kDrill), 0);
  EXPECT_FALSE(IsShown("Btn_Active"));
  Tap("Panel_Stone/mainList/1/toggle");
  EXPECT_FALSE(IsEnabled("stoneList/0/toggle"));
  Tap("Panel_Stone/Btn_OK");
  EXPECT_EQ(Weapon().GetStoneId(2), 2);

  Tap("Panel_Stone/mainList/2/toggle");
  EXPECT_FALSE(IsShown("Panel_Stone/Btn_OK"));
  Tap("Panel_Stone/items/1/toggle");
  EXPECT_EQ(TextOf("Panel_Stone/Txt_Fee"), "绿:94/ 5");
  EXPECT_TRUE(IsShown("Panel_Stone/Btn_OK"));
}

TEST_F(ForgeGems, AResetReturnsEveryGemGivenTheGoldAndTheRoom) {
  GiveMaterial(kOre, 29);
  Tap("Btn_OK_Batch");
  const auto reset = [] { TapAndConfirm("Panel_Stone/Btn_Restore"); };
  GiveGold(1e18);
  ExpectRefusal(reset, "金币不足100京");
  GiveGold(1e18);
  FillMaterialTab();
  ExpectRefusal(reset, "包裹5已经满了,请清理包裹");

  ASSERT_TRUE(Player().Bag().Discard(Player().Bag().Cells(BoxItem::kMaterialTab).back()));
  reset();
  EXPECT_EQ(Held(kOre), 29);
  EXPECT_EQ(Player().MagicGold.Data, 1e18);
  EXPECT_TRUE(Weapon().List.empty());
  Restart();
  EXPECT_EQ(Held(kOre), 29);
  EXPECT_TRUE(Weapon().List.empty());
}

}  // namespace
}  // namespace idle
