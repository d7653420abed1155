#include "ForgeTest.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/growth/ArtifactTables.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"

namespace idle {
namespace {

int Rune(int index) { return SkillRuneConfigCategory::Instance().GetAll().at(index).Id; }

// An item for the family's first slot.
ExclusiveItemPtr Exclusive(int cycle, int quality, int rune = Rune(0)) {
  const int id = ExclusiveConfigCategory::Instance().GetByCycle(cycle).front()->Id;
  auto item = std::make_shared<ExclusiveItem>(id, rune, 0, quality, 0);
  item->Count = 1;
  return item;
}

ExclusiveItemPtr Wear(const ExclusiveItemPtr& item) {
  Player().CurrentExclusivePlan()[item->Part] = item;
  Game().UpdateInfo();
  return item;
}

// A devour costs 10 ore and 2 dust, and a golden level 3 ore.
class ForgeExclusives : public ForgeTest {
 protected:
  ForgeExclusives() {
    UseRows<ExclusiveDevourConfigCategory>({{1, 1, 1, {kOre, kDust}, {10, 2}},
                                            {2, 2, 1, {kOre, kDust}, {10, 2}, {kOre}, {3}},
                                            {3, 3, 1, {kOre, kDust}, {10, 2}}});
  }

  static void RaiseLayerCap() {
    const auto* artifact = ArtifactConfigCategory::Instance().Find([](const ArtifactConfig& row) {
      return ArtifactType{row.Type} == ArtifactType::ExclusiveLimit;
    });
    Player().ArtifactData[artifact->Id].Data = 1;
  }
  static void Choose(const std::string& panel) {
    Tap(panel + "/mainList/0/toggle");
    Tap(panel + "/sourceList/0/button");
  }
};

TEST_F(ForgeExclusives, EveryFamilyDevoursAnUntouchedItemOfItsQuality) {
  RaiseLayerCap();
  struct Case {
    std::string toggle;
    std::string panel;
    int cycle;
    int quality;
  };
  for (const auto& [toggle, panel, cycle, quality] :
       {Case{"toggle_Devour", "Panel_Devour", 1, 5},
        Case{"toggle_ExclusiveGold", "Panel_Devour_Golden", 2, 7},
        Case{"toggle_ExclusiveDark", "Panel_Devour_Dark", 3, 8}}) {
    SCOPED_TRACE(panel);
    const auto main = Wear(Exclusive(cycle, quality));
    const auto locked = Exclusive(cycle, quality);
    const auto levelled = Exclusive(cycle, quality);
    locked->IsLock = true;
    levelled->UpNew();
    for (const auto& item :
         {locked, levelled, Exclusive(cycle, quality - 1), Exclusive(cycle, quality, Rune(1))}) {
      GiveItem(item);
    }
    GiveMaterial(kOre, 10);
    GiveMaterial(kDust, 1);
    Open("toggle_Exclusive", toggle);
    Choose(panel);
    EXPECT_EQ(RowCount(panel + "/sourceList"), 1);
    EXPECT_FALSE(IsShown(panel + "/Btn_OK"));

    const double power = Power();
    GiveMaterial(kDust, 1);
    Tap(panel + "/Btn_OK");
    EXPECT_EQ(main->RuneConfigIdList, std::vector{Rune(1)});
    EXPECT_EQ(Held(kOre) + Held(kDust), 0);
    EXPECT_EQ(std::ssize(Player().Bags), 3 * cycle);
    EXPECT_GT(Power(), power);
  }
  Restart();
  EXPECT_EQ(Player().CurrentExclusivePlan().at(1013)->GetLayer(), 2);
}

TEST_F(ForgeExclusives, AnItemAtItsLayerCapCannotBeChosen) {
  Wear(Exclusive(2, 7));
  ASSERT_EQ(Player().GetExclusiveLimit(), 0);
  Open("toggle_Exclusive", "toggle_ExclusiveGold");
  ExpectRefusal("Panel_Devour_Golden/mainList/0/toggle", "已经满阶了");
  EXPECT_FALSE(IsOn("Panel_Devour_Golden/mainList/0/toggle"));
}

TEST_F(ForgeExclusives, AMaterialItemThatHasGoneCostsNothing) {
  Wear(Exclusive(1, 5));
  GiveMaterial(kOre, 10);
  GiveMaterial(kDust, 2);
  GiveItem(Exclusive(2, 5));
  Open("toggle_Exclusive");
  Choose("Panel_Devour");
  ASSERT_TRUE(Player().Bag().Discard(BoxItemPtr(Player().Bags.back())));
  ExpectRefusal("Panel_Devour/Btn_OK", "材料专属已不可用,请重新选择");
  EXPECT_EQ(RowCount("Panel_Devour/sourceList"), 0);
}

TEST_F(ForgeExclusives, TheFirstHolyLevelFixesTheRuneAndTheLastEndsTheOffers) {
  const auto main = Wear(Exclusive(1, 5));
  main->ExclusiveLevel = 97;
  for (const int rune : {1, 2, 1, 1}) GiveItem(Exclusive(1, 5, Rune(rune)));
  GiveItem(Exclusive(2, 5, Rune(1)));
  GiveMaterial(ItemHelper::SpecialId_Exclusive_Stone, 101);
  GiveMaterial(ItemHelper::SpecialId_Exclusive_Heart, 11);
  Open("toggle_Exclusive", "toggle_ExclusiveUp");
  Choose("Panel_Exclusive_Up");
  EXPECT_EQ(RowCount("Panel_Exclusive_Up/sourceList"), 4);
  Tap("Panel_Exclusive_Up/Btn_OK");
  EXPECT_EQ(RowCount("Panel_Exclusive_Up/sourceList"), 2);
  EXPECT_THAT(TextOf("Panel_Exclusive_Up/levelList/0/Txt_Name"), testing::EndsWith("(+1)"));

  Choose("Panel_Exclusive_Up");
  Tap("Panel_Exclusive_Up/Btn_OK");
  EXPECT_FALSE(IsShown("Panel_Exclusive_Up/sourceList"));
  EXPECT_EQ(Held(ItemHelper::SpecialId_Exclusive_Stone), 1);
  EXPECT_EQ(Held(ItemHelper::SpecialId_Exclusive_Heart), 1);
  Restart();
  EXPECT_EQ(Player().CurrentExclusivePlan().at(15)->LevelDict.at(Rune(1)), 2);
}

TEST_F(ForgeExclusives, AGoldenItemLevelsFromItsThirdLayerUpToTwenty) {
  const auto main = Wear(Exclusive(2, 7));
  main->ExclusiveLevel = 19;
  main->Devour(*Exclusive(2, 7));
  Open("toggle_Exclusive", "toggle_ExclusiveUpGolden");
  EXPECT_FALSE(IsEnabled("Panel_Exclusive_Up_Golden/mainList/0/toggle"));

  main->Devour(*Exclusive(2, 7));
  GiveMaterial(kOre, 2);
  Open("toggle_Exclusive");
  Tap("Panel_Exclusive_Up_Golden/mainList/0/toggle");
  EXPECT_FALSE(IsShown("Panel_Exclusive_Up_Golden/Btn_OK"));

  GiveMaterial(kOre, 5);
  const double power = Power();
  Tap("Panel_Exclusive_Up_Golden/Btn_OK");
  EXPECT_EQ(TextOf("Panel_Exclusive_Up_Golden/mainList/0/Txt_Level"), "20级");
  EXPECT_EQ(Held(kOre), 4);
  EXPECT_GT(Power(), power);
  EXPECT_EQ(LastToast(), "已经满级了");
  EXPECT_FALSE(IsShown("Panel_Exclusive_Up_Golden/Btn_OK"));
  Restart();
  EXPECT_EQ(Player().CurrentExclusivePlan().at(1007)->GetLevel(), 20);
}

constexpr int kMaterial = static_cast<int>(ItemType::Material);
constexpr int kEquip = static_cast<int>(ItemType::Equip);
constexpr int kProduct = ItemHelper::SpecialId_Red_Stone;

using ForgeExchange = ForgeTest;

TEST_F(ForgeExchange, AnOfferTakesOneOrangeItemAndItsMaterialGivenTheRoom) {
  UseRows<ExchangeConfigCategory>({{1, kOre, 20, "红石", kMaterial, kProduct}});
  GiveMaterial(kOre, 21);
  Open("toggle_Exclusive", "toggle_Exchange");
  ExpectRefusal("Panel_Exchange/list/0/Btn_Ok", "材料不足");
  GiveItem(Exclusive(2, 5));
  FillMaterialTab();
  ExpectRefusal("Panel_Exchange/list/0/Btn_Ok", "包裹5已经满了,请清理包裹");

  ASSERT_TRUE(Player().Bag().Discard(Player().Bag().Cells(BoxItem::kMaterialTab).back()));
  Tap("Panel_Exchange/list/0/Btn_Ok");
  EXPECT_EQ(TextOf("Panel_Exchange/list/0/inputs/0/Txt_Count"), "(0/1)");
  EXPECT_EQ(TextOf("Panel_Exchange/list/0/inputs/1/Txt_Count"), "(1/20)");
  Restart();
  EXPECT_EQ(Held(kProduct), 1);
}

class ForgeSynthesis : public ForgeTest {
 protected:
  ForgeSynthesis() {
    UseRows<CompositeConfigCategory>(
        {{500,
          "材料",
          {kMaterial, kMaterial},
          {kOre, kDust},
          {100, 10},
          {0, 0},
          "红石",
          kProduct,
          kMaterial},
         {499, "装备", {kEquip}, {piece}, {1}, {1}, "新装备", piece + 1, kEquip, 1}});
    Open("toggle_Compound");
  }

  const int piece = EquipConfigCategory::Instance().GetAll().front().Id;
};

TEST_F(ForgeSynthesis, CraftsOnceOrAsOftenAsTheScarcestInputAllows) {
  GiveMaterial(kOre, 350);
  GiveMaterial(kDust, 9);
  ExpectRefusal("Panel_Compound/list/0/Btn_Ok", "材料不足");
  ExpectRefusal("Panel_Compound/list/0/Btn_Ok_All", "材料不足");

  GiveMaterial(kDust, 991);
  Tap("Panel_Compound/list/0/Btn_Ok");
  EXPECT_EQ(Held(kProduct), 1);
  Tap("Panel_Compound/list/0/Btn_Ok_All");
  EXPECT_EQ(RichTextOf("Panel_Compound/list/0/inputs/0/Txt_Count"),
            "<color=#FF0000>(50/100)</color>");
  Restart();
  EXPECT_EQ(Held(kProduct), 3);
  EXPECT_EQ(Held(kDust), 970);
}

TEST_F(ForgeSynthesis, ACraftWithoutRoomForItsProductTakesNothing) {
  GiveMaterial(kOre, 150);
  GiveMaterial(kDust, 20);
  FillMaterialTab();
  ExpectRefusal("Panel_Compound/list/0/Btn_Ok", "包裹5已经满了,请清理包裹");
  ExpectRefusal("Panel_Compound/list/0/Btn_Ok_All", "包裹5已经满了,请清理包裹");
}

TEST_F(ForgeSynthesis, AnEquipmentRecipeShowsOnlyForAnUnlockedPiece) {
  Tap("Panel_Compound/menu/1");
  const auto locked = ItemHelper::BuildEquip(piece, 1, 1, -1);
  locked->IsLock = true;
  GiveItem(locked);
  EXPECT_EQ(RowCount("Panel_Compound/list"), 0);

  GiveItem(ItemHelper::BuildEquip(piece, 1, 1, -1));
  EXPECT_EQ(RowCount("Panel_Compound/list/0/inputs"), 1);
  EXPECT_FALSE(IsShown("Panel_Compound/list/0/Btn_Ok_All"));
  Tap("Panel_Compound/list/0/Btn_Ok");
  EXPECT_EQ(Player().Bag().Count(ItemType::Equip, piece + 1), 1);
  EXPECT_EQ(Player().Bags.front()->Item, locked);
}

}  // namespace
}  // namespace idle
