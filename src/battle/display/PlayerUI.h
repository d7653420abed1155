#pragma once

#include <deque>
#include <string>

#include "battle/display/ProgressBars.h"
#include "battle/units/IPlayer.h"
#include "core/events/UnitEvents.h"
#include "engine/Node.h"
#include "engine/Widgets.h"

namespace idle {

struct SetPlayerNameEvent;

// A unit's model on the field, one cell in size. It shows what the unit's bus tells it, and it is
// the unit's clock: actions, cooldowns, effects and regeneration all run from its frames.
class PlayerUI : public Component, public IPlayer {
 public:
  // More would take longer to show than anyone remembers the hit.
  static constexpr std::size_t kMaxQueuedTexts = 30;

  PlayerUI(Node* parent, std::string name);

  void SetParent(APlayer& unit) override;

  void StandAt(Vector2 position);
  // A walk still under way is finished at once.
  void WalkTo(Vector2 position, double seconds);
  // The model has one motion at a time: this one ends the one before.
  void PlayMotion(Routine motion);
  // Has the unit taken off the map after its body has lain for a while.
  void LeaveAfter(double seconds);

  // Tints the portrait. It follows the unit's bus only for whoever subscribes it.
  void OnSetBackgroundColorEvent(const SetBackgroundColorEvent& event);

  // The portrait. Its size exceeds the cell for giants, and its alpha is low during stealth.
  Image image_Background{this, "image_Background"};
  Node tran_Info{this, "tran_Info"};
  Text tmp_Info_Name{&tran_Info, "tmp_Info_Name"};
  Value Camp{&tran_Info, "Camp"};  // a PlayerType, for the colour of the health bar
  HP_Progress hp_Progress{&tran_Info, "hp_Progress"};
  SP_Progress sp_Progress{&tran_Info, "sp_Progress"};
  // Holds the EffectShield of each shield that the unit wears.
  Node tran_Shield{this, "tran_Shield"};
  // Marks the hero's target with scale 1; otherwise its scale is 0.
  Node tran_Attack{this, "tran_Attack"};
  // Holds a Text for each floating text, which rises and grows by its placement.
  Node tran_Barrage{this, "tran_Barrage"};
  // Makes an enemy the hero's target.
  Button Btn_Target{this, "Btn_Target"};

 private:
  void Update() override;
  void RunCooldownsAndEffects(APlayer& unit);
  void ShowNextToast();
  void ShowPortrait(const APlayer& unit);
  void OnPointerClick();
  Routine Leave(double seconds);

  void OnSetNameEvent(const SetPlayerNameEvent& event);
  void OnSetPlayerHPEvent(const SetPlayerHPEvent& event);
  void OnShowMsgEvent(const ShowMsgEvent& event);
  void OnShowAttackIcon(const ShowAttackIcon& event);
  void OnShowHide(const ShowHideEvent& event);

  Ref<APlayer> SelfPlayer;
  float doTime = 0;  // until the next action; the others count up from their last turn
  float effectTime = 0;
  float damageTime = 0;
  float restoreTime = 0;
  bool ShowUI = false;
  std::deque<ShowMsgEvent> msgTaskList;
  RoutineHandle motion_;
  Vector2 destination_;
};

}  // namespace idle
