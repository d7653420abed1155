/*
 * Builds equipment from the fixture's rows and checks its attributes, entries, refresh candidates
 * and pity. The arithmetic tests construct Equip directly with fixed entries, so no roll touches
 * their numbers. The others go through the builders, which draw on a seed or on records kept by
 * the player, and so depend on what was rolled before. Tests about days move the shared clock and
 * then call CheckReFreshCount again to see the renewal.
 */
#include "items/Equip.h"

#include "config/tables/goods/ForgeTables.h"
#include "core/TimeHelper.h"
#include "items/EquipHelper.h"
#include "items/ItemHelper.h"
#include "items/LootTest.h"
#include "items/random/Seeds.h"

namespace idle {
namespace {

using testing::ElementsAre;

class Equipment : public LootTest {
 protected:
  // A quality of 0 leaves the choice to the builder, and a seed of -1 asks for no repeatable roll.
  static EquipPtr Roll(int id, int quality = 0, int seed = -1) {
    return ItemHelper::BuildEquip(id, quality, 1, seed);
  }
};

TEST_F(Equipment, BaseAttributesFollowTierQualityAndGrade) {
  struct Case {
    int id, quality, layer;
    double attack;
  };
  // All pieces start from a base of 1000. The red and golden swords double with each layer above
  // the first: layer 3 gives 1000 * 4 and layer 9 gives 1000 * 256, while the dark sword reaches
  // 64 times at layer 9. Layer 4 on the ordinary sword and layer 5 on the hat change nothing.
  for (const Case& piece : {Case{kSword, 3, 1, 800},
                            {kSword, 5, 1, 2000},
                            {kSword, 6, 4, 1000},
                            {kRedSword, 6, 3, 4000},
                            {kGoldenSword, 7, 9, 256000},
                            {kDarkSword, 8, 9, 64000},
                            {kChaosSword, 9, 2, 18000},
                            {kHat, 1, 5, 1000}}) {
    Equip equip(piece.id, 0, 0, piece.quality);
    equip.Layer = piece.layer;
    EXPECT_EQ(equip.GetBaseAttrList().at(kAttack), piece.attack) << piece.id;
  }
}

TEST_F(Equipment, RefiningOrElseTheGradeScalesTheEntries) {
  Equip red(kRedSword, 0, 0, 6);
  red.AttrEntryList = {{kCrit, 7}};
  // Refining to 99 adds 99 percent to the base of 1000, counts the quality row's 30 attack three
  // times and lifts the entry of 7 to 10.
  EXPECT_EQ(red.GetTotalAttrList(99).at(kAttack), 1990 + 30 * 3);
  EXPECT_EQ(red.GetTotalAttrList(99).at(kCrit), 10);

  Equip golden(kGoldenSword, 0, 0, 7);
  golden.AttrEntryList = {{kCrit, 7}};
  golden.Layer = 3;
  // Without refining, layer 3 doubles the base twice to 4000 and counts the entry three times, 7 *
  // 3 = 21, while the quality row's 30 stays as it is.
  EXPECT_EQ(golden.GetTotalAttrList(0).at(kAttack), 4000 + 30);
  EXPECT_EQ(golden.GetTotalAttrList(0).at(kCrit), 21);
}

TEST_F(Equipment, HoningIsCappedByTheGradeAndRefundedWithIt) {
  UseRows<EquipHoneConfigCategory>({{.Id = 1, .AttrId = kCrit, .AttrValue = 4, .StartValue = 10}});
  UseRows<EquipGradeConfigCategory>({{1, 6, 1, 1, kStone, 5, kOre, 2}, {2, 6, 1, 2, kStone, 7}});
  Equip red(kRedSword, 0, 0, 6);
  red.AttrEntryList = {{kCrit, 9}};
  // Two hones of 4 are worth 8, but the first grade lets 5 of them count. After grading the full 8
  // shows without another hone, so the surplus was kept.
  red.Hone(0);
  red.Hone(0);
  EXPECT_EQ(red.GetHoneValue(0), 5);
  // The table has rows for two steps and the loop asks for three. The refund adds up those two
  // rows, 5 + 7 = 12 stones and 2 ores, plus the price of two hones.
  for (int i = 0; i < 3; ++i) red.Grade();
  EXPECT_EQ(red.GetHoneValue(0), 8);

  OrderedMap<int, int> refund;
  red.GetRestoreItems(refund);
  EXPECT_THAT(refund, ElementsAre(std::pair{kStone, 12}, std::pair{kOre, 2},
                                  std::pair{ItemHelper::SpecialId_Red_Stone,
                                            EquipHoneConfigCategory::GetTotalNeedNumber(2)}));
}

TEST_F(Equipment, QualityDecidesEntriesRuneSuitAndCandidates) {
  for (int quality = 1; quality <= 6; ++quality) {
    const EquipPtr sword = Roll(kSword, quality);
    EXPECT_EQ(std::ssize(sword->AttrEntryList), quality);
    EXPECT_LE(sword->GetAttrRateCount(), 1);
    // The ordinary runes of role 1 have ids 1001 to 1009, so the division gives 1 for any of them
    // and 0 for no rune. The suit can be compared with the rune because the fixture gives both the
    // id of their skill.
    EXPECT_EQ(sword->RuneConfigId / 1000, quality >= 3 ? 1 : 0);
    EXPECT_EQ(sword->SuitConfigId, quality >= 4 ? sword->RuneConfigId : 0);
    EXPECT_EQ(sword->Data.AttrList.size(), quality == 6 ? 20U : 0U);
  }
  EXPECT_EQ(Roll(kGoldenSword)->RuneConfigId, kGoldenRune);
  EXPECT_EQ(Roll(kDarkSword)->SuitConfigId, kLayerSuit);
  EXPECT_EQ(Roll(kChaosSword, 9)->RuneConfigId, kChaosRune);
  // At quality 3 even a chaos sword gets an ordinary rune; the chaos rune's row begins at quality
  // 9.
  EXPECT_EQ(Roll(kChaosSword, 3)->SkillRuneConfig->Type, 1);
  EXPECT_TRUE(Roll(kHat)->AttrEntryList.empty());
  EXPECT_TRUE(Roll(kHat)->QualityAttrList.empty());
  // The pack lists crit alone, so there is one entry despite quality 6, and it has the top value
  // of its row.
  EXPECT_THAT(EquipHelper::BuildByPack(kPack)->AttrEntryList, ElementsAre(AttrEntry{kCrit, 90}));
}

TEST_F(Equipment, ASeedGivesTheSameEntriesUntilTheNextDay) {
  const AttrEntries today = Roll(kGoldenSword, 0, 42)->AttrEntryList;
  EXPECT_EQ(Roll(kGoldenSword, 0, 42)->AttrEntryList, today);
  // A whole day is added, so the date changes whatever the hour. The same seed must then give
  // other entries.
  Clock().Move(TimeHelper::kSecondsPerDay);
  EXPECT_NE(Roll(kGoldenSword, 0, 42)->AttrEntryList, today);
}

TEST_F(Equipment, ARefreshTakesOrDropsTheCandidateOnOffer) {
  const EquipPtr red = Roll(kRedSword);
  // The entries and the candidates are copied first, because a refresh changes the piece in place.
  const AttrEntries worn = red->AttrEntryList;
  const EquipData before = red->Data;
  // Declining uses up candidate 0 and leaves the worn entries alone. Accepting then takes
  // candidate 1, entries and rune together, and candidate 2 is next on offer. The lists keep their
  // 20 places throughout.
  red->Refesh(false);
  EXPECT_EQ(red->AttrEntryList, worn);
  red->Refesh(true);
  EXPECT_EQ(red->AttrEntryList, before.AttrList[1]);
  EXPECT_EQ(red->SkillRuneConfig->Id, before.RuneIdList[1]);
  EXPECT_EQ(red->Data.GetAttrList(), before.AttrList[2]);
  EXPECT_EQ(red->Data.SuitIdList.size(), 20U);
}

TEST_F(Equipment, TheRefreshCountRenewsOnceADay) {
  const EquipPtr gift = EquipHelper::BuildByPack(kPack);
  // The first check fills the candidates and settles the day. Without it the second check could
  // renew the count at once and hide the 4.
  gift->CheckReFreshCount();
  EXPECT_EQ(gift->Data.AttrList.size(), 20U);
  gift->RefreshCount = 4;
  gift->CheckReFreshCount();
  EXPECT_EQ(gift->RefreshCount, 4);
  Clock().Move(TimeHelper::kSecondsPerDay);
  gift->CheckReFreshCount();
  EXPECT_EQ(gift->RefreshCount, 10);
}

TEST_F(Equipment, RefreshesUsedWithTheClockAMonthAheadComeBackTheNextDay) {
  constexpr double kMonth = 30.0 * TimeHelper::kSecondsPerDay;
  const EquipPtr gift = EquipHelper::BuildByPack(kPack);
  Clock().Move(kMonth);
  gift->CheckReFreshCount();
  gift->RefreshCount = 4;
  // The last renewal now lies a month in the future. Going back must not grant new refreshes, but
  // one ordinary day later the count has to renew, without waiting for the clock to catch up.
  Clock().Move(-kMonth);
  gift->CheckReFreshCount();
  EXPECT_EQ(gift->RefreshCount, 4);
  Step(TimeHelper::kSecondsPerDay);
  gift->CheckReFreshCount();
  EXPECT_EQ(gift->RefreshCount, 10);
}

TEST_F(Equipment, AfterAFailedUploadCandidatesFollowTheSavedCursor) {
  Game().Net = false;
  const auto candidates = Roll(kRedSword)->Data.AttrList;
  EXPECT_NE(Roll(kRedSword)->Data.AttrList, candidates);
  // Each roll moves the cursor in this record, which is why the second roll differed. Putting the
  // record back to its default replays the first roll.
  Player().RandomRecord = {};
  EXPECT_EQ(Roll(kRedSword)->Data.AttrList, candidates);
}

TEST_F(Equipment, ChaosPityGathersPointsAndThenPaysTheTopQuality) {
  const auto pity = [] { return &Player().PityRecord(AppHelper::EquipHundun_MaxDropId); };
  // A chaos sword built under the BossFamily rule leaves the points at 0.
  EquipHelper::BuildEquip(kChaosSword, 0, 1, -1, RuleType::BossFamily);
  EXPECT_EQ(pity()->Number, 0);
  pity()->Number = 7998;
  const int seed = pity()->Seed;
  EXPECT_LT(Roll(kChaosSword)->Quality, 9);

  int misses = 0;
  // Past 8000 points the top quality is a chance on each roll, not a certainty, hence the loop.
  // Misses no longer add points, so the record stays at 8001 until the hit sets it to 0 and moves
  // the seed by one.
  for (; misses < 5000 && Roll(kChaosSword)->Quality != 9; ++misses) {
    ASSERT_EQ(pity()->Number, 8001);
  }
  EXPECT_LT(misses, 5000);
  EXPECT_EQ(pity()->Number, 0);
  EXPECT_EQ(pity()->Seed, seed + 1);
}

}  // namespace
}  // namespace idle
