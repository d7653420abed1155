/*
 * Checks how the user's progress turns into attributes, limits and counters. Most tests install a
 * few config rows, write progress straight into the user's fields and call Total, which raises the
 * change event so that the attributes are worked out again before one is read. The rows mostly pay
 * into Lucky, so a total shows just what the rows under test give. Levelling, rebirth, skills and
 * tasks are tested through their own methods.
 */
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/FestiveTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "config/tables/growth/CardTables.h"
#include "config/tables/growth/FashionTables.h"
#include "config/tables/growth/GoalTables.h"
#include "config/tables/growth/LevelTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "config/tables/modes/TowerTables.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShellEvents.h"
#include "items/SetViews.h"
#include "profile/SkillData.h"
#include "profile/TaskHelper.h"
#include "support/ProfileTest.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Hero : public ProfileTest {
 protected:
  static constexpr int kLucky = static_cast<int>(AttributeEnum::Lucky);

  std::int64_t Total(AttributeEnum type = AttributeEnum::Lucky) {
    // Writing to a field announces nothing, so without this event the total would still reflect
    // the state before the test's changes.
    user.EventCenter.Raise(UserAttrChangeEvent{});
    return user.AttributeBonus.GetTotalAttr(type);
  }
};

TEST_F(Hero, GainsOneLevelEveryFifthOfASecondAndThenItsAttributes) {
  EXPECT_EQ(user.AttributeBonus.GetTotalAttr(AttributeEnum::HP), 50);
  // The first three levels cost 10, 30 and 60, which leaves 7. One level comes at once and the
  // others as time passes, so 0.25 seconds brings only the second.
  user.AddExpAndGold(10 + 30 + 60 + 7, 0);
  EXPECT_EQ(user.MagicLevel.Data, 2);
  Advance(0.25);
  EXPECT_EQ(user.MagicLevel.Data, 3);
  Advance(1);
  EXPECT_EQ(user.MagicLevel.Data, 4);
  EXPECT_EQ(user.MagicExp.Data, 7);
  // Three levels add 90 to the 50 HP of a new hero, without the test raising the change event
  // itself.
  EXPECT_EQ(user.AttributeBonus.GetTotalAttr(AttributeEnum::HP), 140);
}

TEST_F(Hero, EveryGainSpeedsTheLevellingButNeverOverspends) {
  user.AddExpAndGold(10 + 30 + 60, 0);
  // Each gain, even one without experience, takes a levelling step of its own, so level 4 is
  // reached with no time passing. The surplus calls and the later Advance find nothing left to pay
  // with.
  for (int gain = 0; gain < 5; ++gain) user.AddExpAndGold(0, 1);
  EXPECT_EQ(user.MagicLevel.Data, 4);
  Advance(1);
  EXPECT_EQ(user.MagicLevel.Data, 4);
  EXPECT_EQ(user.MagicExp.Data, 0);
}

TEST_F(Hero, KeepsNoExperienceAtTheCapAndIsRebornOnlyThere) {
  UseRows<CycleConfigCategory>({{.Id = 1, .Type = 0, .Cycle = 1}});
  user.MagicLevel.Data = 119'999;
  EXPECT_FALSE(user.Rebirth());
  user.MagicLevel.Data = 120'000;
  user.AddExpAndGold(100, 0);
  // At the cap experience is dropped, not saved up for after the rebirth.
  EXPECT_EQ(user.MagicExp.Data, 0);

  EXPECT_TRUE(user.Rebirth());
  EXPECT_EQ(user.MagicLevel.Data, 1);
  EXPECT_EQ(user.GetMaxLevel(), 130'000);
  EXPECT_EQ(user.GetLimitLevel(), 25);

  user.Cycle.Data = 28;
  // The cap grows with the rebirths, so it has to be read after Cycle is set. With 28 rebirths
  // even a hero at the cap is refused.
  user.MagicLevel.Data = user.GetMaxLevel();
  EXPECT_FALSE(user.Rebirth());
}

TEST_F(Hero, CapsGrowWithTheTierAndWithArtifactsUpToTheirLimit) {
  // The last two limits are negative for a new hero, so callers must be ready for values below
  // zero.
  EXPECT_THAT((std::array{user.GetSoulRingLimit(), user.GetWingLimit(), user.GetStrengthLimit(),
                          user.GetRefineLimit(), user.GetHolidomLimit(), user.GetLimitMineCount(),
                          user.GetReformLimit(1)}),
              ElementsAre(27, 32, 15'000, 75, 4, -3, -300));
  user.MagicLevel.Data = 5000;
  user.SaveArtifactLevel(kCharm, 8);
  // The artifact is saved at level 8 but counts as 3, its limit, at 10 wings each. The plain limit
  // has itself grown from 32 to 34 with the hero's level.
  EXPECT_EQ(user.GetWingLimit(), 34 + 3 * 10);
}

TEST_F(Hero, FinishedRebirthTracksCountInFull) {
  const auto row = [](int track, int cycle) {
    return CycleConfig{.Id = cycle,
                       .Type = track,
                       .Cycle = cycle,
                       .AttrIdList = {kLucky},
                       .AttrValueList = {cycle}};
  };
  UseRows<CycleConfigCategory>({row(0, 10), row(1, 11), row(1, 20), row(2, 25)});
  // Each track pays its highest row reached, and the tracks add up: 11 rebirths give 10 + 11 = 21,
  // and 25 give 10 + 20 + 25 = 55. Row 11 is replaced by row 20 of the same track.
  for (const auto& [rebirths, lucky] : {std::pair{10, 10}, {11, 21}, {25, 55}}) {
    user.Cycle.Data = rebirths;
    EXPECT_EQ(Total(), lucky);
  }
}

TEST_F(Hero, StrengtheningBeyondSixtyFourBitsStillAdds) {
  UseRows<EquipStrengthConfigCategory>(
      {{.Id = 1, .Position = 1, .AttrList = {kLucky}, .AttrValueList = {1'000'000'000}}});
  user.MagicEquipStrength[1].Data = 3;
  EXPECT_EQ(Total(), 6'000'000'000);
  user.MagicEquipStrength[1].Data = 1'000'000;
  // A million levels of a billion each go beyond 64 bits, and the total has to stop at the largest
  // value instead of wrapping to a negative one.
  EXPECT_EQ(Total(), INT64_MAX);
}

TEST_F(Hero, BoostersRaiseTheMetalsAndCardsOfTheirQuality) {
  const int speed = static_cast<int>(AttributeEnum::Speed);
  UseRows<MetalConfigCategory>(
      {{.Id = 1, .AttrId = kLucky, .AttrValue = 1, .RiseLog = 1000, .RisePower = 1, .Quality = 2},
       {.Id = 2,
        .AttrId = speed,
        .RiseLog = 1000,
        .RisePower = 1,
        .Quality = 9,
        .RiseQuality = 2}});
  user.MetalData[1].Data = 50;
  user.MetalData[2].Data = 10;
  // The second metal's own attribute is speed, yet it lifts Lucky, because its RiseQuality names
  // the quality of the first.
  EXPECT_EQ(Total(), 60);

  // Removes the metals' share, so that what follows comes from the cards alone.
  user.MetalData.clear();
  UseRows<CardConfigCategory>({{.Id = 1, .AttrId = kLucky, .AttrValue = 2, .Quality = 2},
                               {.Id = 2, .AttrId = speed, .Quality = 9, .RiseQualilty = 2}});
  user.SaveCardLevel(1, 10);
  // Taken before the booster card is added, so the last check measures only its effect: twice the
  // first card's AttrValue.
  const auto plain = Total();
  user.SaveCardLevel(2, 20);
  EXPECT_EQ(Total(), plain + 2 * 2);
}

TEST_F(Hero, AFashionSuitIsAsHighAsItsLowestPiece) {
  const auto piece = [](int part) {
    return FashionConfig{.Id = part,
                         .Part = part,
                         .SuitId = 1,
                         .AttrIdList = {kLucky},
                         .AttrValueList = {10},
                         .AttrRiseList = {1}};
  };
  UseRows<FashionConfigCategory>({piece(1), piece(2)});
  UseRows<FashionSuitConfigCategory>(
      {{.Id = 1, .AttrIdList = {kLucky}, .AttrValueList = {1000}, .AttrRiseList = {0}}});
  user.FashionData[1][1].Data = 3;
  // A piece at level 0 pays nothing and holds the suit at 0. The other pays 10 + 2 x 1 = 12 at
  // level 3, since the rise starts with the second level.
  user.FashionData[1][2].Data = 0;
  EXPECT_EQ(Total(), 12);
  user.FashionData[1][2].Data = 1;
  // The second piece adds 10 and lifts the suit to level 1, which adds 1000: 12 + 10 + 1000.
  EXPECT_EQ(Total(), 1022);
}

TEST_F(Hero, OnlyBeatenFloorsAndPhantomsPay) {
  UseRows<TowerConfigCategory>(
      {{.Id = 1, .StartLevel = 1, .EndLevel = 99, .StartGold = 7, .RiseGold = 2}});
  UseRows<PhantomAttrConfigCategory>(
      {{.Id = 1, .PhId = 1, .StartLevel = 1, .EndLevel = 9, .RewardId = kLucky, .RewardBase = 5}});
  // The record holds the stage now being fought, so 1 means that nothing has been beaten yet.
  user.PhantomRecord[1] = 1;
  EXPECT_EQ(Total() + Total(AttributeEnum::SecondGold), 0);
  user.PhantomRecord[1] = 2;
  // On floor 4 three floors are beaten, which pays 7 + 2 x 2 = 11.
  user.MagicTowerFloor.Data = 4;
  EXPECT_EQ(Total(), 5);
  EXPECT_EQ(Total(AttributeEnum::SecondGold), 11);
}

TEST_F(Hero, AchievementsAndSixExclusivesChangeTheCounters) {
  const auto reward = [](int id, AchievementRewardType type) {
    return AchievementConfig{.Id = id, .RewardType = static_cast<int>(type), .AttrValue = 2};
  };
  using enum AchievementRewardType;
  UseRows<AchievementConfigCategory>(
      {reward(1, Suit), reward(2, Suit), reward(3, Suit), reward(4, Skill), reward(5, Stone)});
  UseRows<ExclusiveSuitConfigCategory>(
      {{.Id = 1, .StartPart = 1, .EndPart = 6, .AttrId = kLucky, .AttrValue = 9}});
  for (int n = 1; n <= 5; ++n) {
    user.AchievementData[n] = 1;
    user.CurrentExclusivePlan()[n] = Seal(1, 0, kSeal + n - 1);
  }
  // Total has to come before the counters are read, because its event is what brings SuitMax,
  // SkillNumber and StoneNumber up to date.
  EXPECT_EQ(Total(), 0);
  EXPECT_THAT((std::array{user.SuitMax, user.SkillNumber, user.StoneNumber}), ElementsAre(2, 7, 2));
  const ExclusiveConfig& seal = ExclusiveConfigCategory::Instance().Get(kSeal);
  // Five of six parts give neither the suit's attribute nor its extra skill; the sixth brings 9
  // Lucky and raises SkillNumber from 7 to 8.
  EXPECT_FALSE(user.GetExclusiveSuit(seal).Active);

  user.CurrentExclusivePlan()[6] = Seal(1, 0, kSeal + 5);
  EXPECT_EQ(Total(), 9);
  EXPECT_EQ(user.SkillNumber, 8);
  EXPECT_TRUE(user.GetExclusiveSuit(seal).Active);
}

TEST_F(Hero, APairNeedsItsPartnerAndRingsASecondCopy) {
  UseRows<EquipGroupConfigCategory>(
      {{.Id = 1, .Level = 3, .Position = 1, .AttrIdList = {kLucky}, .AttrValueList = {1}},
       {.Id = 2, .Level = 3, .Position = 7, .AttrIdList = {kLucky}, .AttrValueList = {10}}});
  // The slots fill up one after another and the plan keeps the earlier pieces. Slots 1 and 2
  // complete the first pair, and a lone ring in slot 7 adds nothing until its copy is in slot 8.
  for (const auto& [slot, id, lucky] :
       {std::tuple{1, kSword, 0}, {2, kRobe, 1}, {7, kRing, 1}, {8, kRing, 11}}) {
    user.CurrentPlan(EquipFamily::Normal)[slot] = Piece(id);
    EXPECT_EQ(Total(), lucky) << slot;
  }
}

TEST_F(Hero, ARedStepIsAsHighAsItsWeakestPiece) {
  UseRows<EquipRedConfigCategory>({{.Id = 1, .Role = 1, .Quality = 6, .Count = 2},
                                   {.Id = 2, .Role = 1, .Quality = 6, .Count = 4},
                                   {.Id = 3, .Role = 1, .Quality = 6, .Count = 5}});
  EquipPlan& plan = user.CurrentPlan(EquipFamily::Normal);
  // A piece of quality 5 must not count towards a step for quality 6.
  plan[10] = Piece(kSword, 5);
  int slot = 0;
  for (const int layer : {7, 3, 9, 7}) (plan[++slot] = Piece(kRedSword, 6))->Layer = layer;

  std::vector<std::pair<int, int>> steps;
  for (const auto& step : user.GetEquipRedConfig(1, 6).List)
    steps.emplace_back(step.Level, step.Count);
  // Sorted, the layers are 9, 7, 7, 3. Two pieces reach layer 7 and three pieces have it, hence
  // (7, 3). Four reach only layer 3, and a step for five stays at level 0 with four pieces.
  EXPECT_THAT(steps, ElementsAre(Pair(7, 3), Pair(3, 4), Pair(0, 4)));
}

TEST_F(Hero, DarkGoldRunesGoByLayerAndSuitsNeedEnoughPieces) {
  user.CurrentPlan(EquipFamily::Normal)[1] = Piece(kSword, 5, kSkill);
  user.CurrentPlan(EquipFamily::Golden)[21] = Piece(kGoldenSword, 7, kSkill);
  user.CurrentPlan(EquipFamily::DarkGold)[31] = Piece(kDarkSword, 8, 2);
  user.CurrentPlan(EquipFamily::DarkGold)[32] = Piece(kDarkSword, 8, kSkill);
  user.CurrentExclusivePlan()[1] = Seal(5, kSkill);
  EXPECT_THAT(user.CountRunes(kSkill), ElementsAre(Pair(kSkill, 3), Pair(2, 1)));
  EXPECT_EQ(user.GetSuitCount(kSkill), 4);
  // Four pieces fall short of the initial SuitMax but satisfy 3, so SuitMax is the number of
  // pieces a suit needs and a lower value is better.
  EXPECT_THAT(user.ActiveSuitIds(kSkill), IsEmpty());
  user.SuitMax = 3;
  EXPECT_THAT(user.ActiveSuitIds(kSkill), ElementsAre(kSkill));
}

TEST_F(Hero, ARelicGroupCountsTheRelicsMetAndNoMoreThanTheRebirths) {
  user.RelicData[9].Data = 4;
  user.RelicData[12].Data = 6;
  user.Cycle.Data = 1;
  // The group is as high as its lowest relic met, here 4, but no higher than the number of
  // rebirths.
  EXPECT_EQ(user.GetRelicGroupLevel(2), 1);
  user.Cycle.Data = 9;
  EXPECT_EQ(user.GetRelicGroupLevel(2), 4);
  // Asking for a level is not a plain read: it enters relic 16 at level 0, and that pulls the
  // whole group down to 0.
  user.GetRelicLevel(16);
  EXPECT_EQ(user.GetRelicGroupLevel(2), 0);
}

TEST_F(Hero, TheFestiveStageIsTheFirstWithAnOfferLeft) {
  std::vector<FestiveConfig> offers{{.Id = 1, .Max = 1}, {.Id = 2, .Max = 1}};
  offers[0].Step = 3;
  offers[1].Step = 1;
  UseRows<FestiveConfigCategory>(offers);
  user.SaveFestiveCount(2, 1);
  EXPECT_EQ(user.GetFestiveStep(), 3);
  user.SaveFestiveCount(1, 1);
  // When every offer is bought out, the stage is 99.
  EXPECT_EQ(user.GetFestiveStep(), 99);
}

TEST_F(Hero, ASkillLevelsUpToItsCapAndKeepsTheRest) {
  SkillData skill(kSkill, 0);
  skill.MagicLevel.Data = 1;
  // Three levels at 50 each use 150 and reach the cap at level 4. The remaining 110 would pay for
  // more levels but is kept as experience.
  skill.AddExp(260);
  EXPECT_EQ(skill.MagicLevel.Data, 4);
  EXPECT_EQ(skill.MagicExp.Data, 110);
  for (const auto& [level, cost] : {std::pair{999, 50}, {1000, 100}, {2499, 200}, {9000, 250}}) {
    skill.MagicLevel.Data = level;
    EXPECT_EQ(skill.GetLevelUpExp(), cost);
  }
  for (int part = 1; part <= 10; ++part) {
    // Checked before each part is added, so even nine of the ten parts must still give divine
    // level 0.
    EXPECT_EQ(skill.GetDivineLevel(), 0);
    skill.AddDivineItemLevel(part);
  }
  EXPECT_EQ(skill.GetDivineLevel(), 1);
}

TEST_F(Hero, OnlyAReportOfTheCurrentTasksKindCounts) {
  UseRows<TaskConfigCategory>(
      {{.Id = 1, .Type = static_cast<int>(TaskType::Tower), .Condition = 5}});
  const Heard<TaskChangeEvent> changes(GlobalBus());
  TaskHelper::CheckTask(TaskType::Equip, 9);
  TaskHelper::CheckTask(TaskType::Tower, 4);
  // The report of the wrong kind is silent. The one of the right kind is announced although 4 is
  // short of the 5 needed, and only 5 marks the task done.
  EXPECT_EQ(changes.size(), 1);
  EXPECT_TRUE(user.TaskLog.empty());
  TaskHelper::CheckTask(TaskType::Tower, 5);
  EXPECT_TRUE(user.TaskLog.at(1));
}

}  // namespace
}  // namespace idle
