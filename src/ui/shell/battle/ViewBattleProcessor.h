#pragma once

#include "battle/BattleField.h"
#include "engine/Widgets.h"
#include "ui/shell/battle/BattleLog.h"
#include "ui/shell/battle/Com_MapName.h"
#include "ui/shell/battle/TaskNav.h"
#include "ui/shell/frame/AViewPage.h"

namespace idle {

struct ChangeFloorEvent;
struct TaskChangeEvent;

// The tower with its floor, guide task and log. It stays on show under every other page, so that
// the climb goes on.
class ViewBattleProcessor : public AViewPage {
 public:
  ViewBattleProcessor(Node* parent, std::string name);

  void OnBattleStart() override;

  // Marks a map on the world map and scrolls to it. The map may be without labels.
  void OnShowMapIcon(int mapId);

  BattleField Field{this, "Field"};
  Rows<Com_MapName> sr_WorldMap{this, "sr_WorldMap"};

 private:
  bool CheckPageType(ViewPageType) const override { return true; }

  void OnChangeFloorEvent(const ChangeFloorEvent&) { ShowName(); }
  void OnTaskChangeEvent(const TaskChangeEvent&) { PlayerGuide.Init(); }
  void ShowName();

  BattleLog sr_BattleMsg{this, "sr_BattleMsg"};
  Button btn_BossInfo{this, "btn_BossInfo"};
  Text txt_MapName{this, "txt_MapName"};
  TaskNav PlayerGuide{this, "PlayerGuide"};
};

}  // namespace idle
