/*
 * Feeds the bag with loot and payments and checks what is then stored, owned and refused. The
 * fixture's helpers build the goods, and LeaveFreeCells fills a tab first wherever a shortage of
 * room matters. An entry's place in user.Bags and its cell number in BoxId are separate: sorting
 * renumbers the cells but leaves the list as it was, and payments draw on the list's order.
 */
#include "core/events/PlayerEvents.h"
#include "profile/ProfileEvents.h"
#include "support/ProfileTest.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BagGoods : public ProfileTest {
 protected:
  std::vector<std::int64_t> Counts() const {
    std::vector<std::int64_t> counts;
    for (const BoxItemPtr& entry : user.Bags) counts.push_back(entry->MagicNubmer.Data);
    return counts;
  }
};

TEST_F(BagGoods, LootStacksWholeOntoTheFirstStackWithRoom) {
  const Heard<BagChangedEvent> changes(user.EventCenter);
  user.EventCenter.Raise(
      HeroBagUpdateEvent{.ItemList = {Stack(kOre, 4), Stack(kOre, 3), Stack(kOre, 1)}});
  // A stack of 4 has room and takes the 3 whole, ending above the 5 at which a stack counts as
  // full. At 7 it has no room, so the last ore opens a second entry.
  EXPECT_THAT(Counts(), ElementsAre(7, 1));
  EXPECT_EQ(changes.size(), 1);
}

TEST_F(BagGoods, CardsArtifactsAndBuffsTakeNoCell) {
  // The ore of count 0 and the null are skipped, so neither leaves an empty entry behind.
  bag.Receive({Stack(kCard, 2), Stack(ItemHelper::SpecialId_Card_Stone, 4), Stack(kCharm, 3),
               Stack(kBuff, 1), Stack(kOre, 0), nullptr});
  EXPECT_THAT(user.Bags, IsEmpty());
  EXPECT_EQ(user.GetItemMeterialCount(kCard), 2);
  EXPECT_EQ(user.GetItemMeterialCount(ItemHelper::SpecialId_Card_Stone), 4);
  EXPECT_EQ(user.GetArtifactLevel(1), 3);
}

TEST_F(BagGoods, AFullTabLosesNewLootButStillStacks) {
  // The herb goes in before the tab is filled: its stack can still grow once no cell is free.
  Put(Stack(kHerb, 1));
  LeaveFreeCells(BoxItem::kMaterialTab, 0);
  bag.Receive({Stack(kOre, 1), Stack(kHerb, 1)});
  EXPECT_EQ(user.GetMaterialCount(kOre), 0);
  EXPECT_EQ(user.GetMaterialCount(kHerb), 2);
  EXPECT_THAT(Toasts(), ElementsAre("包裹5已经满了,请清理包裹"));
}

TEST_F(BagGoods, AnEntryBeyondCapacityWaitsForAFreeCell) {
  LeaveFreeCells(0, 0);
  bag.ReceiveBeyondCapacity({Piece(kRing)});
  const BoxItemPtr waiting = user.Bags.back();
  EXPECT_EQ(waiting->BoxId, Bag::kNoCell);
  // Emptying cell 7 hands it to the waiting ring at once, without a sort.
  EXPECT_TRUE(bag.Discard(bag.Cells(0).at(7)));
  EXPECT_EQ(bag.Cells(0).at(7), waiting);

  // Sorting pushes the last in order out of the grid, and takes its cell number away.
  bag.ReceiveBeyondCapacity({Piece(kSword)});
  bag.Sort();
  EXPECT_EQ(bag.Cells(0).front()->Item->ConfigId, kSword);
  EXPECT_EQ(waiting->BoxId, Bag::kNoCell);
}

TEST_F(BagGoods, PaymentEmptiesTheOldestStackFirstWhateverTheSorting) {
  const BoxItemPtr herbs = Put(Stack(kHerb, 1));
  bag.Receive({Stack(kOre, 5), Stack(kOre, 5), Stack(kCard, 2)});
  bag.Sort();
  // Sorting put the two ore stacks into cells 0 and 1, ahead of the herbs that arrived first.
  EXPECT_EQ(herbs->BoxId, 2);
  GiveGold(10);
  EXPECT_TRUE(bag.Pay(Cost().Gold(10).Material(kOre, 3).Material(kOre, 4).Stock(kCard, 2)));
  // The two ore claims add up to 7. The first stack gives its 5 and leaves cell 0, the second
  // gives 2 and keeps 3.
  EXPECT_THAT(Counts(), ElementsAre(1, 3));
  EXPECT_EQ(bag.GetNextBoxId(BoxItem::kMaterialTab), 0);
  EXPECT_EQ(user.MagicGold.Data, 0);
  EXPECT_EQ(user.GetItemMeterialCount(kCard), 0);
}

TEST_F(BagGoods, ARefusalSaysWhyAndChangesNothing) {
  GiveGold(100);
  const BoxItemPtr ores = Put(Stack(kOre, 5));
  const BoxItemPtr gone = Put(Piece(kRing));
  ASSERT_TRUE(bag.Discard(gone));
  ASSERT_TRUE(bag.SetLock(Put(Piece(kSword)), true));
  LeaveFreeCells(0, 1);
  const std::string before = Saved();

  using enum Refusal;
  // A fee must leave some gold over, so 100 out of 100 is refused, while a plain gold cost may
  // take the last coin. Claims on one stack add up: 3 by entry and 3 by material exceed the 5
  // there. The locked sword does not count as payment. In the last case the card needs no cell and
  // the first sword takes the only free one, so the second finds none.
  const struct {
    Cost cost;
    ItemList gains;
    Refusal reason;
    int itemId;
  } cases[] = {
      {Cost().Material(kOre, 1).Gold(101), {}, GoldShort},
      {Cost().Fee(100), {}, GoldShort},
      {Cost().Gold(std::nan("")), {}, GoldShort},
      {Cost().Gold(1).Material(kOre, 1).Material(kHerb, 1), {}, MaterialShort, kHerb},
      {Cost().Entry(ores, 3).Material(kOre, 3), {}, MaterialShort, kOre},
      {Cost().Entry(ores).Entry(ores), {}, MaterialShort, kOre},
      {Cost().Stock(kCard, 1), {}, MaterialShort, kCard},
      {Cost().Items(ItemType::Equip, kSword, 1), {}, MaterialShort, kSword},
      {Cost().Gold(1).Entry(gone), {}, EntryGone},
      {Cost().Entry(nullptr), {}, EntryGone},
      {Cost().Material(kOre, 1), {Stack(kCard, 1), Piece(kSword), Piece(kSword)}, BagFull},
  };
  for (const auto& [cost, gains, reason, itemId] : cases) {
    const BagResult result = bag.Pay(cost, gains);
    EXPECT_EQ(result.Reason, reason);
    EXPECT_EQ(result.ItemId, itemId);
    EXPECT_TRUE(Saved() == before);
  }
}

TEST_F(BagGoods, WhatAPaymentFreesIsRoomForItsGains) {
  Put(Stack(kOre, 5));
  LeaveFreeCells(BoxItem::kMaterialTab, 0);
  EXPECT_FALSE(bag.Check({}, {Stack(kOre, 1)}));
  // Paying one ore leaves 4 in the stack, which has room again for the one gained.
  EXPECT_TRUE(bag.Check(Cost().Material(kOre, 1), {Stack(kOre, 1)}));
  // One ore stays behind and holds the cell, so the herb has nowhere to go.
  EXPECT_FALSE(bag.Check(Cost().Material(kOre, 4), {Stack(kHerb, 1)}));
  EXPECT_TRUE(bag.Pay(Cost().Material(kOre, 5), {Stack(kHerb, 1), Stack(kHerb, 1)}));
  EXPECT_EQ(user.GetMaterialCount(kHerb), 2);
}

}  // namespace
}  // namespace idle
