/*
 * Works the skill page by taps on widget paths and checks the toasts, the texts on show, the
 * player's data and the skills that the battle hero carries. The base fixture fills the config
 * tables, learns seven warrior skills and opens the page, so a test starts with the cards in
 * place. Data that a test writes directly reaches the page or the hero through an event or a later
 * tap. The derived fixture lifts skill 101 to the level that opens its divine stages, which are
 * then activated, batched and restored.
 */
#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/events/PlayerEvents.h"
#include "items/BoxItem.h"
#include "items/Pet.h"
#include "profile/SkillData.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"
#include "support/GameTest.h"
#include "support/Rows.h"
#include "ui/shell/skills/Item_Skill.h"

namespace idle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kPage = 1;
constexpr int kJade = 2;
constexpr int kAmber = 3;
constexpr int kJunk = 4;

// Warrior skills 101 to 107, of which the first two exclude each other, and the mage skill 201.
// Skill 101 turns divine at level 2; its first two parts take jade and the others amber.
class SkillPage : public PlayTest {
 protected:
  SkillPage() {
    constexpr int kMaterial = static_cast<int>(ItemType::Material);
    AddRows<ItemConfigCategory>({{.Id = kPage, .Name = "书页", .Type = kMaterial, .MaxNum = 10},
                                 {.Id = kJade, .Name = "玉", .Type = kMaterial, .MaxNum = 99},
                                 {.Id = kAmber, .Name = "珀", .Type = kMaterial, .MaxNum = 99},
                                 {.Id = kJunk, .Type = kMaterial, .MaxNum = 1}});
    std::vector<SkillConfig> skills;
    for (const int id : {101, 102, 103, 104, 105, 106, 107, 201}) {
      skills.push_back({.Id = id,
                        .SkillId = id,
                        .Name = "试招式",
                        .ModelName = "Slash",
                        .Type = 1,
                        .Repet = id <= 102 ? 1 : 0,
                        .CastType = 1,
                        .Role = id / 100,
                        .MaxLevel = 2,
                        .Area = "Circle",
                        .Percent = 100,
                        .Exp = 10,
                        .UpItemId = kPage});
    }
    AddRows<SkillConfigCategory>(skills);
    UseRows<SkillRuneConfigCategory>(
        {{.Id = 1, .SkillId = 101, .Name = "试招式·锋", .Des = "更锋利"}});
    std::vector<SkillDivineConfig> parts;
    for (int id = 1; id <= SkillData::kDivinePartCount; ++id) {
      parts.push_back(
          {.Id = id, .ItemId = id <= 2 ? kJade : kAmber, .SkillAttrId = 1, .SkillAttrValue = 5});
    }
    UseRows<SkillDivineConfigCategory>(parts);
    UseRows<SkillDivineAttrConfigCategory>(
        {{.Id = 1, .SkillId = 101, .Desc = "连斩{0}刀", .Param = 2, .LevelRequire = 2}});

    // Learned backwards, so that card 0 being skill 101 shows that the page orders its cards by
    // itself and does not keep the order of learning.
    for (int id = 107; id >= 101; --id) Learn(id);
    Tap("btn_Skill");
  }

  static void Learn(int id) {
    Player().SkillList.push_back(std::make_shared<SkillData>(id, 0));
    Player().SkillList.back()->MagicLevel.Data = 1;
    Player().EventCenter.Raise(SkillShowEvent{});
  }
  static void TapCard(int card) { Tap("sr_AllSkill/" + std::to_string(card) + "/Btn_Equip"); }
  // Reads the hero in battle, not the player's plan, so a test sees whether a change on the page
  // got through to the fight.
  static std::vector<int> HeroSkills() {
    std::vector<int> ids;
    for (const auto& skill : Units().GetHero()->SelectSkillList) {
      ids.push_back(skill->SkillPanel->SkillId);
    }
    return ids;
  }
};

TEST_F(SkillPage, TheBarTakesEachSkillOnceAndOneOfAKindUntilItIsFull) {
  TapCard(0);
  TapCard(0);
  EXPECT_EQ(LastToast(), "");
  TapCard(1);
  EXPECT_EQ(LastToast(), "已经上阵了同类技能");
  // Cards 2 to 6 are skills 103 to 107. With 101 already placed, the fifth and last place goes to
  // 106, and 107 finds the bar full.
  for (int card = 2; card <= 6; ++card) TapCard(card);
  EXPECT_THAT(Player().GetCurrentSkillList(), ElementsAre(101, 103, 104, 105, 106));
  EXPECT_EQ(TextOf("tran_EquipSkills/0/tmp_Name"), "试招\n式");
  EXPECT_THAT(HeroSkills(), Contains(103));

  // Place 1 holds 103. The skills after it close the gap, so it is the last place, 4, that falls
  // empty.
  Tap("tran_EquipSkills/1/btn_Skill");
  EXPECT_THAT(HeroSkills(), Not(Contains(103)));
  EXPECT_FALSE(IsShown("tran_EquipSkills/4/tran_Skill"));
}

TEST_F(SkillPage, EachPlanHasItsOwnBarAndTheHeroFollowsEvenWithThePageHidden) {
  TapCard(0);
  Tap("View_Skill/Toggle_Plan_List/1");
  EXPECT_THAT(HeroSkills(), Not(Contains(101)));

  // The page is hidden before the plan goes back to 0, so the hero has to follow the event, not a
  // tap on a toggle. The toggle and the plan's new name are looked at once the page is open again.
  Tap("btn_Battle");
  Player().SkillPanelIndex = 0;
  Player().PlanNameList[0] = "刷图";
  Player().EventCenter.Raise(SkillChangePlanEvent{});
  EXPECT_THAT(HeroSkills(), Contains(101));
  Tap("btn_Skill");
  EXPECT_TRUE(IsOn("View_Skill/Toggle_Plan_List/0"));
  EXPECT_EQ(TextOf("View_Skill/Toggle_Plan_List/0"), "刷图");
}

TEST_F(SkillPage, OpeningThePageAfterTheBagSwitchedPlansTellsTheHeroOnceMore) {
  Tap("btn_Battle");
  const Heard<HeroUpdateSkillEvent> updates(Player().EventCenter);
  Player().SkillPanelIndex = 2;
  // The event brings the first update while the page is hidden. Opening the page brings the
  // second, as its toggle catches up with plan 2; opening it again finds the toggle in place and
  // adds none.
  Player().EventCenter.Raise(SkillChangePlanEvent{});
  Tap("btn_Skill");
  EXPECT_TRUE(IsOn("View_Skill/Toggle_Plan_List/2"));
  EXPECT_EQ(updates.size(), 2);

  Tap("btn_Battle");
  Tap("btn_Skill");
  EXPECT_EQ(updates.size(), 2) << "nothing changed since";
}

TEST_F(SkillPage, ANewCardObeysTheRoleFilter) {
  // The mage's card stays out under the filter that the page opens with, so the seven warrior
  // cards remain. Toggle 1 stands for role 2, which leaves only 201.
  Learn(201);
  EXPECT_EQ(RowCount("sr_AllSkill"), 7);
  Tap("Toggle_Role_List/1");
  EXPECT_EQ(RowCount("sr_AllSkill"), 1);
}

TEST_F(SkillPage, ACardUnfoldsItsRunesAndKeepsItsItemsFromRecycling) {
  EXPECT_EQ(TextOf("sr_AllSkill/0/Tf_Rune/0/Txt_Name"), "锋：");
  Tap("sr_AllSkill/0/Tf_Rune/0/Btn_Show");
  EXPECT_TRUE(IsShown("sr_AllSkill/0/Tf_Rune/0/Txt_Desc"));
  Tap("sr_AllSkill/0/Recovery");
  EXPECT_TRUE(Player().FindSkill(101)->Recovery);
}

TEST_F(SkillPage, TwentyPagesBuyALevelWhichMayOpenTheDivineStages) {
  EXPECT_EQ(TextOf("sr_AllSkill/0/Txt_Divine"), "技能2级解锁神技");
  // One page short of the fee. The refusal must take nothing: the single page given next makes up
  // exactly 20, and the count then ends at 0.
  GiveMaterial(kPage, 19);
  Tap("sr_AllSkill/0/Btn_UpLevel");
  EXPECT_EQ(LastToast(), "书页数量不足20个");

  GiveMaterial(kPage, 1);
  Tap("sr_AllSkill/0/Btn_UpLevel");
  EXPECT_EQ(LastToast(), "消耗20个书页升级成功");
  EXPECT_EQ(Player().GetMaterialCount(kPage), 0);
  EXPECT_EQ(TextOf("sr_AllSkill/0/tmp_Level"), "LV:2 (上限:2)");
  EXPECT_FALSE(IsShown("sr_AllSkill/0/Btn_UpLevel"));
  EXPECT_TRUE(IsShown("sr_AllSkill/0/Btn_Divine"));
}

TEST_F(SkillPage, ACardKeepsThePetsBonusAfterALevelUp) {
  const PetPtr pet = Pet::Roll(5);
  pet->Role = 1;
  Player().PetList = {pet};
  GiveMaterial(kPage, 20);
  Tap("sr_AllSkill/0/Btn_UpLevel");
  const auto percent = [] { return At<Item_Skill>("sr_AllSkill/0").SkillPanel->Percent; };
  const auto afterLevelUp = percent();

  // The skill is at level 2 for both readings, so the pet is the only difference between them. The
  // event redraws the card without it.
  Player().PetList.clear();
  Player().EventCenter.Raise(SkillShowEvent{});
  EXPECT_GT(afterLevelUp, percent());
}

class DivineStages : public SkillPage {
 protected:
  DivineStages() {
    skill.MagicLevel.Data = 2;
    Player().EventCenter.Raise(SkillShowEvent{});
  }

  static void Open() { Tap("sr_AllSkill/0/Btn_Divine"); }

  // Initialized after the base constructor has learned skill 101 and before this constructor's
  // body uses it. The list holds shared pointers, so the reference outlasts the list's growth, but
  // not the skill's removal.
  SkillData& skill = *Player().FindSkill(101);
};

TEST_F(DivineStages, EachLevelOfAPartCostsOneMoreUpToTheFourth) {
  GiveMaterial(kJade, 15);
  Open();
  Tap("Dialog_Divine/Tran_Item_List/1/toggle");
  EXPECT_EQ(TextOf("Dialog_Divine/Btn_Ok"), "激活");
  for (int level = 1; level <= 4; ++level) Tap("Dialog_Divine/Btn_Ok");
  EXPECT_EQ(skill.GetDivineItemLevel(2), 4);
  // The four levels cost 1 + 2 + 3 + 4 = 10 of the 15 jade. The 5 left would pay for a fifth step
  // at that rate, so the button goes because of the cap, not for want of jade.
  EXPECT_EQ(Player().GetMaterialCount(kJade), 5);
  EXPECT_EQ(TextOf("Dialog_Divine/Txt_Fee"), "已满级");
  EXPECT_THAT(TextOf("Dialog_Divine/Txt_Desc"), testing::EndsWith("连斩8刀"));
  EXPECT_FALSE(IsShown("Dialog_Divine/Btn_Ok"));
}

TEST_F(DivineStages, ABatchRaisesThePartsThatTheMaterialsCoverForOneFee) {
  GiveMaterial(kJade, 1);
  GiveMaterial(kAmber, 8);
  Open();
  // Holding exactly the fee is still refused: the balance has to be above 1e16.
  Player().MagicGold.Data = 1e16;
  Tap("Dialog_Divine/Btn_Batch");
  EXPECT_EQ(LastToast(), "金币不足1京");

  // One fee of 1e16 covers the whole batch. The single jade goes to part 1 and leaves none for
  // part 2, while the 8 amber raise parts 3 to 10. The next batch can raise nothing and takes no
  // fee, so 2e16 remains.
  Player().MagicGold.Data = 3e16;
  Tap("Dialog_Divine/Btn_Batch");
  EXPECT_EQ(skill.GetDivineItemLevel(1), 1);
  EXPECT_EQ(skill.GetDivineItemLevel(2), 0);
  EXPECT_EQ(skill.GetDivineItemLevel(10), 1);
  Tap("Dialog_Divine/Btn_Batch");
  EXPECT_EQ(LastToast(), "全部已满级或者材料全部不足");
  EXPECT_EQ(Player().MagicGold.Data, 2e16);
}

TEST_F(DivineStages, RestoringRefundsEverythingAndTheHeroLosesTheDivineSkill) {
  for (int part = 1; part <= SkillData::kDivinePartCount; ++part) skill.DivineData[part].Data = 1;
  skill.DivineData[1].Data = 4;
  // Tapped after the parts are raised, so that the hero takes up the skill with its divine level.
  // That is 1 although part 1 is at 4: the lowest part decides.
  TapCard(0);
  ASSERT_EQ(Units().GetHero()->SelectSkillList.at(0)->SkillPanel->DivineLevel, 1);
  Open();
  // The fee is 5e15. Part 1 gives back 1 + 2 + 3 + 4 jade and part 2 gives 1, which makes 11; the
  // eight amber parts give 1 each.
  Player().MagicGold.Data = 6e15;
  Tap("Dialog_Divine/Btn_Restore");
  EXPECT_EQ(Player().MagicGold.Data, 1e15);
  EXPECT_EQ(Player().GetMaterialCount(kJade), 11);
  EXPECT_EQ(Player().GetMaterialCount(kAmber), 8);
  EXPECT_EQ(Units().GetHero()->SelectSkillList.at(0)->SkillPanel->DivineLevel, 0);
}

TEST_F(DivineStages, RestoringNeedsTheFeeAndTenFreeCells) {
  skill.DivineData[1].Data = 2;
  while (Player().GetBagIdleCount(BoxItem::kMaterialTab) > 9) GiveMaterial(kJunk, 1);
  // The bag has 9 free cells in both rounds. In the first the gold falls short as well and the
  // toast names the gold, so the fee is checked before the cells.
  for (const auto& [gold, refusal] :
       {std::pair{5e15, "金币不足5000兆"}, std::pair{6e15, "材料包裹空格不足10个"}}) {
    Player().MagicGold.Data = gold;
    Open();
    Tap("Dialog_Divine/Btn_Restore");
    EXPECT_EQ(LastToast(), refusal);
    EXPECT_EQ(skill.GetDivineItemLevel(1), 2);
    EXPECT_TRUE(IsShown("Dialog_Divine/Btn_Restore")) << refusal;
    Tap("Dialog_Divine/Btn_Close");
  }
}

}  // namespace
}  // namespace idle
