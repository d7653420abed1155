/*
 * Builds items of each kind through ItemHelper and checks how they stack, split, copy and sort,
 * then how exclusives and pets are rolled and grow. Most tests ask for the common Item type and
 * cast down where they need a kind's own fields. Random results are checked in bulk against rules
 * that hold for each roll. One test fixes the random source instead, to reach a rare edge.
 */
#include <set>

#include "core/AppHelper.h"
#include "core/json/JsonWriter.h"
#include "engine/Engine.h"
#include "items/ItemHelper.h"
#include "items/ItemJson.h"
#include "items/LootTest.h"

namespace idle {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

using Items = LootTest;

TEST_F(Items, ARewardOfSeveralIsOneStackOrSeparatePieces) {
  EXPECT_THAT(ItemHelper::BuildItems(ItemType::Material, kStone, 1, 3),
              ElementsAre(Pointee(Field(&Item::Count, 3))));
  for (const auto& [type, id] : {std::pair{ItemType::Equip, kSword},
                                 {ItemType::Exclusive, kCard},
                                 {ItemType::Pet, kEgg},
                                 {ItemType::GiftPackEquip, kPack},
                                 {ItemType::GiftPackExclusive, kPack},
                                 {ItemType::GiftPackPet, kPack}}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Both routes must end alike: three pieces built one by one, and a single item with a count of
    // 3 split afterwards. The null pointer has to be dropped on the way, since Pointee fails on
    // null.
    for (const ItemList& pieces :
         {ItemHelper::BuildItems(type, id, 1, 3),
          ItemHelper::SeparatePieces({ItemHelper::BuildItem(type, id, 1, 3), nullptr})}) {
      // The set compares pointers, so a size of 3 proves three separate objects and not one object
      // listed three times.
      EXPECT_EQ(std::set(pieces.begin(), pieces.end()).size(), 3U);
      EXPECT_THAT(pieces, Each(Pointee(Field(&Item::Count, 1))));
    }
  }
  // The odd card belongs to no family, which gives an empty list. An equipment id without a row is
  // treated more strictly and throws.
  EXPECT_TRUE(ItemHelper::BuildItems(ItemType::Exclusive, kOddCard, 1, 2).empty());
  EXPECT_ANY_THROW(ItemHelper::BuildItem(ItemType::Equip, 404, 1, 1));
}

TEST_F(Items, PiecesOfOneSeededRewardDiffer) {
  const ItemList pieces = ItemHelper::BuildItems(ItemType::Equip, kGoldenSword, 1, 2, 77);
  // Both pieces come from seed 77, so the seed has to vary from piece to piece. Comparing the JSON
  // covers all saved fields at once.
  EXPECT_NE(json::Serialize(pieces.at(0)), json::Serialize(pieces.at(1)));
}

TEST_F(Items, ABurstCopiesEveryKindInOrder) {
  const ItemList kill{ItemHelper::BuildMaterial(kStone, 5),
                      ItemHelper::BuildItem(ItemType::Pet, kEgg, 1, 1),
                      ItemHelper::BuildItem(ItemType::GiftPackExclusive, kPack, 1, 1)};
  const ItemList copies = ItemHelper::BurstMul(kill, 2, 1, RuleType::Normal);
  ASSERT_EQ(copies.size(), 6U);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // The copies repeat the whole kill in order: stone, pet, pack, then the same again. With three
    // kinds, copy 4 is compared with kill[1].
    const Item& model = *kill[i % kill.size()];
    // Checks for null before the lines below dereference the copy, and demands a new object, since
    // a shared one would let a change to one stack reach the other.
    ASSERT_TRUE(copies[i] && copies[i].get() != &model);
    EXPECT_EQ(copies[i]->Type, model.Type);
    EXPECT_EQ(copies[i]->Count, model.Count);
    EXPECT_EQ(copies[i]->GetQuality(), model.GetQuality());
  }
  EXPECT_TRUE(ItemHelper::BurstMul(kill, 0, 1, RuleType::Normal).empty());
}

TEST_F(Items, CellsSortIntoTabsAndNeverHoldLessThanNothing) {
  const auto cellOf = [](ItemType type, int id) {
    return BoxItem{.Item = ItemHelper::BuildItem(type, id, 1, 1)};
  };
  EXPECT_EQ(cellOf(ItemType::Equip, kRedSword).GetBagType(), 0);
  // The number adds up as 10000 for part 1, 450 for the required level and 6 for the quality.
  EXPECT_EQ(cellOf(ItemType::Equip, kRedSword).GetBagSort(), 10456);
  EXPECT_EQ(cellOf(ItemType::Equip, kHat).GetBagType(), 3);
  EXPECT_EQ(cellOf(ItemType::Pet, kEgg).GetBagType(), 3);
  EXPECT_EQ(cellOf(ItemType::GiftPack, kPack).GetBagType(), 4);

  BoxItem stones = cellOf(ItemType::Material, kStone);
  stones.AddStack(99);
  EXPECT_TRUE(stones.IsFull());
  // A negative count is taken by its size, so 99 becomes 97 and not 101. Removing 100 from those
  // 97 then stops at 0.
  stones.RemoveStack(-2);
  EXPECT_EQ(stones.MagicNubmer.Data, 97);
  stones.RemoveStack(100);
  EXPECT_EQ(stones.MagicNubmer.Data, 0);
}

TEST_F(Items, OrdinaryExclusivesGainRuneSuitAndDoubleHitWithQuality) {
  std::set<int> qualities;
  // With 400 rolls all five qualities are expected to turn up. The set keeps them in ascending
  // order for the comparison at the end.
  for (int i = 0; i < 400; ++i) {
    const auto card = std::static_pointer_cast<ExclusiveItem>(
        ItemHelper::BuildItem(ItemType::Exclusive, kCard, 1, 1));
    qualities.insert(card->Quality);
    EXPECT_EQ(card->SkillRuneConfig != nullptr, card->Quality >= 3);
    EXPECT_EQ(card->SuitConfigId, card->Quality >= 4 ? card->RuneConfigId : 0);
    EXPECT_EQ(card->DoubleHitConfig != nullptr, card->Quality == 5);
  }
  EXPECT_THAT(qualities, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Items, TheBestRareExclusivesAreWithheldUntilEnoughCopiesWereEntered) {
  // The huge third argument pushes the roll to the best quality allowed, so the result shows the
  // limit and not luck.
  const auto luckiest = [](int id) {
    return std::static_pointer_cast<ExclusiveItem>(
        ItemHelper::BuildItem(ItemType::Exclusive, id, 1'000'000, 1));
  };
  AppHelper::CopyCount = 600;
  EXPECT_EQ(luckiest(kGoldenCard)->Quality, 6);
  EXPECT_EQ(luckiest(kDarkCard)->Quality, 7);
  // One copy more lifts the limit by one quality for both cards, so the threshold is "more than
  // 600".
  AppHelper::CopyCount = 601;
  EXPECT_EQ(luckiest(kGoldenCard)->Quality, 7);
  EXPECT_EQ(luckiest(kDarkCard)->Quality, 8);
  EXPECT_EQ(luckiest(kDarkCard)->SuitConfigId, kLayerSuit);
}

TEST_F(Items, AnExclusiveGathersWhatItDevoursEvenFromBlankCards) {
  UseRows<ExclusiveAttrConfigCategory>({{1, 1, 3, {kAttack}, {100}, {7}}});
  ExclusiveItem card(kCard, 1001, 1001, 5, 0);
  const ExclusiveItem twin(kCard, 1001, 1001, 4, 0);
  // Rune and suit are 0 here. Devouring this card must not add an entry for id 0, so the suit
  // count stays at 2: the card's own and the twin's.
  const ExclusiveItem blank(kCard, 0, 0, 1, 0);
  EXPECT_TRUE(card.GetTotalAttrList().empty());
  for (const ExclusiveItem* other : {&twin, &blank}) {
    card.Devour(*other);
    card.Up(*other);
  }
  card.UpNew();

  OrderedMap<int, int> runes;
  card.GetRuneList(1001, runes);
  // Adds to the same map as the call before. The card has no rune 1002, and asking for it must not
  // leave an entry with a count of 0.
  card.GetRuneList(1002, runes);
  EXPECT_THAT(runes, ElementsAre(std::pair{1001, 3}));
  EXPECT_EQ(card.GetSuitList(1001).size(), 2U);
  EXPECT_EQ(card.GetSuitCount(1001), 2);
  EXPECT_EQ(card.GetTotalAttrList().at(kAttack), 100 * 5 + 3 * 7);
}

TEST_F(Items, PetFlairsStayInRangeHoweverTheRollsRun) {
  for (int flairCount = 1; flairCount <= 7; ++flairCount) {
    for (int i = 0; i < 500; ++i) {
      const PetPtr pet = Pet::Roll(flairCount);
      ASSERT_EQ(pet->GetQuality(), flairCount);
      for (const auto& [attrId, strength] : pet->Flairs) {
        // The lowest roll is 10, and the number of flairs is added to it. With seven flairs a
        // strength therefore lies between 17 and 50.
        ASSERT_GE(strength.Data, 10 + flairCount);
        ASSERT_LE(strength.Data, 50);
      }
    }
  }

  // Under this seed six weak flairs leave the seventh more points than a flair can hold.
  constexpr std::uint64_t kSixWeakFlairs = 46594;
  // Must come directly before the roll, because any draw in between would shift the sequence and
  // miss the edge.
  Engine::Get().Random() = RandomSource(kSixWeakFlairs);
  const PetPtr pet = Pet::Roll(7);
  ASSERT_EQ(pet->GetQuality(), 7);
  // A flair's strength is its roll plus the number of flairs; each aims at 30 points.
  std::int64_t pointsLeft = 30 * 7;
  // Subtracts 7 from each strength to get back to the bare roll. If the first six had rolled 20
  // each, 210 - 120 = 90 points would be left for the last flair, far above the 50 it can hold.
  for (int i = 0; i < 6; ++i) pointsLeft -= pet->Flairs[i].second.Data - 7;
  ASSERT_GT(pointsLeft - 15, 50) << "the seed no longer leads to the edge";
  EXPECT_EQ(pet->Flairs.back().second.Data, 50);
}

TEST_F(Items, APetGrowsOneLevelPerFeedingAndItsFlairsWithIt) {
  const PetPtr pet = PetConfigCategory::Instance().BuildByPack(kPack);
  // The first level costs 1000, so 2500 leaves 1500. That would pay for another such level, but a
  // single feeding raises the pet by one.
  pet->AddExp(2500);
  EXPECT_EQ(pet->PetLevel.Data, 2);
  EXPECT_EQ(pet->LevelExp.Data, 1500);

  pet->PetLevel.Data = 10;
  pet->PetLayer.Data = 3;
  // The pack's flairs of 20 and 30 each count 6 more at layer 3, which gives 26 + 36. The 2 is the
  // row's AttrValue and the 10 is the pet's level.
  EXPECT_DOUBLE_EQ(pet->GetBaseAttr().at(kAttack), 1.05 * 2 * (26 + 36) / 100 * 10);
  EXPECT_EQ(pet->GetSkillPercent(), 6 + 4);
}

}  // namespace
}  // namespace idle
