#include "core/events/BagEvents.h"
#include "core/events/FeatureEvents.h"
#include "engine/Widgets.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using testing::EndsWith;

constexpr int kFood = ItemHelper::SpecialId_Pet_Exp;
constexpr int kDay = 86'400;

// A pet of quality 5 and one of quality 2 are in battle; three pages of maps are open.
class Pets : public PlayTest {
 protected:
  Pets() {
    user.MapId = 1075;
    user.PetList = {fine, common};
    user.SetAttr();
    Tap("btn_Bag");
    Tap("btn_Pet");
  }

  static void SetOut() {
    Tap("PetItems/0/Btn_Travel");
    Tap("DialogPetTravel/items/0/btn_Start");
  }

  User& user = Player();
  PetPtr fine = Pet::Roll(5);
  PetPtr common = Pet::Roll(2);
};

TEST_F(Pets, AMealFillsOneLevelAndABatchEatsWhatIsLeft) {
  const auto attribute = AttributeEnum{fine->Flairs.at(0).first};
  const double before = user.AttributeBonus.GetTotalAttrDouble(attribute);
  GiveMaterial(kFood, 5000);
  Tap("PetItems/0/Btn_Up_Level");
  Tap("DialogPetForge/Btn_OK");
  EXPECT_EQ(TextOf("DialogPetForge/Txt_Cost"), "拥有口粮：4000");
  Tap("DialogPetForge/Btn_OK_Batch");
  EXPECT_EQ(fine->LevelExp.Data, 400);
  EXPECT_GT(user.AttributeBonus.GetTotalAttrDouble(attribute), before);
  Tap("DialogPetForge/Btn_OK");
  EXPECT_EQ(LastToast(), "口粮不足");

  Tap("DialogPetForge/Btn_Close");
  EXPECT_EQ(TextOf("PetItems/0/Txt_Level"), "5级");
  Restart();
  EXPECT_EQ(Player().PetList.at(0)->PetLevel.Data, 5);
}

TEST_F(Pets, FeedingStopsAfterFiftyMealsAndAtTheCapOfTheQuality) {
  GiveMaterial(kFood, 1'000'000);
  Tap("PetItems/1/Btn_Up_Level");
  EXPECT_FALSE(IsShown("Btn_OK_Layer"));
  Tap("DialogPetForge/Btn_OK_Batch");
  EXPECT_EQ(common->PetLevel.Data, 51);
  Tap("DialogPetForge/Btn_OK_Batch");
  Tap("DialogPetForge/Btn_OK");
  EXPECT_EQ(LastToast(), "不能超过最大等级");
  EXPECT_EQ(common->PetLevel.Data, 60);
  EXPECT_EQ(user.GetMaterialCount(kFood), 1'000'000 - 59 * (1000 + 6800) / 2);
}

TEST_F(Pets, EveryTwentyLevelsAllowOneMoreLayer) {
  const int material = ItemHelper::Specail_Pet_Layer[0];
  fine->PetLevel.Data = 20;
  user.SetAttr();
  const auto attribute = AttributeEnum{fine->Flairs.at(0).first};
  const double before = user.AttributeBonus.GetTotalAttrDouble(attribute);
  GiveMaterial(material, 30);
  Tap("PetItems/0/Btn_Up_Level");
  Tap("Btn_OK_Layer");
  At<Button>("Btn_OK_Layer").OnClick();
  EXPECT_EQ(LastToast(), "已经满阶");
  EXPECT_EQ(fine->PetLayer.Data, 2);
  EXPECT_EQ(user.GetMaterialCount(material), 25);
  EXPECT_GT(user.AttributeBonus.GetTotalAttrDouble(attribute), before);
  Restart();
  EXPECT_EQ(Player().PetList.at(0)->PetLayer.Data, 2);
}

TEST_F(Pets, APetLeavesTheBattleOnlyWhenItIsHomeAndTheBagHasSpareCells) {
  fine->RunMapId = 1000;
  Tap("PetItems/0/Btn_Down");
  EXPECT_EQ(LastToast(), "巡游中不可以下阵");

  while (user.GetBagIdleCount(3) > 10) GiveItem(Pet::Roll(1));
  Tap("PetItems/1/Btn_Down");
  EXPECT_EQ(RowCount("PetItems"), 1);
  EXPECT_EQ(user.GetBagIdleCount(3), 9);

  fine->RunMapId = 0;
  Tap("PetItems/0/Btn_Down");
  EXPECT_EQ(LastToast(), "请保留10个对应的包裹格子");
  EXPECT_EQ(user.PetList, std::vector{fine});
}

TEST_F(Pets, APoorerPetDoesNotInheritThePageOfABetterOne) {
  Tap("PetItems/0/Btn_Travel");
  EXPECT_EQ(RowCount("DialogPetTravel/items"), 6);
  Tap("DialogPetTravel/Btn_Close");
  Tap("PetItems/1/Btn_Travel");
  EXPECT_EQ(RowCount("DialogPetTravel/tgLevelList"), 2);
  GlobalBus().Raise(PetStartTravelEvent{.MapId = 1070});
  EXPECT_EQ(common->RunMapId, 0);

  Tap("DialogPetTravel/items/9/btn_Start");
  Tap("DialogPetTravel/items/0/btn_Start");
  EXPECT_EQ(LastToast(), "请先结束现有的巡游，再开启新的");
  EXPECT_EQ(common->RunMapId, 1069);
}

TEST_F(Pets, AJourneyPaysForADayAtMostAndWaitsForRoomInTheBag) {
  SetOut();
  Clock().Move(2 * kDay);
  while (user.GetBagIdleCount(4) > 0)
    GiveMaterial(kFood, ItemHelper::BuildMaterial(kFood, 1)->MaxNum);
  const double gold = user.MagicGold.Data;
  Tap("Btn_StopTravel");
  EXPECT_EQ(fine->RunMapId, 1070);
  EXPECT_EQ(user.MagicGold.Data, gold);
  EXPECT_TRUE(user.KillRecord.empty());

  user.Bags.clear();
  const Heard<ShowDropEvent> shown(GlobalBus());
  Tap("Btn_StopTravel");
  EXPECT_THAT(shown.at(0).Message, testing::HasSubstr("击杀了216000"));
  EXPECT_EQ(fine->PetLevel.Data, 2);
  EXPECT_EQ(fine->LevelExp.Data, 440);
  EXPECT_GT(user.MagicGold.Data, gold);
  EXPECT_FALSE(user.Bags.empty());
  EXPECT_EQ(TextOf("DialogPetTravel/Txt_Info"), "空闲中...");
}

TEST_F(Pets, AJourneyGoesOnWhileTheGameIsClosed) {
  SetOut();
  const auto started = fine->RunTime;
  Restart();
  EXPECT_EQ(Player().PetList.at(0)->RunMapId, 1070);
  EXPECT_EQ(Player().PetList.at(0)->RunTime, started);
}

TEST_F(Pets, AJourneyUnderAMinuteOrUnderAClockSetBackEarnsNothing) {
  const Heard<ShowDropEvent> shown(GlobalBus());
  for (const int seconds : {59, -kDay}) {
    SetOut();
    Clock().Move(seconds);
    Tap("Btn_StopTravel");
    EXPECT_THAT(shown.back().Message, EndsWith("打工获得经验：0"));
    EXPECT_EQ(fine->LevelExp.Data, 0);
    EXPECT_EQ(fine->RunMapId, 0);
    Tap("Dialog_Drop/Btn_OK");
    Tap("DialogPetTravel/Btn_Close");
  }
}

TEST_F(Pets, AJourneyBegunWithTheClockSetBackPaysOnlyTheMinutesThatPass) {
  Advance(5);
  Clock().Move(-kDay);
  SetOut();
  Clock().Move(kDay + 150);
  Tap("Btn_StopTravel");
  EXPECT_EQ(fine->PetLevel.Data, 1);
  EXPECT_EQ(fine->LevelExp.Data, 2);
}

}  // namespace
}  // namespace idle
