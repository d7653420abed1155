#pragma once

#include "battle/display/EffectMiner.h"
#include "ui/features/mine/Dialog_Metal.h"
#include "ui/shell/battle/BattleLog.h"

namespace idle {

// The mine: the player's two mining levels and the log of the digs, which fills while it is closed.
class Dialog_Mine : public Dialog {
 public:
  Dialog_Mine(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  static constexpr int kMinerFrames = 4;

  void OnClick_Close() override;
  void OnEnable() override;

  EffectMiner Miner{this, "Miner", "UI/Miner", kMinerFrames};
  Text Txt_Level1{this, "Txt_Level1"};
  Text Txt_LEvel2{this, "Txt_LEvel2"};
  BattleLog sr_BattleMsg{this, "sr_BattleMsg"};
  Button Btn_Info{this, "Btn_Info"};
  Button Btn_Full{this, "Btn_Full"};  // all that lies outside the frame
  Dialog_Metal DialogMetal{this, "Dialog_Metal"};
};

}  // namespace idle
