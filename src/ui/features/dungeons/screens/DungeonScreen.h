#pragma once

#include <cstdint>
#include <string>

#include "battle/BattleField.h"
#include "core/IBattleLife.h"
#include "engine/Widgets.h"
#include "ui/shell/battle/BattleLog.h"

namespace idle {

class BattleParams;
struct BattleLoseEvent;
struct BattleMsgEvent;
struct ModeInfo;

// The screen on which a dungeon mode is fought: its field, its log and the way back to the tower.
// It covers the page and the bottom bar, and leaves the top bar free (see Node::SetCovering).
//
// A mode's own screen answers the mode's start event with Load, and hangs its progress lines under
// Status and its extra buttons under Actions. All share one view.
class DungeonScreen : public Component, public IBattleLife {
 public:
  DungeonScreen(Node* parent, std::string name, RuleType mode);

  int Order() const override { return WiringOrder::kDungeonScreen; }
  void OnBattleStart() final;

  // Clears the battle, hides the screen and has the tower loaded again.
  void Exit();

 protected:
  // The place to listen to the mode's start and progress events.
  virtual void Subscribe() = 0;
  virtual std::string ExitQuestion() const;

  // Shows the screen. A moment later the battle takes the place of the one that is running.
  void Load(const BattleParams& params);
  void Load(RuleType rule, const BattleParams& params);
  // Marks a new run, so that the end of an earlier one cannot close it. Pass it as "MapTime".
  std::int64_t StampRun();
  // Brings the mode list back after a start that came to nothing.
  void BackToModeList() const;
  // Shows the screen without a battle, and says why.
  void Refuse(std::string reason);

  // Fills the bar under the title.
  void ShowProgress(double done, double total);

  Text Txt_Name{this, "Txt_Name"};
  Node Status{this, "Status"};
  Node Actions{this, "Actions"};

 private:
  void OnBattleMsgEvent(const BattleMsgEvent& event);
  void OnBattleLoseEvent(const BattleLoseEvent& event);
  void OnClick_Exit();

  const ModeInfo& mode_;
  Image Emblem{this, "Emblem"};
  Text Txt_Title{this, "Txt_Title"};
  Slider Progress{this, "Progress"};
  BattleField Field{this, "Field"};
  BattleLog sr_BattleMsg{this, "sr_BattleMsg"};
  Button btn_Exit{this, "btn_Exit"};
  std::int64_t MapTime;
  bool asking_ = false;
};

}  // namespace idle
