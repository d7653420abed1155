/*
 * Draws the visuals that belong to the caster itself: a short lunge of its model, and a shield
 * effect attached to it that is removed after the skill's duration.
 */
#include "skills/visuals/CasterGraphics.h"

#include "battle/display/PlayerUI.h"
#include "battle/grid/MapData.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"
#include "engine/Tween.h"
#include "skills/SkillPanel.h"
#include "skills/animation/EffectAnimation.h"

namespace idle {
namespace {

constexpr double kLungeSeconds = 0.2;
constexpr double kLungeShare = 0.2;  // of the way to the target

// The coroutine outlives the call that starts it, so it takes its arguments by value. From x 0
// toward x 100 the model goes to 20 and back, 0.4 seconds in all.
Routine Lunge(Ref<Node> model, Vector2 home, Vector2 target) {
  co_await MoveTo(model, home + (target - home) * kLungeShare, kLungeSeconds);
  co_await MoveTo(model, home, kLungeSeconds);
}

}  // namespace

void SkillGraphic_Normal::Draw(const std::vector<Cell>& cells) const {
  PlayerUI& model = *SelfPlayer->Transform;
  // Reading the first cell is valid because PlayAnimation never calls Draw with an empty list.
  model.PlayMotion(Lunge(&model, MapData::GetWorldPosition(SelfPlayer->Cell),
                         MapData::GetWorldPosition(cells.front())));
}

void SkillGraphic_Shield::Draw(const std::vector<Cell>& /*cells*/) const {
  EffectLoader::CreateEffectShield(SelfPlayer->Transform->tran_Shield,
                                   SkillPanel->Config().ModelName)
      .DestroyAfter(SkillPanel->Duration);
}

}  // namespace idle
