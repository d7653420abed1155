#pragma once

#include "engine/Widgets.h"
#include "ui/shell/frame/AViewPage.h"

namespace idle {

// Three floors of the tower around the player's own. No button of the bottom bar leads here.
class ViewEndlessTower : public AViewPage {
 public:
  using AViewPage::AViewPage;

  void OnBattleStart() override;

 private:
  bool CheckPageType(ViewPageType page) const override { return page == ViewPageType::View_Tower; }
  void UpdateFloorInfo();

  Text tmp_Floor_2{this, "tmp_Floor_2"};
  Text tmp_Floor_1{this, "tmp_Floor_1"};
  Text tmp_Floor_0{this, "tmp_Floor_0"};
  Text tmp_CurrentFloor{this, "tmp_CurrentFloor"};
  Text tmp_ExpAdd{this, "tmp_ExpAdd"};
  Text tmp_Reward{this, "tmp_Reward", "暂无"};
  Text tmp_Cri{this, "tmp_Cri", "暂无"};
};

}  // namespace idle
