#include <fmt/format.h>

#include "config/ConfigHelper.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/events/BagEvents.h"
#include "support/ProfileTest.h"
#include "ui/shell/details/Dialog_EquipDetail.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BagPage : public ProfileTest {
 protected:
  BagPage() : ProfileTest(WithWindows{}) {
    // The partner of the red sword in its two-piece set.
    AddRows<EquipConfigCategory>({{.Id = kRedSword + 1, .Cycle = 2, .Part = 2, .Role = 1}});
    Tap("btn_Bag");
  }

  static std::string CellOf(const BoxItemPtr& entry) {
    return fmt::format("Bag_List/{}/items/{}", entry->GetBagType(), entry->BoxId);
  }
  static void Inspect(const BoxItemPtr& entry) {
    Tap(fmt::format("Toggle_Bag_List/{}", entry->GetBagType()));
    Tap(CellOf(entry) + "/button");
  }
  static std::string Slot(int slot) { return fmt::format("Worn/slots/{}", slot - 1); }

  // The buttons that a dialog offers, its close button aside.
  static std::vector<std::string> Actions(std::string_view dialog) {
    std::vector<std::string> names;
    for (const Button* button : Shown(dialog).FindAll<Button>()) {
      if (button->IsShown() && button->GetName() != "Btn_Close") names.push_back(button->GetName());
    }
    std::ranges::sort(names);
    return names;
  }
  static void Confirm() { Tap("Dialog_SecondaryConfirmation/Btn_OK"); }

  void Wear(const ItemPtr& item) {
    Inspect(Put(item));
    Tap("btn_Equip");
  }
  std::int64_t Ores() const { return bag.Count(ItemType::Material, kOre); }
};

TEST_F(BagPage, LootAppearsInItsTabWhetherOrNotThePageWasOnShow) {
  const auto sword = Put(Piece(kSword));
  EXPECT_EQ(TextOf(CellOf(sword) + "/Txt_Name"), "装");
  EXPECT_EQ(TextOf(CellOf(sword) + "/Tag"), "New");
  Inspect(sword);
  Tap("Dialog_EquipDetail/Btn_Close");
  EXPECT_FALSE(IsShown(CellOf(sword) + "/Tag"));

  Tap("Toggle_Bag_List/4");
  const auto herbs = Put(Stack(kHerb, 1));
  EXPECT_FALSE(IsShown(CellOf(herbs) + "/Txt_Level"));
  Tap("btn_Battle");
  GiveItem(Stack(kHerb, 4));
  EXPECT_EQ(At<Text>(CellOf(herbs) + "/Txt_Level").GetText(), "");
  Tap("btn_Bag");
  EXPECT_EQ(TextOf(CellOf(herbs) + "/Txt_Level"), "5");
  EXPECT_EQ(RowCount("Bag_List/4/items"), Bag::Capacity(4));
}

TEST_F(BagPage, TidyingSortsTheCells) {
  const auto robe = Put(Piece(kRobe));
  const auto sword = Put(Piece(kSword, 5));
  Tap("Btn_Reset");
  EXPECT_EQ(robe->BoxId, 1);
  EXPECT_EQ(At<Value>("Bag_List/0/items/0/Quality").Get(), 5);
}

TEST_F(BagPage, APieceIsWornLockedInItsSlotAndTakenOff) {
  const double power = user.AttributeBonus.GetPower();
  EXPECT_EQ(TextOf(Slot(1) + "/Txt_Name"), "武器");
  Wear(Piece(kSword));
  EXPECT_THAT(user.Bags, IsEmpty());
  EXPECT_EQ(TextOf(Slot(1) + "/Txt_Name"), "装");
  EXPECT_GT(user.AttributeBonus.GetPower(), power);

  Tap(Slot(1) + "/button");
  EXPECT_THAT(Actions("Dialog_EquipDetail"), ElementsAre("btn_Lock", "btn_UnEquip"));
  Tap("btn_Lock");
  EXPECT_TRUE(IsShown(Slot(1) + "/go_Lock"));

  Tap(Slot(1) + "/button");
  Tap("btn_UnEquip");
  EXPECT_EQ(TextOf(Slot(1) + "/Txt_Name"), "武器");
  EXPECT_TRUE(IsShown(CellOf(user.Bags.at(0)) + "/go_Lock"));
  Inspect(user.Bags.at(0));
  EXPECT_THAT(Actions("Dialog_EquipDetail"), ElementsAre("btn_Equip", "btn_Unlock"));
}

TEST_F(BagPage, DressingNeedsFiveFreeCells) {
  const auto sword = Put(Piece(kSword));
  LeaveFreeCells(0, 4);
  Inspect(sword);
  Tap("btn_Equip");
  EXPECT_EQ(LastToast(), "包裹空额不足了，请先清理包裹");
  EXPECT_TRUE(bag.Contains(sword));
}

TEST_F(BagPage, ADialogWhoseItemIsGoneChangesNothing) {
  for (const char* action : {"btn_Equip", "btn_Recovery", "btn_Lock"}) {
    const auto sword = Put(Piece(kSword));
    Inspect(sword);
    GlobalBus().Raise(RecoveryEvent{.BoxItem = sword});
    WaitUntilSettled(action);
    const std::string before = Saved();
    ClearToasts();
    Tap(action);
    EXPECT_EQ(LastToast(), "道具不存在") << action;
    EXPECT_EQ(Saved(), before) << action;
  }
}

TEST_F(BagPage, EquipmentShowsTheBonusesOfItsSlotOrGrade) {
  const int crit = static_cast<int>(AttributeEnum::CritRate);
  const std::string& critName = PlayerHelper::DisplayName(crit);
  const auto golden = Piece(kGoldenSword, 7);
  golden->Layer = 3;
  golden->AttrEntryList = {{crit, 100}};
  Inspect(Put(golden));
  EXPECT_EQ(TextOf("Dialog_EquipDetail/tmp_Title"), "装(三阶)");
  EXPECT_EQ(TextOf("tran_RandomAttribute/rows/0"), "100+200%" + critName);
  Tap("Dialog_EquipDetail/Btn_Close");

  const auto sword = Piece(kSword);
  sword->AttrEntryList = {{crit, 100}};
  user.MagicEquipRefine[1].Data = 60;
  Wear(sword);
  Tap(Slot(1) + "/button");
  EXPECT_EQ(TextOf("tran_RandomAttribute/rows/0"), "100+11%" + critName);
  const auto [attack, value] = *sword->GetBaseAttrList().begin();
  EXPECT_EQ(TextOf("tran_BaseAttribute/rows/0"),
            fmt::format("{:.0f}+{:.0f}{}", value, value * 0.6, PlayerHelper::DisplayName(attack)));
  EXPECT_EQ(Dialog_EquipDetail::FormatEquipAttrText(crit, 100, 20, 240),
            "(100+20)+240%" + critName);
}

TEST_F(BagPage, OnlyATopQualityPieceShowsItsRedSet) {
  const int attack = static_cast<int>(AttributeEnum::PhyAtt);
  UseRows<EquipRedConfigCategory>(
      {{.Id = 1, .Role = 1, .Quality = 6, .Count = 1, .AttrId = attack, .AttrValue = 5},
       {.Id = 2, .Role = 1, .Quality = 6, .Count = 2, .AttrId = attack, .AttrValue = 9}});
  Wear(Piece(kRedSword, 6));
  Tap(Slot(1) + "/button");
  EXPECT_EQ(TextOf("tran_RedAttribute/Title"), "[红装属性]");
  EXPECT_EQ(TextOf("tran_RedAttribute/rows/0/Txt_Name"), "一阶红装(1/1)");
  EXPECT_EQ(RichTextOf("tran_RedAttribute/rows/1/Txt_Name"),
            "<color=#CCCCCC>一阶红装(1/2)</color>");
  Tap("Dialog_EquipDetail/Btn_Close");
  Inspect(Put(Piece(kGoldenSword, 6)));
  EXPECT_FALSE(IsShown("tran_RedAttribute"));
}

TEST_F(BagPage, AnOrdinaryItemOffersTheActionsThatFitIt) {
  const ItemPtr tooEarly = Stack(ItemHelper::SpecialId_Level_Stone, 1);
  tooEarly->Level = 1;
  // A pack has a row of its own and none in the item table.
  UseRows<GiftPackConfigCategory>({{.Id = 70, .OpenType = 1}, {.Id = 71}});
  const std::pair<ItemPtr, std::vector<std::string>> cases[] = {
      {Stack(kOre, 1), {"Btn_Lose"}},
      {Stack(kHerb, 1), {"Btn_Recovery", "Btn_Recovery_All"}},
      {Stack(kGoldPack, 1), {"Btn_Use"}},
      {Stack(ItemHelper::SpecialId_Copy_Ticket, 2), {"Btn_Use", "Btn_UseAll", "Btn_Use_Batch"}},
      {Stack(kSkill, 2), {"Btn_Learn"}},
      {ItemHelper::BuildItem(ItemType::GiftPack, 70, 1, 1), {"Btn_Use", "Btn_UseAll"}},
      {ItemHelper::BuildItem(ItemType::GiftPack, 71, 1, 2), {"Btn_Use"}},
      {tooEarly, {}},
  };
  for (const auto& [item, actions] : cases) {
    Inspect(Put(item));
    EXPECT_EQ(Actions("Dialog_Detail"), actions) << item->ConfigId;
    Tap("Dialog_Detail/Btn_Close");
  }
  GlobalBus().Raise(ShowDetailEvent{.Type = ComBoxType::Box_Ready, .boxItem = user.Bags.at(0)});
  EXPECT_THAT(Actions("Dialog_Detail"), IsEmpty());
}

TEST_F(BagPage, ABookIsLearnedAndThenRead) {
  const auto books = Put(Stack(kSkill, 3));
  Inspect(books);
  Tap("Dialog_Detail/Btn_Learn");
  EXPECT_NE(user.FindSkill(kSkill), nullptr);
  Inspect(books);
  Tap("Btn_Use");
  EXPECT_EQ(books->MagicNubmer.Data, 1);
}

TEST_F(BagPage, ATypedCountMustLieWithinTheStack) {
  const auto herbs = Put(Stack(kHerb, 10));
  const std::pair<const char*, int> cases[] = {{"0", 10}, {"", 10}, {"11", 10}, {"4", 6}, {"6", 0}};
  for (const auto& [typed, left] : cases) {
    Inspect(herbs);
    Tap("Dialog_Detail/Btn_Recovery");
    Type("Dialog_Detail/if_Count", typed);
    Tap("Dialog_Detail/Btn_Confirm");
    EXPECT_EQ(bag.Count(ItemType::Material, kHerb), left) << typed;
  }
  EXPECT_THAT(Toasts(), ElementsAre("数量超出了最大值"));
  EXPECT_EQ(Ores(), 30);
}

TEST_F(BagPage, ABurstOfTapsOnRecycleAllRecyclesOneStack) {
  const auto first = Put(Stack(kHerb, 86000));
  const auto second = Put(Stack(kHerb, 86000));
  Inspect(first);
  Tap("Dialog_Detail/Btn_Recovery_All");
  // The dialog is gone, and the finger taps on at the cell that lay under it, which the player
  // has not seen uncovered: it opens nothing.
  TapAfter(0.1, CellOf(second) + "/button");
  EXPECT_FALSE(IsShown("Dialog_Detail"));
  EXPECT_EQ(bag.Count(ItemType::Material, kHerb), 86000);
  EXPECT_EQ(Ores(), 3 * 86000);

  // A player who looks before tapping recycles the second one too.
  Inspect(second);
  Tap("Dialog_Detail/Btn_Recovery_All");
  EXPECT_EQ(bag.Count(ItemType::Material, kHerb), 0);
}

TEST_F(BagPage, ALongBurstOfTapsOnRecycleAllRecyclesOneStack) {
  const auto first = Put(Stack(kHerb, 86000));
  const auto second = Put(Stack(kHerb, 86000));
  Inspect(first);
  Tap("Dialog_Detail/Btn_Recovery_All");
  // The finger taps on at one spot: the dialog's button while there is one, else the cell beneath.
  for (int tap = 2; tap <= 20; ++tap) {
    TapAfter(0.04, IsShown("Dialog_Detail") ? "Dialog_Detail/Btn_Recovery_All"
                                            : CellOf(second) + "/button");
  }
  EXPECT_EQ(bag.Count(ItemType::Material, kHerb), 86000);
}

TEST_F(BagPage, DiscardingAsksFirst) {
  Inspect(Put(Stack(kOre, 3)));
  Tap("Btn_Lose");
  EXPECT_EQ(Ores(), 3);
  Confirm();
  EXPECT_EQ(Ores(), 0);
}

TEST_F(BagPage, AChooseOnePackGivesTheChoiceForEachPack) {
  const int material = static_cast<int>(ItemType::Material);
  UseRows<GiftPackConfigCategory>({{.Id = 70,
                                    .GiftType = 1,
                                    .OpenType = 1,
                                    .ItemTypeList = {material, material},
                                    .ItemIdList = {kHerb, kOre},
                                    .ItemCountList = {1, 2}}});
  const auto packs = Put(ItemHelper::BuildItem(ItemType::GiftPack, 70, 1, 3));
  Inspect(packs);
  Tap("Dialog_Detail_Select/Btn_OK");
  EXPECT_EQ(LastToast(), "请先选择一个道具");

  Tap("Dialog_Detail_Select/ItemList/1/toggle");
  Tap("Btn_Query");
  EXPECT_THAT(Actions("Dialog_Detail"), IsEmpty());
  Tap("Dialog_Detail/Btn_Close");
  Tap("Btn_OK_All");
  EXPECT_EQ(Ores(), 6);
  EXPECT_FALSE(bag.Contains(packs));

  Inspect(Put(ItemHelper::BuildItem(ItemType::GiftPack, 70, 1, 1)));
  LeaveFreeCells(BoxItem::kMaterialTab, 9);
  Tap("Dialog_Detail_Select/ItemList/0/toggle");
  Tap("Dialog_Detail_Select/Btn_OK");
  EXPECT_EQ(LastToast(), "请保留10个对应的包裹格子");
}

TEST_F(BagPage, AnUpgradedPieceIsRestoredForMoreThanTheFee) {
  const auto sword = Piece(kRedSword, 6);
  sword->Layer = 2;
  UseRows<EquipGradeConfigCategory>({});
  user.MagicGold.Data = ConfigHelper::RestoreGold;
  const auto entry = Put(sword);
  for (const int layerAfter : {2, 1}) {
    Inspect(entry);
    EXPECT_THAT(Actions("Dialog_EquipDetail"), ElementsAre("btn_Equip", "btn_Lock", "btn_Restore"));
    Tap("btn_Restore");
    Confirm();
    EXPECT_EQ(sword->Layer, layerAfter);
    GiveGold(1);
  }
  EXPECT_THAT(Toasts(), ElementsAre("金币不足5000兆"));
  EXPECT_EQ(user.MagicGold.Data, 2);
}

TEST_F(BagPage, APetIsLockedInPlaceAndAGoodOneIsRecycledOnlyAfterAQuestion) {
  const auto pet = Put(PetOf(6));
  Inspect(pet);
  Tap("btn_Lock");
  Tap("btn_Recovery");
  EXPECT_EQ(LastToast(), "锁定的不能回收");
  Tap("btn_Unlock");
  Tap("btn_Recovery");
  EXPECT_TRUE(bag.Contains(pet));
  Confirm();
  EXPECT_FALSE(bag.Contains(pet));

  for (int i = 0; i <= ConfigHelper::PetMax; ++i) Wear(PetOf(1));
  EXPECT_EQ(user.PetList.size(), ConfigHelper::PetMax);
  EXPECT_EQ(LastToast(), "宠物上阵位置已经满了");
}

TEST_F(BagPage, AnExclusiveItemListsWhatItDevouredAndIsWornInItsOwnDialog) {
  const auto seal = Seal(5, kSkill);
  seal->Devour(*Seal(5, 2));
  seal->Devour(*Seal(1));
  Inspect(Put(seal));
  EXPECT_EQ(RowCount("Dialog_Exclusive_Detail/tran_SkillAttribute/rows"), 2);
  EXPECT_TRUE(IsShown("Dialog_Exclusive_Detail/btn_Restore"));
  Tap("btn_Equip");

  Tap("btn_Exclusive");
  EXPECT_EQ(RowCount("Dialog_Exclusive/Toggle_Cycle_List"), 1);
  EXPECT_EQ(TextOf("Dialog_Exclusive/ItemList/0/Txt_Layer"), "二阶");
  Tap("Dialog_Exclusive/ItemList/0/button");
  Tap("btn_UnEquip");
  EXPECT_FALSE(IsShown("Dialog_Exclusive/ItemList/0/Txt_Layer"));
  EXPECT_EQ(user.Bags.at(0)->Item, seal);

  Tap("Dialog_Exclusive/Btn_Close");
  user.MapId = 1130;
  Tap("btn_Exclusive");
  EXPECT_EQ(RowCount("Dialog_Exclusive/Toggle_Cycle_List"), 2);
}

TEST_F(BagPage, PlansKeepTheirOwnPiecesAndShareTheirNames) {
  Wear(Piece(kSword));
  Wear(Piece(kHat));
  Tap("View_Bag/Toggle_Plan_List/3");
  EXPECT_EQ(TextOf(Slot(1) + "/Txt_Name"), "武器");
  EXPECT_EQ(TextOf(Slot(11) + "/Txt_Name"), "装");

  Tap("Btn_ReName");
  Type("Tran_Plan/If_Name", " 打首领 ");
  Tap("Tran_Plan/Btn_Ok");
  EXPECT_EQ(TextOf("View_Bag/Toggle_Plan_List/3"), "打首");
  Tap("btn_Exclusive");
  EXPECT_EQ(TextOf("Dialog_Exclusive/Toggle_Plan_List/3"), "打首");
  Tap("Dialog_Exclusive/Toggle_Plan_List/5");
  EXPECT_EQ(user.ExclusiveIndex, 5);
  EXPECT_EQ(user.EquipPanelIndex, 3);
}

TEST_F(BagPage, APlanNameIsWholeCharactersAndNeverBlank) {
  const auto rename = [](std::string typed) {
    Tap("Btn_ReName");
    Type("Tran_Plan/If_Name", std::move(typed));
    Tap("Tran_Plan/Btn_Ok");
  };
  rename("打首");
  for (const char* blank : {"", "  ", "\u202E"}) {
    rename(blank);
    EXPECT_EQ(LastToast(), "方案名字不能为空") << blank;
    Tap("Tran_Plan/Btn_Cancle");
  }
  EXPECT_EQ(TextOf("View_Bag/Toggle_Plan_List/0"), "打首");

  rename("a👍🏽");
  EXPECT_EQ(TextOf("View_Bag/Toggle_Plan_List/0"), "a👍🏽");
  rename("\u202E打首");
  EXPECT_EQ(TextOf("View_Bag/Toggle_Plan_List/0"), "打首");
}

TEST_F(BagPage, APlanNameInAnyScriptKeepsItsFirstTwoCharactersWhole) {
  // 한국 as a keyboard that composes nothing sends it: one jamo per sound.
  const std::string jamo = "\u1112\u1161\u11AB\u1100\u116E\u11A8";
  for (const auto& [typed, kept] : {std::pair<std::string, std::string>{"स्ते", "स्ते"},
                                    {"नमस्ते", "नम"},
                                    {jamo, jamo},
                                    {jamo + "\u110B\u1165", jamo},
                                    {"שָׁלוֹם", "שָׁל"},
                                    {"กำลัง", "กำลั"}}) {
    Tap("Btn_ReName");
    Type("Tran_Plan/If_Name", typed);
    Tap("Tran_Plan/Btn_Ok");
    EXPECT_EQ(TextOf("View_Bag/Toggle_Plan_List/0"), kept) << typed;
    EXPECT_EQ(Player().PlanNameList.at(0), kept) << typed;
  }
}

TEST_F(BagPage, APlanNameWhoseFirstLetterCarriesAPileOfMarksIsTooLong) {
  std::string pile = "e";
  for (int mark = 0; mark < 11; ++mark) pile += "\u0301";
  Tap("Btn_ReName");
  Type("Tran_Plan/If_Name", pile);
  Tap("Tran_Plan/Btn_Ok");
  EXPECT_EQ(LastToast(), "方案名字太长");
  EXPECT_EQ(Player().PlanNameList.count(0), 0u);
}

TEST_F(BagPage, TheDropListGathersCardsAfterTheRest) {
  GlobalBus().Raise(ShowDropEvent{.Items = {Stack(kCard, 1), Piece(kSword), Stack(kCard, 1)}});
  EXPECT_EQ(RowCount("Dialog_Drop/ItemList"), 2);
  EXPECT_EQ(TextOf("Dialog_Drop/ItemList/1/Txt_Name"), "图鉴");
  EXPECT_EQ(TextOf("Dialog_Drop/ItemList/1/Txt_Level"), "2");
}

TEST_F(BagPage, APaymentThatIsShortStopsItsRaiser) {
  Put(Stack(kOre, 5));
  const auto pay = [](std::int64_t quantity) {
    GlobalBus().Raise(
        SystemUseEvent{.Type = ItemType::Material, .ItemId = kOre, .Quantity = quantity});
  };
  EXPECT_ANY_THROW(pay(6));
  EXPECT_ANY_THROW(pay(0));
  pay(-4);
  EXPECT_EQ(Ores(), 1);
}

using BagFeatures = PlayTest;

TEST_F(BagFeatures, TheGoldenSetOpensWithItsMapAndFollowsTheNormalPlanOnceLinked) {
  Player().MapId = 1104;
  Tap("btn_Bag");
  EXPECT_FALSE(IsShown("btn_Equip_Dark_Gold"));
  EXPECT_FALSE(IsShown("Btn_Cycle"));

  Player().MapId = 1175;
  Tap("btn_Battle");
  Tap("btn_Bag");
  EXPECT_TRUE(IsShown("btn_Equip_Dark_Gold")) << "a feature reached in play needs no restart";

  Tap("btn_Equip_Golden");
  Tap("Dialog_EquipGolden/Toggle_Plan_List/1");
  EXPECT_EQ(Player().EquipGoldenIndex, 1);
  SetToggle("Dialog_EquipGolden/toggle", true);
  Tap("Dialog_EquipGolden/Btn_Close");

  Tap("View_Bag/Toggle_Plan_List/2");
  Tap("btn_Equip_Golden");
  EXPECT_TRUE(IsOn("Dialog_EquipGolden/Toggle_Plan_List/2"));
  EXPECT_EQ(Player().EquipDarkGoldIndex, 0);
}

}  // namespace
}  // namespace idle
