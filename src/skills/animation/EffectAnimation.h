#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Widgets.h"
#include "skills/animation/EffectTemplates.h"

namespace idle {

// Where the pictures of the skill models lie, each under its model's name.
inline constexpr const char* kEffectFolder = "UI/Effect/";
inline constexpr const char* kShieldFolder = "UI/Buff斩杀素材/";

// A picture that steps through the frames of a template. It only draws; whoever made it moves it
// and says when it ends.
class EffectAnimation : public Component {
 public:
  EffectAnimation(Node* parent, std::string name, const EffectTemplate& model, std::string path,
                  Vector2 cellSize);

  // The scale along the field's axes; a negative one mirrors.
  void SetStretch(Vector2 stretch);

  // The end of the effect, which comes whatever has become of its caster or the battle.
  void DestroyAfter(Routine motion);
  void DestroyAfter(double seconds);

  const EffectTemplate& Model;
  std::string EffectPath;
  Image img_Effect{this, "img_Effect"};

 protected:
  int FrameCount() const { return static_cast<int>(Model.frames.size()); }
  // Counts this frame's time, and says whether the next picture is due. The excess is dropped.
  bool IsFrameDue(double secondsPerPass);
  void ShowFrame(int index, double rotation);

  int currentIndex = 0;  // frames shown so far

 private:
  void LayOut();

  Vector2 cellSize_;
  Vector2 stretch_{1, 1};
  EffectFrame frame_;
  double rotation_ = 0;
  double currentTime = 0;
};

// A skill's animation: plays once and hides itself, or loops.
class EffectProcessor : public EffectAnimation {
 public:
  using EffectAnimation::EffectAnimation;

  // A rotation or a time of 0 or less is not applied.
  void SetData(bool loop, double rotation, double animaTime);

  bool Loop = true;
  double AnimaTime = 0.75;  // seconds for one pass through the frames

 private:
  void Update() override;

  double rotation = 0;
};

// A shield's animation: runs through its frames in a second and then holds the last.
class EffectShield : public EffectAnimation {
 public:
  using EffectAnimation::EffectAnimation;

  // Takes effect only before the first frame.
  void SetData(std::string effectPath) { EffectPath = std::move(effectPath); }

 private:
  void Update() override;
};

// Makes the animations of the skill models, sized for the cells of the current map.
namespace EffectLoader {

EffectProcessor& CreateEffect(Node& parent, const std::string& skillName, bool loop,
                              double rotation, double time);
EffectShield& CreateEffectShield(Node& parent, const std::string& skillName);

}  // namespace EffectLoader
}  // namespace idle
