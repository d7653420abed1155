/*
 * Puts each skill of the shipped tables into a real tower battle and checks that it has a visible
 * result. StageAlone rebuilds the battle around one skill and sets hero, foe, second and skill;
 * ExpectItsWork then chooses the check by skill id, by priority, or by type. A further test
 * compares divine attacks with their plain form. The last one plays whole battles from a fixed
 * seed and compares their written logs, so that drawing effects cannot change the outcome.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "battle/BattleField.h"
#include "battle/units/Hero.h"
#include "profile/SkillData.h"
#include "skills/SkillArena.h"
#include "skills/animation/EffectAnimation.h"

namespace idle {
namespace {

constexpr int kRiderPriority = -100;
constexpr int kDivineLevel = 1;
constexpr double kPatience = 12;

// The player's own hero in the tower.
class ShippedSkills : public SkillArena {
 protected:
  void Learn(const SkillConfig& row, int divineLevel) {
    // The basic attack gets no record here, yet StageAlone still expects to find it in the hero's
    // first slot.
    if (row.Id == kBasicAttackId) return;
    // The skill named by FromId gets a record if it is missing, but no place in the current list,
    // so row.Id stays the one chosen skill.
    if (row.FromId > 0 && !Player().FindSkill(row.FromId)) {
      Player().SkillList.push_back(Record(row.FromId, divineLevel));
    }
    Player().SkillList.push_back(Record(row.Id, divineLevel));
    Player().GetCurrentSkillList().push_back(row.Id);
  }

  Hero& EnterTower() {
    Game().ClearBattle();
    Game().LoadMap(RuleType::Normal, *Engine::Get().Root().FindFirst<BattleField>());
    return *Units().GetHero();
  }

  // The hero, knowing this skill alone, stands beside two foes who do not fight back.
  void StageAlone(const SkillConfig& row, int divineLevel) {
    Player().SkillList.clear();
    Player().GetCurrentSkillList().clear();
    // The tower is entered twice: first without skills to measure the hero's plain bonuses, then
    // with the skill learned. The lists must be empty by now, or the baseline would already hold
    // the bonus that is looked for.
    plainBonuses_ = PassiveBonuses(EnterTower());
    Learn(row, divineLevel);
    hero = &EnterTower();
    hero->SetPosition({3, 3}, true);
    foe = &Foe({3, 4});
    second = &Foe({4, 5});
    skill = hero->SelectSkillList.at(0);
    // A fatal failure leaves only this method, so the caller has to wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(skill->SkillPanel->SkillId, row.Id);
  }

  void ExpectItsWork(const SkillConfig& row) {
    switch (row.Id) {
      case SkillIds::kCounterStrike:
        skill->AddRate(100);
        return Eventually([&] { return !second->Hits.empty(); });
      case SkillIds::kEscape:
        hero->SetHP(hero->HP / 2);
        return Eventually([&] { return Distance(hero->Cell, {3, 3}) > 0 && Bears(*hero); });
      case SkillIds::kClone:
        return Eventually([] { return Units().CountAlive(PlayerType::Duplication) == 1; });
      case SkillIds::kStealth:
        // Two waits in a row, each with its own kPatience: the hero must vanish first, or the
        // second condition would hold from the start.
        Eventually([&] { return hero->IsHide; });
        return Eventually([&] { return !hero->IsHide; });
      case SkillIds::kRingShield:
        return Eventually([&] { return hero->SP > 0; });
      case SkillIds::kRingRevive: {
        // The blow equals the hero's whole HP, so surviving it is the ring's work.
        DamageResult blow = DamageResult::From(0, hero->HP, MsgType::Damage, RoleType::All);
        hero->OnHit(blow);
        EXPECT_TRUE(hero->IsSurvice());
        return;
      }
      default:
        // Skills of this priority are judged by the effects the foe bears, whatever their type.
        if (row.Priority == kRiderPriority) return Eventually([&] { return Bears(*foe); });
        return ExpectTheWorkOfItsType();
    }
  }

  // Every picture that is on the field now has a file.
  static void ExpectPicturesExist() {
    const auto art = std::filesystem::path(IDLE_SOURCE_DIR) / "assets" / "art";
    for (const auto* effect : Engine::Get().Root().FindAll<EffectAnimation>()) {
      EXPECT_TRUE(exists(art / (effect->EffectPath + ".svg"))) << effect->EffectPath;
    }
  }

  // Plays the tower with every skill of one role and tells how the battle went.
  std::string PlayTower(int role, bool drawn) {
    // Both runs must begin alike: the game is shut down before its saved data is removed, and the
    // seed is set before the new start.
    Kill();
    for (const auto& saved : std::filesystem::directory_iterator(Files().DataFolder())) {
      remove_all(saved);
    }
    Seed = 7;
    StartWithoutWindows();
    OpenField();
    Player().ShowPlayerEffect = Player().ShowMonsterSkill = Player().ShowMonsterDamage = drawn;
    Player().SkillList.clear();
    Player().GetCurrentSkillList().clear();
    for (const SkillConfig& row : SkillConfigCategory::Instance().GetAll()) {
      // The thousands of the id give the role, and odd ids are learned divine, even ones plain:
      // 3008 belongs to role 3 and is plain.
      if (row.Id / 1000 == role) Learn(row, row.Id % 2);
    }
    EnterTower();

    std::string story;
    bool sawEffects = false;
    // 120 moments of 0.25 cover 30 seconds, and each adds one line with the id, cell and HP of
    // every unit.
    for (int moment = 0; moment < 120; ++moment) {
      Advance(0.25);
      sawEffects |= !Game().EffectRoot->Children().empty();
      for (const auto& unit : Units().All()) {
        story += fmt::format("{}@{},{}:{} ", unit->ID, unit->Cell.x, unit->Cell.y, unit->HP);
      }
      story += '\n';
    }
    EXPECT_EQ(sawEffects, drawn);
    return story;
  }

  // These point into the battle that StageAlone set up last, so they must not be used after
  // another EnterTower.
  Hero* hero = nullptr;
  Fighter* foe = nullptr;
  Fighter* second = nullptr;
  SkillStatePtr skill;

 private:
  void ExpectTheWorkOfItsType() {
    switch (skill->SkillPanel->Type()) {
      case SkillType::Valet:
        // Dropping the hero's other skills, the basic attack among them, keeps their hits from
        // passing for this skill's work.
        hero->SelectSkillList = {skill};
        return Eventually([&] { return !Units().GetValets(*hero).empty() && !foe->Hits.empty(); });
      case SkillType::Restore:
        hero->SetHP(1);
        skill->Do();
        EXPECT_GT(hero->HP, 1);
        return;
      case SkillType::Shield:
        return Eventually([&] { return Bears(*hero); });
      case SkillType::Yeman:
        // Starting four cells away from the foe makes the final distance of 1 proof that the skill
        // moved the hero.
        hero->SetPosition({3, 0}, true);
        hero->SetEnemy(foe);
        ASSERT_TRUE(skill->IsCanUse());
        skill->Do();
        EXPECT_EQ(Distance(hero->Cell, foe->Cell), 1);
        EXPECT_THAT(foe->Hits, testing::SizeIs(1));
        return;
      case SkillType::Expert:
      case SkillType::Passive:
        return Eventually([&] { return PassiveBonuses(*hero) > plainBonuses_; });
      default:
        hero->SelectSkillList = {skill};
        return Eventually([&] { return !foe->Hits.empty(); });
    }
  }

  void Eventually(const std::function<bool()>& condition) {
    // Not fatal, so one idle skill is reported and the loop goes on with the next.
    EXPECT_TRUE(AdvanceUntil(condition, kPatience));
  }

  // The skill has timed effects, and the unit has been given them all.
  bool Bears(const APlayer& unit) const {
    const auto& effects = skill->SkillPanel->EffectIdList;
    // all_of is true for an empty list, so a skill without effects has to be ruled out first.
    return !effects.empty() && std::ranges::all_of(effects, [&](const auto& entry) {
      return unit.EffectMap.contains(entry.second.FromId);
    });
  }

  static double PassiveBonuses(const APlayer& unit) {
    // One sum over maximum HP, valet HP and the three role percents, so a single comparison
    // notices a rise in whichever of them the passive feeds.
    double sum = unit.MaxHP() + unit.AttributeBonus.GetTotalAttrDouble(AttributeEnum::SkillValetHp);
    for (const int role : {1, 2, 3}) sum += static_cast<double>(unit.GetRolePercent(role));
    return sum;
  }

  double plainBonuses_ = 0;
};

TEST_F(ShippedSkills, EachDoesWhatItsKindDoesPlainAndDivine) {
  ASSERT_FALSE(SkillConfigCategory::Instance().GetAll().empty());
  for (const SkillConfig& row : SkillConfigCategory::Instance().GetAll()) {
    for (const int divineLevel : {0, kDivineLevel}) {
      SCOPED_TRACE(fmt::format("{} {} at divine level {}", row.Id, row.Name, divineLevel));
      ASSERT_NO_FATAL_FAILURE(StageAlone(row, divineLevel));
      ExpectItsWork(row);
      ExpectPicturesExist();
    }
  }
}

TEST_F(ShippedSkills, EveryDivineAttackHitsHarderOrMoreOftenThanItsPlainForm) {
  // The parts raise the numbers too, so only the divine stage is switched here.
  const auto damageOf = [&](const SkillConfig& row, int stage) {
    StageAlone(row, kDivineLevel);
    const SkillPanelPtr panel = skill->SkillPanel;
    panel->DivineLevel = stage;
    // A forced crit and a single target keep luck and the number of targets out of the comparison.
    panel->DefinitelyCrit = true;
    panel->EnemyMax = 1;
    hero->SetEnemy(foe);
    SkillState(*hero, panel, 0).Do();
    // Both foes start at kHp, so this is the total damage, including hits that land on the second
    // one.
    return 2 * Fighter::kHp - foe->HP - second->HP;
  };
  for (const auto& divine : SkillDivineAttrConfigCategory::Instance().GetAll()) {
    const SkillConfig& row = SkillConfigCategory::Instance().Get(divine.SkillId);
    if (divine.DamageType == 0) continue;
    EXPECT_GT(damageOf(row, kDivineLevel + 1), damageOf(row, 0)) << row.Name;
  }
}

TEST_F(ShippedSkills, ABattleGoesTheSameWayDrawnOrNot) {
  for (const int role : {1, 2, 3}) {
    const std::string drawn = PlayTower(role, true);
    // The number follows the colon directly, so this finds only a unit at exactly 0 HP; 10 is
    // written as ":10 ".
    EXPECT_THAT(drawn, testing::HasSubstr(":0 ")) << "nobody fell";
    EXPECT_EQ(PlayTower(role, false), drawn) << "role " << role;
  }
}

}  // namespace
}  // namespace idle
