/*
 * Checks the pictures that skills draw: whether they appear, where they point and when they
 * vanish. Some tests run a whole skill through Do, others call a graphic or the effect loader
 * directly. Advance then moves the clock to just before or after a moment that matters, and the
 * node tree is searched for what is left. The three model rows give pictures a ModelTime of 1,
 * which the waiting times are built around.
 */
#include <cmath>
#include <numbers>

#include "battle/display/PlayerUI.h"
#include "battle/grid/MapData.h"
#include "skills/SkillArena.h"
#include "skills/animation/EffectAnimation.h"
#include "skills/visuals/CasterGraphics.h"
#include "skills/visuals/FieldGraphics.h"

namespace idle {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Visuals : public SkillArena {
 protected:
  Visuals() {
    UseRows<SkillModelConfigCategory>(
        {{.Id = 1, .ModelName = "Slash", .ModelTime = 1, .ScaleType = 1},
         {.Id = 2, .ModelName = "Thrust", .ModelTime = 1, .ScaleType = 1},
         {.Id = 3, .ModelName = "FrostRay", .ModelTime = 1, .ScaleType = 2}});
    hero.SetEnemy(&enemy);
  }

  // Searches the tree afresh at each call, so the result reflects the moment of the call; ask
  // again after Advance.
  static std::vector<EffectProcessor*> Effects() {
    return Game().EffectRoot->FindAll<EffectProcessor>();
  }

  Fighter& hero = Ally({3, 3});
  Fighter& enemy = Foe({5, 3});
};

TEST_F(Visuals, EachSideFollowsItsOwnDisplayOption) {
  Player().ShowPlayerEffect = false;
  enemy.SetEnemy(&hero);
  hero.Equip(Panel(AttackRow())).Do();
  EXPECT_THAT(Effects(), IsEmpty());
  enemy.Equip(Panel(AttackRow())).Do();
  EXPECT_THAT(Effects(), SizeIs(1));
  Player().ShowMonsterSkill = false;
  enemy.Equip(Panel(AttackRow())).Do();
  // The one picture left is that of the enemy's earlier blow, since no time has passed; the new
  // blow adds none.
  EXPECT_THAT(Effects(), SizeIs(1));
}

TEST_F(Visuals, AShotFliesOnToItsTargetAfterTheCasterIsGone) {
  SkillGraphic_Single shot(hero, Panel(AttackRow()));
  shot.PlayAnimation({});
  shot.PlayAnimation({enemy.Cell});
  Units().RemoveDeadPlayers(hero);
  Advance(0.95);
  // Neither this call, made once the caster is removed, nor the one without cells may draw, so
  // exactly one shot is expected below. At 0.95 s it is almost at the target, and at 1.15 s it is
  // gone.
  shot.PlayAnimation({enemy.Cell});

  ASSERT_THAT(Effects(), SizeIs(1));
  EXPECT_EQ(Effects()[0]->img_Effect.GetSprite(), "UI/Effect/Slash");
  EXPECT_NEAR(Effects()[0]->GetPlacement().position.x, MapData::GetWorldPosition(enemy.Cell).x, 1);
  Advance(0.2);
  EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(Visuals, ShapesThatReadTheirCellsDrawNothingWithoutThem) {
  const SkillPanelPtr panel = Panel(AttackRow());
  const Vector2 home = hero.Transform->GetPlacement().position;
  SkillGraphic_Arc(hero, panel).PlayAnimation({});
  SkillGraphic_FrontRow(hero, panel).PlayAnimation({});
  SkillGraphic_FrontRow1(hero, panel).PlayAnimation({});
  SkillGraphic_Normal(hero, panel).PlayAnimation({});
  Advance(0.1);
  EXPECT_THAT(Effects(), IsEmpty());
  // A caster that starts a lunge without a target would be off its place after 0.1 s.
  EXPECT_EQ(hero.Transform->GetPlacement().position, home);
}

TEST_F(Visuals, BeamsAndSweepsPointAtTheEnemyInEveryDirection) {
  const struct {
    const char* model;
    const char* area;
    // The direction in degrees in which the unrotated picture points; 180 means it is drawn
    // pointing left.
    double drawnFacing;
  } shapes[] = {{"Thrust", "FrontRow", 0}, {"FrostRay", "FrontRow", 180}, {"Sweep", "Arc", 0}};
  for (const auto& shape : shapes) {
    SkillConfig row = AttackRow();
    row.CastType = 2;
    row.ModelName = shape.model;
    row.Area = shape.area;
    SkillState& skill = hero.Equip(Panel(row));
    for (const Cell way : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      SCOPED_TRACE(shape.model + testing::PrintToString(way));
      enemy.SetPosition(hero.Cell + way, true);
      skill.Do();
      Advance(0.5);
      const Placement picture = Effects().at(0)->img_Effect.GetPlacement();
      const double facing = (picture.rotation + shape.drawnFacing) * std::numbers::pi / 180;
      // The dot product of two unit vectors is 1 only when they agree. For FrostRay and way {-1,
      // 0}, a rotation of 0 gives a facing of 180 degrees, and cos(180°) * -1 = 1.
      EXPECT_NEAR(std::cos(facing) * way.x + std::sin(facing) * way.y, 1, 1e-9);
      EXPECT_GE(picture.position.x * way.x + picture.position.y * way.y, 0);
      EXPECT_GT(picture.size.x, 2 * MapData::CellSize.x);
      // With the 0.5 s above this outlasts the picture, so at(0) finds the new one on the next
      // pass.
      Advance(1);
    }
  }
}

TEST_F(Visuals, AnAnimationHidesAfterItsLastFrameUnlessItLoops) {
  const Node& once = EffectLoader::CreateEffect(*Game().EffectRoot, "Slash", false, 0, 0);
  const Node& looping = EffectLoader::CreateEffect(*Game().EffectRoot, "Slash", true, 0, 0.1);
  Advance(0.7);
  EXPECT_TRUE(once.IsActive());
  Advance(0.5);
  // Hiding must leave the node in place, as it is still read through the reference.
  EXPECT_FALSE(once.IsActive());
  EXPECT_TRUE(looping.IsActive());
}

TEST_F(Visuals, AShieldFollowsItsCasterForTheSkillsDuration) {
  SkillConfig row = RowOf(SkillType::Shield);
  row.Duration = 3;
  hero.Equip(Panel(row)).Do();
  Advance(2.9);
  EXPECT_THAT(hero.Transform->FindAll<EffectShield>(), SizeIs(1));
  Advance(0.2);
  EXPECT_THAT(hero.Transform->FindAll<EffectShield>(), IsEmpty());
}

TEST_F(Visuals, ALungeComesBackUnlessTheCasterWalksOff) {
  SkillConfig row = AttackRow();
  row.Type = 0;
  SkillState& blow = hero.Equip(Panel(row));
  // A reference that follows the caster as it moves, while home below is a copy of the starting
  // point.
  const Vector2& position = hero.Transform->GetPlacement().position;
  const Vector2 home = position;

  blow.Do();
  Advance(0.21);
  EXPECT_NEAR(position.x - home.x, 0.4 * MapData::CellSize.x, 1);
  Advance(0.3);
  EXPECT_EQ(position, home);

  blow.Do();
  // The move begins while the second lunge is under way. The lunge's way back must not pull the
  // caster to its old cell, so it has to end at {3, 4}.
  hero.MoveSpeed = 0.2F;
  hero.Move({3, 4});
  Advance(1);
  EXPECT_EQ(position, MapData::GetWorldPosition({3, 4}));
}

}  // namespace
}  // namespace idle
