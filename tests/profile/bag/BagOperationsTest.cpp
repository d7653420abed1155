/*
 * Checks what a player can do with bag entries: open, use, learn, craft, exchange, wear, recycle
 * and restore. Each operation returns a result that is either true or carries a reason for
 * refusal, and ExpectRefusal also demands that a refused one left the saved state untouched. The
 * tests fill tabs to an exact number of free cells, so they depend on the order in which items are
 * put in and cells are taken. Messages about gains are collected from the global bus.
 */
#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/growth/LevelTables.h"
#include "core/events/BagEvents.h"
#include "core/events/BattleEvents.h"
#include "profile/SkillData.h"
#include "profile/bag/Crafting.h"
#include "profile/bag/ItemUse.h"
#include "profile/bag/Recycling.h"
#include "profile/bag/Wearing.h"
#include "support/ProfileTest.h"

namespace idle {
namespace {

using namespace ItemHelper;
using testing::HasSubstr;

constexpr int kEquip = static_cast<int>(ItemType::Equip);
constexpr int kMaterial = static_cast<int>(ItemType::Material);
// Below 2 to the power of 53, so a double can still tell this fee from the fee plus one.
constexpr double kRestoreFee = 5e15;

class BagOperations : public ProfileTest {
 protected:
  void ExpectRefusal(Refusal reason, const std::function<BagResult()>& operation) {
    // The whole save is compared, so a step that has already spent or moved something before
    // refusing is caught.
    const std::string before = Saved();
    EXPECT_EQ(operation().Reason, reason);
    // Comparing inside EXPECT_TRUE keeps two complete saves out of the output when the test fails.
    EXPECT_TRUE(Saved() == before);
  }

  // Locked pieces are not counted, so a result of 0 does not mean that the bag holds none.
  std::int64_t Pieces(int id) const { return bag.Count(ItemType::Equip, id); }
  EquipPlan& Worn() { return user.CurrentPlan(EquipFamily::Normal); }

  // Packs of two ores and a sword.
  BoxItemPtr PutPacks(int count) {
    UseRows<GiftPackConfigCategory>({{.Id = 70,
                                      .ItemTypeList = {kMaterial, kEquip},
                                      .ItemIdList = {kOre, kSword},
                                      .ItemCountList = {2, 1}}});
    return Put(BuildItem(ItemType::GiftPack, 70, 1, count));
  }

  // Listens from the start of the test, so messages caused by its preparations would be counted
  // too.
  Heard<BattleMsgEvent> lines{GlobalBus()};
};

TEST_F(BagOperations, PacksOpenIntoSeparatePiecesIfAllFit) {
  const BoxItemPtr packs = PutPacks(4);
  LeaveFreeCells(0, 3);
  // Four packs hold four swords, and each sword needs a cell of its own. With three cells free
  // nothing is opened, not even the three packs that would fit.
  ExpectRefusal(Refusal::BagFull, [&] { return ItemUse::Use(user, packs, ItemUse::kAll); });
  ExpectRefusal(Refusal::MaterialShort, [&] { return ItemUse::Use(user, packs, 5); });
  EXPECT_TRUE(ItemUse::Use(user, packs, 3));
  EXPECT_EQ(user.GetMaterialCount(kOre), 6);
  EXPECT_EQ(Pieces(kSword), 3);
  EXPECT_EQ(user.GetBagIdleCount(0), 0);
  // Three packs opened in one go are reported in a single line.
  EXPECT_EQ(lines.size(), 1);
}

TEST_F(BagOperations, AChosenPieceComesOncePerPackAsItWasShown) {
  const BoxItemPtr packs = PutPacks(5);
  // The piece passed in is a pattern. Two packs must give two separate objects of the same
  // quality, or a change to one sword would also change the other.
  EXPECT_TRUE(ItemUse::SelectGift(user, packs, *Piece(kSword, 5, kSkill), 2));
  EXPECT_TRUE(ItemUse::SelectGift(user, packs, *Stack(kHerb, 4), 3));
  EXPECT_EQ(user.GetMaterialCount(kHerb), 12);
  const auto cells = bag.Cells(0);
  EXPECT_NE(cells.at(0)->Item, cells.at(1)->Item);
  EXPECT_EQ(cells.at(1)->Item->GetQuality(), 5);
  // The packs are used up, 2 + 3 of 5, so the entry itself is gone from the bag.
  ExpectRefusal(Refusal::EntryGone,
                [&] { return ItemUse::SelectGift(user, packs, *Stack(kHerb, 4), 1); });
}

TEST_F(BagOperations, TicketsAndLevelStonesAreNotWasted) {
  const BoxItemPtr tickets = Put(Stack(SpecialId_Copy_Ticket, 30));
  user.MagicCopyTikerCount.Data = 4990;
  // Using all stops at 5000, so only 10 of the 30 tickets are spent. A quantity named outright may
  // go past that limit: 20 more make 5020.
  EXPECT_TRUE(ItemUse::Use(user, tickets, ItemUse::kAll));
  ExpectRefusal(Refusal::TicketsFull, [&] { return ItemUse::Use(user, tickets, ItemUse::kAll); });
  EXPECT_TRUE(ItemUse::Use(user, tickets, 20));
  EXPECT_EQ(user.MagicCopyTikerCount.Data, 5020);

  const BoxItemPtr stones = Put(Stack(SpecialId_Level_Stone, 5));
  user.MagicLevel.Data = user.GetMaxLevel() - 3;
  // Only three levels are left below the cap, so two of the five stones stay in the stack.
  EXPECT_TRUE(ItemUse::Use(user, stones, 5));
  EXPECT_EQ(stones->MagicNubmer.Data, 2);
  ExpectRefusal(Refusal::LevelAtCap, [&] { return ItemUse::Use(user, stones, 1); });
}

// The price is saved, and a start works it out again from the level.
TEST_F(BagOperations, ALevelStoneMakesTheNextLevelCostWhatItsOwnLevelCosts) {
  user.MagicLevel.Data = 5;
  user.SetUpExp();
  EXPECT_TRUE(ItemUse::Use(user, Put(Stack(SpecialId_Level_Stone, 3)), ItemUse::kAll));
  const double price = user.MagicUpExp.Data;
  // Works the price out again from level 8, so a price left over from the levels the stones passed
  // through would show as a difference.
  user.SetUpExp();
  EXPECT_EQ(price, user.MagicUpExp.Data);
  EXPECT_EQ(user.MagicUpExp.Data, 10 * LevelConfigCategory::GetLevelAttr(8));
}

TEST_F(BagOperations, AGoldPackPaysHoursOfIncomeHoweverGreat) {
  user.AttributeBonus.SetAttr(AttributeEnum::SecondGold, AttributeFrom::Tower, 1e20);
  EXPECT_TRUE(ItemUse::Use(user, Put(Stack(kGoldPack, 3)), ItemUse::kAll));
  // The sum is far beyond a 64-bit integer, so the payment has to stay in floating point all the
  // way.
  EXPECT_DOUBLE_EQ(user.MagicGold.Data, 3 * 1e20 * 2 * 720);
}

TEST_F(BagOperations, TheFirstBookTeachesAndTheRestTrain) {
  const BoxItemPtr books = Put(Stack(kSkill, 3));
  // Books cannot train a skill that is not known yet. Learning spends one of the three, and the
  // other two bring the skill to level 3.
  ExpectRefusal(Refusal::SkillUnknown, [&] { return ItemUse::Use(user, books, 1); });
  EXPECT_TRUE(ItemUse::LearnSkill(user, books));
  ExpectRefusal(Refusal::SkillKnown, [&] { return ItemUse::LearnSkill(user, books); });
  EXPECT_TRUE(ItemUse::Use(user, books, ItemUse::kAll));
  EXPECT_EQ(user.FindSkill(kSkill)->MagicLevel.Data, 3);
}

TEST_F(BagOperations, ARecipeWithEquipmentCraftsOnceFromAsManyUnlockedPiecesAsItNames) {
  const CompositeConfig recipe{.ItemTypeList = {kMaterial, kEquip},
                               .ItemIdList = {kHerb, kSword},
                               .ItemCountList = {2, 2},
                               .TargetId = kRing,
                               .TargetType = kEquip};
  // The lock has to keep this sword out of the recipe, so together with one free sword it still
  // does not make two.
  const BoxItemPtr locked = Put(Piece(kSword));
  ASSERT_TRUE(bag.SetLock(locked, true));
  bag.Receive({Stack(kHerb, 50), Piece(kSword)});
  ExpectRefusal(Refusal::MaterialShort, [&] { return Crafting::Composite(user, recipe, 10); });
  bag.Receive({Piece(kSword)});
  // Ten are asked for, but a recipe that uses equipment runs once: two herbs and the two unlocked
  // swords go, and one ring comes.
  EXPECT_TRUE(Crafting::Composite(user, recipe, 10));
  EXPECT_EQ(user.GetMaterialCount(kHerb), 48);
  EXPECT_EQ(Pieces(kRing), 1);
  EXPECT_EQ(Pieces(kSword), 0);
  EXPECT_TRUE(bag.Contains(locked));
  ExpectRefusal(Refusal::MaterialShort, [&] { return Crafting::Composite(user, recipe, 1); });
}

TEST_F(BagOperations, CraftedCardsGoToTheStock) {
  Put(Stack(kHerb, 21));
  const CompositeConfig recipe{.ItemTypeList = {kMaterial},
                               .ItemIdList = {kHerb},
                               .ItemCountList = {2},
                               .TargetId = kCard,
                               .TargetType = static_cast<int>(ItemType::Card)};
  // Without equipment among the ingredients the quantity counts: ten cards use 20 of the 21 herbs.
  EXPECT_TRUE(Crafting::Composite(user, recipe, 10));
  EXPECT_EQ(user.GetItemMeterialCount(kCard), 10);
  EXPECT_EQ(user.GetMaterialCount(kHerb), 1);
}

TEST_F(BagOperations, AnExchangeTakesOnlyAPlainOrangeExclusive) {
  const ExchangeConfig offer{
      .ItemId = kHerb, .ItemCount = 2, .TargetType = kMaterial, .TargetId = kOre};
  const auto fed = Seal(5);
  fed->Devour(*Seal(1));
  // None of these will do: one seal is of quality 4, and the other has devoured something and is
  // no longer plain.
  bag.Receive({Stack(kHerb, 3), Seal(4), fed});
  ExpectRefusal(Refusal::MaterialShort, [&] { return Crafting::Exchange(user, offer); });
  const BoxItemPtr plain = Put(Seal(5));
  Put(Seal(5));
  EXPECT_TRUE(Crafting::Exchange(user, offer));
  EXPECT_FALSE(bag.Contains(plain));
  EXPECT_EQ(user.GetMaterialCount(kOre), 1);
  // One plain seal is still there, but only one of the two herbs needed, so this refusal is about
  // the herbs.
  ExpectRefusal(Refusal::MaterialShort, [&] { return Crafting::Exchange(user, offer); });
}

TEST_F(BagOperations, RingsAlternateAndTheReplacedOneReturns) {
  const std::array rings{Piece(kRing, 4), Piece(kRing, 4), Piece(kRing, 4)};
  // The slots are used in the order 8, 7, 8, so the third ring replaces the first one, which
  // returns to the bag.
  for (const EquipPtr& ring : rings) EXPECT_TRUE(Wearing::Wear(user, Put(ring)));
  EXPECT_EQ(Worn().at(7), rings[1]);
  EXPECT_EQ(Worn().at(8), rings[2]);
  EXPECT_EQ(user.Bags.at(0)->Item, rings[0]);
  // Without equipment the attack is 11, so only the two rings now worn add to it.
  EXPECT_EQ(user.AttributeBonus.GetTotalAttr(AttributeEnum::PhyAtt), 11 + 200);
}

TEST_F(BagOperations, EachKindIsWornInItsOwnPlan) {
  const auto hat = Piece(kHat);
  const auto golden = Piece(kGoldenSword, 7);
  const auto seal = Seal(1);
  // Selects another golden plan first, to show that the piece goes into the selected plan and not
  // simply the first.
  user.EquipGoldenIndex = 2;
  for (const ItemPtr& item : ItemList{hat, golden, seal})
    EXPECT_TRUE(Wearing::Wear(user, Put(item)));
  EXPECT_EQ(user.EquipPanelSpecial.at(11), hat);
  EXPECT_EQ(user.EquipPanelGoldenList.at(2).at(21), golden);
  EXPECT_EQ(user.CurrentExclusivePlan().at(1), seal);
  EXPECT_TRUE(Wearing::TakeOff(user, 0, seal));
  // Taking an item off removes its slot from the plan instead of leaving an empty pointer behind.
  EXPECT_TRUE(user.CurrentExclusivePlan().empty());
}

TEST_F(BagOperations, DressingNeedsTheItemInPlaceAndFiveFreeCells) {
  const BoxItemPtr sword = Put(Piece(kSword));
  EXPECT_TRUE(Wearing::Wear(user, sword));
  ExpectRefusal(Refusal::EntryGone, [&] { return Wearing::Wear(user, sword); });
  // The sword offered has the right kind but is another object; what counts is the very piece that
  // is worn.
  ExpectRefusal(Refusal::EntryGone, [&] { return Wearing::TakeOff(user, 1, Piece(kSword)); });
  // One cell would hold the sword, yet four are still refused, because taking off asks for five.
  LeaveFreeCells(0, 4);
  ExpectRefusal(Refusal::BagFull, [&] { return Wearing::TakeOff(user, 1, sword->Item); });
}

TEST_F(BagOperations, AWornPieceStaysOnWhenItsOwnRolesTabIsFull) {
  // A copy of the sword's row with another id and role gives a piece for the same slot that is
  // stored in another role's tab.
  EquipConfig staff = EquipConfigCategory::Instance().Get(kSword);
  staff.Id = 111;
  staff.Role = 2;
  AddRows<EquipConfigCategory>({staff});
  EXPECT_TRUE(Wearing::Wear(user, Put(Piece(kSword))));
  const BoxItemPtr entry = Put(Piece(staff.Id));
  // Wearing the staff frees a cell in its own tab, not in the full tab to which the sword would
  // have to return.
  LeaveFreeCells(0, 0);
  ExpectRefusal(Refusal::BagFull, [&] { return Wearing::Wear(user, entry); });
  EXPECT_EQ(Worn().at(1)->ConfigId, kSword);
}

TEST_F(BagOperations, OnlyLinkedPlansFollowTheNormalOne) {
  const Heard<ChangeEquipPlanEvent> changes(GlobalBus());
  EXPECT_TRUE(Wearing::Wear(user, Put(Piece(kSword))));
  user.EquipGoldenSetting = user.ExclusiveSetting = true;
  Wearing::ChangePlan(user, 4);
  // The dark gold plan has no link set and stays at 0, while the golden and exclusive ones follow
  // to 4. The skill panel also goes to 4.
  EXPECT_EQ((std::array{user.EquipGoldenIndex, user.EquipDarkGoldIndex, user.ExclusiveIndex,
                        user.SkillPanelIndex}),
            (std::array{4, 0, 4, 4}));
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0].Type, 3);
  // Plan 4 is empty, so the attack must fall back to its bare value, which shows that the change
  // also renews the attributes.
  EXPECT_EQ(user.AttributeBonus.GetTotalAttr(AttributeEnum::PhyAtt), 11);
}

TEST_F(BagOperations, TwoPetsFightAtTheMost) {
  const BoxItemPtr third = Put(PetOf(1));
  for (int pet = 0; pet < 2; ++pet) EXPECT_TRUE(Wearing::SendPetToBattle(user, Put(PetOf(1))));
  ExpectRefusal(Refusal::PetsFull, [&] { return Wearing::SendPetToBattle(user, third); });
  // Ten free cells are just enough: the first recall takes one, and with nine left the second is
  // refused.
  LeaveFreeCells(BoxItem::kExclusiveTab, 10);
  EXPECT_TRUE(Wearing::RecallPet(user, user.PetList.front()));
  ExpectRefusal(Refusal::BagFull, [&] { return Wearing::RecallPet(user, user.PetList.front()); });
}

TEST_F(BagOperations, RecyclingPaysForTheQuantityReallyRecycled) {
  const BoxItemPtr ores = Put(Stack(kOre, 3));
  // Joins the stack already in the bag, so the entry held in ores now stands for ten.
  bag.Receive({Stack(kOre, 7)});
  EXPECT_TRUE(Recycling::RecoverySingle(user, ores, 4));
  EXPECT_EQ(user.MagicGold.Data, 40);
  // A quantity of 0 means the whole stack: the six ores left pay 60, after 40 for the first four.
  EXPECT_TRUE(Recycling::RecoverySingle(user, ores, 0));
  EXPECT_EQ(user.MagicGold.Data, 100);
  ExpectRefusal(Refusal::EntryGone, [&] { return Recycling::RecoverySingle(user, ores, 0); });

  const BoxItemPtr herbs = Put(Stack(kHerb, 10));
  LeaveFreeCells(BoxItem::kMaterialTab, 0);
  // The ores paid for four herbs need a cell, and the remaining herbs still hold theirs. Recycling
  // all ten frees that cell, so it works in the same full tab.
  ExpectRefusal(Refusal::BagFull, [&] { return Recycling::RecoverySingle(user, herbs, 4); });
  EXPECT_TRUE(Recycling::RecoverySingle(user, herbs, 10));
  EXPECT_EQ(user.GetMaterialCount(kOre), 30);
}

TEST_F(BagOperations, TheRulesRecycleInOneLogLine) {
  bag.Receive({Piece(kHat), Piece(kHat), Piece(kSword), Piece(kHat)});
  // No rule is set yet, so this run succeeds without doing anything and must not write a line.
  EXPECT_TRUE(Recycling::RecoverByRules(user, RuleType::Normal));
  user.RecoveryNew.SpecailLevel = 9;
  EXPECT_TRUE(Recycling::RecoverByRules(user, RuleType::Normal));
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Equip_Speical_Stone), 24);
  EXPECT_EQ(user.MagicGold.Data, 300);
  EXPECT_EQ(Pieces(kSword), 1);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_THAT(lines[0].Message, HasSubstr("回收3件装备"));
}

TEST_F(BagOperations, TheRulesRecycleIntoAFullTabWhereATapIsRefused) {
  user.RecoveryNew.SpecailLevel = 9;
  const BoxItemPtr hat = Put(Piece(kHat));
  LeaveFreeCells(BoxItem::kMaterialTab, 0);
  ExpectRefusal(Refusal::BagFull, [&] { return Recycling::RecoverySingle(user, hat, 0); });

  EXPECT_TRUE(Recycling::RecoverByRules(user, RuleType::Normal));
  // A run by the rules goes ahead where a single tap is refused. The hat is gone and its gold is
  // paid, but its stones find no cell and are lost.
  EXPECT_FALSE(bag.Contains(hat));
  EXPECT_EQ(user.MagicGold.Data, 100);
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Equip_Speical_Stone), 0);
  EXPECT_EQ(LastToast(), "包裹5已经满了,请清理包裹");
  ASSERT_EQ(lines.size(), 1);
  // The line may name only what was really received, so the stones are missing from it while the
  // gold is there.
  EXPECT_EQ(lines[0].Message, "回收1件装备，获得100金币") << "the lost stones are not named";
}

TEST_F(BagOperations, TheRulesRecyclingIntoAFullTabNamesTheStonesThatFoundTheirStack) {
  user.RecoveryNew.SpecailLevel = 9;
  // Placed before the tab is filled up, because a stack already there can take more stones without
  // a free cell.
  Put(Stack(SpecialId_Equip_Speical_Stone, 1));
  LeaveFreeCells(BoxItem::kMaterialTab, 0);
  Put(Piece(kHat));

  EXPECT_TRUE(Recycling::RecoverByRules(user, RuleType::Normal));
  // One stone was there and the hat gives eight.
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Equip_Speical_Stone), 9);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].Message, "回收1件装备，获得8个物，100金币");
}

TEST_F(BagOperations, RestoringRefundsTheGradesOfThePiecesOwnQuality) {
  const auto step = [](int id, int quality, int layer) {
    // Encodes the quality as the number of ores and the layer as the number of herbs, so the
    // refund shows which rows were used.
    return EquipGradeConfig{id, quality, 1, layer, kOre, quality, kHerb, layer};
  };
  UseRows<EquipGradeConfigCategory>({step(1, 7, 1), step(2, 6, 1), step(3, 6, 2)});
  const EquipPtr sword = Piece(kRedSword, 6);
  // Layer 3 means that the steps from layers 1 and 2 were paid. The two rows for quality 6 return
  // 6 + 6 ores and 1 + 2 herbs, and the row for quality 7 must add nothing.
  sword->Layer = 3;
  sword->HoneList[0] = 2;
  const BoxItemPtr entry = Put(sword);
  GiveGold(kRestoreFee);
  // Having exactly the fee is refused; the player must own more than it, so one extra coin makes
  // the difference and is what remains at the end.
  ExpectRefusal(Refusal::GoldShort, [&] { return Recycling::Restore(user, entry); });
  GiveGold(1);
  // Three kinds of material come back, so two free cells are one too few until another entry is
  // discarded.
  LeaveFreeCells(BoxItem::kMaterialTab, 2);
  ExpectRefusal(Refusal::BagFull, [&] { return Recycling::Restore(user, entry); });
  ExpectRefusal(Refusal::WrongItem, [&] { return Recycling::Restore(user, user.Bags.back()); });

  ASSERT_TRUE(bag.Discard(user.Bags.back()));
  EXPECT_TRUE(Recycling::Restore(user, entry));
  EXPECT_EQ((std::array{user.GetMaterialCount(kOre), user.GetMaterialCount(kHerb),
                        user.GetMaterialCount(SpecialId_Red_Stone)}),
            (std::array<std::int64_t, 3>{12, 3, 11}));
  // The same object comes back, reset to layer 1 without its hones, so pointers to it stay valid.
  EXPECT_EQ(bag.Cells(0).front()->Item, sword);
  EXPECT_EQ(sword->Layer, 1);
  EXPECT_TRUE(sword->HoneList.empty());
  EXPECT_EQ(user.MagicGold.Data, 1);
}

TEST_F(BagOperations, RestoringGivesBackWhatAPetOrAnExclusiveAte) {
  // Three fees for two restorations: with just two, the second would find exactly one fee left and
  // be refused.
  GiveGold(3 * kRestoreFee);
  const PetPtr pet = PetOf(6);
  pet->PetLevel.Data = 3;
  pet->LevelExp.Data = 7;
  pet->PetLayer.Data = 2;
  EXPECT_TRUE(Recycling::Restore(user, Put(pet)));
  // The 7 points not yet used for a level come back on top of the 2100 for the two levels gained.
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Pet_Exp), 2107);
  EXPECT_EQ(user.GetMaterialCount(Specail_Pet_Layer[1]), 5);
  EXPECT_EQ(pet->PetLevel.Data, 1);

  UseRows<ExclusiveDevourConfigCategory>({{.Id = 1,
                                           .Cycle = 1,
                                           .Layer = 1,
                                           .ItemIdList = {SpecialId_Exclusive_Stone},
                                           .ItemCountList = {10}}});
  const ExclusiveItemPtr seal = Seal(5);
  seal->Devour(*Seal(5, kSkill));
  seal->LevelDict[kSkill] = 2;
  EXPECT_TRUE(Recycling::Restore(user, Put(seal)));
  // One exclusive was put in and four plain orange ones can now be exchanged, so what it had eaten
  // comes back as entries of its own.
  EXPECT_EQ(Crafting::ExchangeableEntries(user).size(), 4);
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Exclusive_Stone), 110);
  EXPECT_EQ(user.GetMaterialCount(SpecialId_Exclusive_Heart), 10);
}

}  // namespace
}  // namespace idle
