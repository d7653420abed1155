/*
 * Animates one picture by laying it out anew for each pose of its template. `Update` adds up time
 * in `IsFrameDue`, and when a picture is due, `ShowFrame` stores the pose and `LayOut` combines it
 * with the stretch, the cell size and the rotation. `SetStretch` uses the same layout, so an
 * effect can be resized between frames.
 */
#include "skills/animation/EffectAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "battle/grid/MapData.h"
#include "engine/Engine.h"

namespace idle {
namespace {

constexpr double kShieldSeconds = 1;
constexpr double kHalfTurn = 180;

Vector2 Direction(double degrees) {
  const double radians = degrees * std::numbers::pi / kHalfTurn;
  return {std::cos(radians), std::sin(radians)};
}

Routine Wait(double seconds) { co_await WaitSeconds(seconds); }

Routine RunThenDestroy(Node* node, Routine motion) {
  co_await motion;
  node->Destroy();
}

}  // namespace

EffectAnimation::EffectAnimation(Node* parent, std::string name, const EffectTemplate& model,
                                 std::string path, Vector2 cellSize)
    : Component(parent, std::move(name)),
      Model(model),
      EffectPath(std::move(path)),
      cellSize_(cellSize) {}

void EffectAnimation::SetStretch(Vector2 stretch) {
  stretch_ = stretch;
  LayOut();
}

void EffectAnimation::DestroyAfter(Routine motion) {
  StartRoutine(RunThenDestroy(this, std::move(motion)));
}

void EffectAnimation::DestroyAfter(double seconds) { DestroyAfter(Wait(seconds)); }

// With 0.75 seconds for a pass of 6 frames, a picture is due after more than 0.125 seconds. The
// first picture waits that long too.
bool EffectAnimation::IsFrameDue(double secondsPerPass) {
  currentTime += Engine::Get().DeltaTime();
  if (currentTime <= secondsPerPass / FrameCount()) return false;
  currentTime = 0;
  return true;
}

void EffectAnimation::ShowFrame(int index, double rotation) {
  frame_ = Model.frames[index];
  rotation_ = rotation;
  // The sprite is loaded with the first frame only; later frames change just the pose.
  if (currentIndex++ == 0) img_Effect.SetSprite(EffectPath);
  LayOut();
}

void EffectAnimation::LayOut() {
  // A picture that stands upright takes its length from the field's y axis.
  const bool upright = std::fmod(rotation_, kHalfTurn) != 0;
  // From here on x means the picture's length and y its height. At a rotation of 90, a stretch of
  // {1, 3} becomes {3, 1}, so the picture grows along its own length.
  const Vector2 stretch = upright ? Vector2{stretch_.y, stretch_.x} : stretch_;
  const Vector2 cell = upright ? Vector2{cellSize_.y, cellSize_.x} : cellSize_;
  // A negative length is drawn as half a turn, and the sizes below use its absolute value.
  const double angle = stretch.x < 0 ? rotation_ + kHalfTurn : rotation_;
  const double length = Model.size.x * std::abs(stretch.x) * cell.x;
  const double height = Model.size.y * std::abs(stretch.y) * cell.y;

  img_Effect.SetSize({length + Model.overhang * cell.x, height});
  // The shift uses the length without the overhang. With a length of 3 cells, an overhang of 1 and
  // a pivot of -0.5, the centre moves 1.5 cells, so the picture spans from -0.5 to 3.5.
  img_Effect.SetPosition(Direction(angle) * (-Model.pivot * length) +
                         Vector2{0, frame_.lift * height});
  // The pose's turn is left out of the shift above, so a swing rocks the picture about its centre
  // without moving it.
  img_Effect.SetRotation(angle + frame_.turn);
  img_Effect.SetScale(frame_.scale);
  img_Effect.SetAlpha(frame_.alpha);
}

void EffectProcessor::SetData(bool loop, double newRotation, double animaTime) {
  Loop = loop;
  rotation = std::max(newRotation, 0.0);
  if (animaTime > 0) AnimaTime = animaTime;
}

void EffectProcessor::Update() {
  if (!IsFrameDue(AnimaTime)) return;
  // `currentIndex` keeps counting and is wrapped only here: with 6 frames, the seventh picture is
  // frame 0 again. `ShowFrame` raises it, so the test below already counts this frame.
  ShowFrame(currentIndex % FrameCount(), rotation);
  if (!Loop && currentIndex >= FrameCount()) SetActive(false);
}

void EffectShield::Update() {
  // The index is not wrapped, so the bound must be tested first; once it is reached, the last pose
  // stays.
  if (currentIndex < FrameCount() && IsFrameDue(kShieldSeconds)) ShowFrame(currentIndex, 0);
}

EffectProcessor& EffectLoader::CreateEffect(Node& parent, const std::string& skillName, bool loop,
                                            double rotation, double time) {
  auto& effect = parent.Add<EffectProcessor>(skillName, EffectTemplateFor(skillName),
                                             kEffectFolder + skillName, MapData::CellSize);
  effect.SetData(loop, rotation, time);
  return effect;
}

EffectShield& EffectLoader::CreateEffectShield(Node& parent, const std::string& skillName) {
  return parent.Add<EffectShield>(skillName, ShieldTemplate(), kShieldFolder + skillName,
                                  MapData::CellSize);
}

}  // namespace idle
