/*
 * Plays the opening of the game as a new player would, through taps alone, to show that the
 * shipped data carries such a player past the first map. One test only waits; the other repeats a
 * round of fighting, following the guide, sorting loot and strengthening, with runs on the first
 * map in between, until the map reached moves on. The helpers keep no state but the counts of
 * pieces worn and recycled, which the long test checks.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/ABattleRule.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/growth/GoalTables.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/ItemHelper.h"
#include "profile/bag/Bag.h"
#include "support/GameTest.h"

namespace idle {
namespace {

// A new player on the shipped data, who is given nothing and does everything by taps.
class FirstSteps : public PlayTest {
 protected:
  static BoxItemPtr FirstInBag(ItemType type) {
    const auto& bag = Player().Bags;
    const auto found =
        std::ranges::find_if(bag, [type](const auto& entry) { return entry->Item->Type == type; });
    return found == bag.end() ? nullptr : *found;
  }

  static void Inspect(const BoxItemPtr& entry) {
    Tap("btn_Bag");
    Tap(fmt::format("Toggle_Bag_List/{}", entry->GetBagType()));
    Tap(fmt::format("Bag_List/{}/items/{}/button", entry->GetBagType(), entry->BoxId));
  }

  static void Confirm() {
    if (IsShown("Dialog_SecondaryConfirmation")) Tap("Dialog_SecondaryConfirmation/Btn_OK");
  }

  // Wears the pieces that fill an empty slot or beat the one in it, and recycles the others.
  void SortOutEquipment() {
    // Each pass has to take its piece out of the bag, or this loop would find the same one
    // forever; the assertion below leaves the helper when a piece stays.
    while (const BoxItemPtr entry = FirstInBag(ItemType::Equip)) {
      const auto& piece = static_cast<const Equip&>(*entry->Item);
      Inspect(entry);
      const bool wear = IsAnUpgrade(piece) && IsShown("Dialog_EquipDetail/btn_Equip");
      Tap(wear ? "Dialog_EquipDetail/btn_Equip" : "Dialog_EquipDetail/btn_Recovery");
      Confirm();
      ASSERT_FALSE(Player().Bag().Contains(entry)) << piece.Name << ": " << LastToast();
      ++(wear ? worn : recycled);
    }
  }

  // Wanted is a piece that the player's level allows and whose part has no worn piece of equal or
  // better quality. An empty slot holds nothing to compare, so it counts as beaten; against a worn
  // quality of 3, a 3 is recycled and a 4 is worn.
  static bool IsAnUpgrade(const Equip& piece) {
    const EquipPlan& plan = Player().CurrentPlan(EquipFamily::Normal);
    return piece.Level <= Player().MagicLevel.Data &&
           std::ranges::none_of(plan, [&](const auto& slot) {
             return slot.second->Part == piece.Part && slot.second->Quality >= piece.Quality;
           });
  }

  static void Strengthen() {
    Tap("btn_Forge");
    for (int slot = 0; slot < 10; ++slot) {
      Tap(fmt::format("Panel_Strengthen/items/{}/toggle", slot));
      if (IsShown("Btn_Strengthen")) Tap("Btn_Strengthen");
    }
  }

  static void VisitEverySettingsTab() {
    Tap("Btn_Setting");
    for (int tab = 0; tab < RowCount("Panel_Toggles"); ++tab) {
      Tap(fmt::format("Panel_Toggles/{}", tab));
      if (IsShown("Dialog_Settings/btn_Done")) Tap("Dialog_Settings/btn_Done");
      // Done can close the dialog, and the next tab as well as the closing tap at the end need it
      // open.
      if (!IsShown("Dialog_Settings")) Tap("Btn_Setting");
    }
    Tap("Dialog_Settings/Btn_Close");
  }

  // Does the tasks that climbing, wearing and strengthening do not do in passing.
  void FollowTheGuide() {
    Tap("Btn_Task");
    const TaskType task{TaskConfigCategory::Instance().Get(Player().TaskId).Type};
    if (task == TaskType::Recovery || task == TaskType::BindAccount) VisitEverySettingsTab();
    if (task == TaskType::ToCopy) FightOnTheFirstMap();
    if (task == TaskType::SkillBook) {
      Inspect(FirstInBag(ItemType::SkillBox));
      Tap("Dialog_Detail/Btn_Learn");
    }
  }

  void ClimbForAWhile() {
    Tap("btn_Battle");
    Advance(20);
    FollowTheGuide();
    SortOutEquipment();
    Strengthen();
  }

  void Fight(const std::string& tile, const std::string& start, const std::string& screen) {
    Tap("btn_Tower");
    Tap("View_More/" + tile + "/button");
    Tap(start);
    const Node& node = Shown(screen);
    // A screen closes on a win as on a loss, so this tells only that the run ended; callers look
    // at the map or the achievement to learn how.
    ASSERT_TRUE(AdvanceUntil([&] { return !node.IsShown(); }, 1800)) << screen;
  }

  void FightOnTheFirstMap() {
    Fight("EquipCopy", "Dialog_BossInfo/items/0/Btn_Start", "Map_EquipCopy");
  }

  int worn = 0;
  int recycled = 0;
};

TEST_F(FirstSteps, ANewPlayerWhoTapsNothingClimbsToTheFirstEquipment) {
  FrameSeconds = 1.0 / 8;
  EXPECT_FALSE(AdvanceUntil([] { return Game().IsGameOver(); }, 180));
  EXPECT_NE(FirstInBag(ItemType::Equip), nullptr);
}

TEST_F(FirstSteps, LootAndTheForgeCarryANewPlayerThroughTheFirstMap) {
  FrameSeconds = 1.0 / 8;
  const int firstMap = Player().MapId;
  for (int rounds = 0; rounds < 15; ++rounds) ClimbForAWhile();
  EXPECT_GT(worn, 0);
  EXPECT_GT(Player().GetStrengthLevel(1), 0);

  for (int runs = 0; runs < 30 && Player().MapId == firstMap; ++runs) {
    FightOnTheFirstMap();
    ClimbForAWhile();
  }
  // The loop also stops after 30 runs without success, and then the rest, which counts on the next
  // map, must not run.
  ASSERT_EQ(Player().MapId, firstMap + 1);
  EXPECT_GT(recycled, 0);
  EXPECT_GT(Player().GetMaterialCount(ItemHelper::SpecialId_EquipRefineStone), 0);

  // The guide pays the first boss tickets.
  for (int rounds = 0;
       rounds < 300 && Player().GetMaterialCount(ItemHelper::SpecialId_Boss_Ticket) == 0;
       ++rounds) {
    ClimbForAWhile();
  }
  Fight("BossFamilyItem", "Dialog_BossFamily/items/0/Btn_Start", "Map_BossFamily");
  EXPECT_EQ(Player().GetAchievementProgeress(AchievementSourceType::BossFamily), 1);

  Tap("btn_Battle");
  Tap("btn_BossInfo");
  // Row 1 is the map after the first, open now that MapId is firstMap + 1; the name on the screen
  // proves it below.
  Tap("Dialog_BossInfo/items/1/Btn_Start");
  Advance(1);
  EXPECT_EQ(Game().BattleRule->ruleType(), RuleType::EquipCopy);
  EXPECT_EQ(TextOf("Map_EquipCopy/Txt_Name"), MapConfigCategory::Instance().Get(firstMap + 1).Name);
}

}  // namespace
}  // namespace idle
