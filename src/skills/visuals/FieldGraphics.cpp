/*
 * Puts a skill's model on the map and shapes it in time: shots move it, beams and sweeps stretch
 * it, patches hold it in place. The Draw methods work through the helpers of FieldGraphic, which
 * all create the effect in Place, with the model name and time of the skill. Each effect is given
 * its own end, after a number of seconds or after a motion, so a Draw returns without waiting for
 * it.
 */
#include "skills/visuals/FieldGraphics.h"

#include <cmath>
#include <utility>

#include "battle/grid/MapData.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"
#include "engine/Tween.h"
#include "game/GameProcessor.h"
#include "skills/SkillPanel.h"
#include "skills/animation/EffectAnimation.h"

namespace idle {
namespace {

constexpr double kDefaultModelTime = 0.75;
constexpr double kQuarterTurn = 90;
constexpr double kThreeQuarterTurn = 270;
constexpr double kArcScale = 1.2;
constexpr Vector2 kPatchScale{2, 2};

double ModelTimeOf(const SkillPanel& skill) {
  // A model without a row in the table plays for 0.75 seconds.
  const SkillModelConfig* model = SkillGraphic::FindModel(skill);
  return model ? model->ModelTime : kDefaultModelTime;
}

Vector2 PositionOf(Cell cell) { return MapData::GetWorldPosition(cell); }

Vector2 CellsBetween(Cell from, Cell to) {
  return {static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y)};
}

// A mirrored effect starts out mirrored, so that it does not flip over on its way.
Routine StretchTo(EffectProcessor& effect, Vector2 goal, double seconds) {
  // Only the sign is taken from the goal: with an initial scale of 1, a goal of {-3, 1} starts at
  // {-1, 1}.
  const double initial = effect.Model.initialScale;
  const Vector2 start{std::copysign(initial, goal.x), std::copysign(initial, goal.y)};
  // The tween runs on after this function returns, so start and goal are captured by copy; only
  // the effect, which the tween is bound to, is held by reference.
  return Tween(&effect, seconds, Ease::OutQuad, [&effect, start, goal](Node&, double progress) {
    effect.SetStretch(start + (goal - start) * progress);
  });
}

void Grow(EffectProcessor& effect, Vector2 goal, double seconds) {
  effect.DestroyAfter(StretchTo(effect, goal, seconds));
}

// By-value parameters live in the coroutine's frame, which keeps both routines alive until the
// second has finished.
Routine InTurn(Routine first, Routine second) {
  co_await first;
  co_await second;
}

}  // namespace

// ModelTime is read through the base's SkillPanel, because the parameter has already been moved
// from at that point.
FieldGraphic::FieldGraphic(APlayer& player, SkillPanelPtr skill)
    : SkillGraphic(player, std::move(skill)), ModelTime(ModelTimeOf(*SkillPanel)) {}

// Sets no end for the effect; the caller has to do so, as Shoot and Grow do.
EffectProcessor& FieldGraphic::PlayOnce(Cell cell, double rotation) const {
  return Place(cell, false, rotation);
}

EffectProcessor& FieldGraphic::Hold(Cell cell, double seconds) const {
  EffectProcessor& effect = Place(cell, true, 0);
  effect.DestroyAfter(seconds);
  return effect;
}

void FieldGraphic::Shoot(Cell from, Cell to) const {
  EffectProcessor& effect = PlayOnce(from);
  effect.DestroyAfter(MoveTo(&effect, PositionOf(to), ModelTime));
}

EffectProcessor& FieldGraphic::Place(Cell cell, bool loop, double rotation) const {
  EffectProcessor& effect = EffectLoader::CreateEffect(
      *Game().EffectRoot, SkillPanel->Config().ModelName, loop, rotation, ModelTime);
  effect.SetPosition(PositionOf(cell));
  return effect;
}

void SkillGraphic_Single::Draw(const std::vector<Cell>& cells) const {
  for (const Cell& cell : cells) Shoot(SelfPlayer->Cell, cell);
}

void SkillGraphic_Single_Sequence::Draw(const std::vector<Cell>& cells) const {
  Cell from = SelfPlayer->Cell;
  // The exchange hands over the old start and stores this cell as the next one: a caster at A with
  // cells B and C shoots A to B, then B to C.
  for (const Cell& cell : cells) Shoot(std::exchange(from, cell), cell);
}

void SkillGraphic_Arc::Draw(const std::vector<Cell>& cells) const {
  const Vector2 toward = CellsBetween(SelfPlayer->Cell, cells.at(cells.size() / 2));
  const bool upright = toward.x == 0;
  // The axis across the sweep gets 1 to keep its width. Two cells along y give {1, 2}, which
  // kArcScale makes {1.2, 2.4}.
  const Vector2 facing = upright ? Vector2{1, toward.y} : Vector2{toward.x, 1};
  Grow(PlayOnce(SelfPlayer->Cell, upright ? kQuarterTurn : 0), facing * kArcScale, ModelTime);
}

void SkillGraphic_FrontRow::Draw(const std::vector<Cell>& cells) const {
  // The span counts the steps between the ends: from x 2 to x 5 it is 3, for a stretch of {3, 1}.
  // A line along y is turned by 90 degrees instead.
  const Vector2 span = CellsBetween(cells.front(), cells.back());
  const bool upright = span.x == 0;
  Grow(PlayOnce(cells.front(), upright ? kQuarterTurn : 0),
       upright ? Vector2{1, span.y} : Vector2{span.x, 1}, ModelTime);
}

void SkillGraphic_FrontRow1::Draw(const std::vector<Cell>& cells) const {
  const Vector2 toward = CellsBetween(SelfPlayer->Cell, cells.front());
  const bool upright = toward.x == 0 && toward.y != 0;
  const bool leftward = toward.y == 0 && toward.x < 0;
  const double uprightTurn = toward.y > 0 ? kThreeQuarterTurn : kQuarterTurn;
  // A negative x mirrors the model so that it points right: {2, 0} is not turned and gets {-1, 1},
  // while {0, 3} is turned by 270 degrees and stays unmirrored.
  Grow(PlayOnce(SelfPlayer->Cell, upright ? uprightTurn : 0), {upright || leftward ? 1.0 : -1.0, 1},
       ModelTime);
}

void SkillGraphic_Square::Draw(const std::vector<Cell>& /*cells*/) const {
  const APlayer* enemy = SelfPlayer->Enemy();
  if (!enemy) return;

  const Vector2 area{static_cast<double>(SkillPanel->Column), static_cast<double>(SkillPanel->Row)};
  EffectProcessor& effect = PlayOnce(SelfPlayer->Cell);
  // Flight and spread share the model time, so 0.75 seconds gives 0.375 to each. The goal is the
  // enemy's cell at the moment of the cast; the shot does not follow it.
  effect.DestroyAfter(InTurn(MoveTo(&effect, PositionOf(enemy->Cell), ModelTime / 2),
                             StretchTo(effect, area, ModelTime / 2)));
}

void SkillGraphic_Chediding::Draw(const std::vector<Cell>& cells) const {
  for (const Cell& cell : cells) Hold(cell, ModelTime);
}

void SkillGraphic_Jian23::Draw(const std::vector<Cell>& cells) const {
  for (const Cell& cell : cells) Hold({cell.x, cell.y + 1}, ModelTime);
}

void SkillGraphic_Persistent::Draw(const std::vector<Cell>& cells) const {
  for (const Cell& cell : cells) Hold(cell, SkillPanel->Duration);
}

void SkillGraphic_Persistent_Square::Draw(const std::vector<Cell>& /*cells*/) const {
  if (const APlayer* enemy = SelfPlayer->Enemy()) {
    Hold(enemy->Cell, SkillPanel->Duration).SetStretch(kPatchScale);
  }
}

}  // namespace idle
