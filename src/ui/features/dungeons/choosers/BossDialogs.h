#pragma once

#include "ui/features/dungeons/choosers/Chooser.h"

namespace idle {

// The chooser of the equipment copy: the maps reached so far, a layer at a time. Copy tickets are
// granted while it is open, including those of the time it was closed.
class Dialog_BossInfo : public Chooser {
 public:
  Dialog_BossInfo(Node* parent, std::string name);

  void OnBattleStart() override;
  void ChangeLevel(int layer);

 private:
  void OnEnable() override;
  void Update() override { RefeshTime(); }

  void ShowLayers();
  void Show();
  void RefeshTime();
  static void OnClick_NavigateMap(int mapId);

  Text txt_boss_count{this, "txt_boss_count"};
  Text txt_boss_time{this, "txt_boss_time"};
  Tabs tgLevelList{this, "tgLevelList"};
  ChoiceList items{this, "items"};
  Toggle toggle_Rate{this, "toggle_Rate"};
  Toggle toggle_Auto{this, "toggle_Auto"};
  Toggle toggle_Hide{this, "toggle_Hide"};
  Toggle toggle_Spe{this, "toggle_Spe"};
  int SelectLayer = -1;
};

// The chooser of the boss family: one row for each layer of maps reached.
class Dialog_BossFamily : public Chooser {
 public:
  Dialog_BossFamily(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnEnable() override;
  void Update() override;

  void ShowLayers();
  void OnClick_Start(int level) const;

  Text Txt_Count{this, "Txt_Count"};
  ChoiceList items{this, "items"};
  Toggle toggle_Rate{this, "toggle_Rate"};
  Toggle toggle_Auto{this, "toggle_Auto"};
  int Rate = 1;
};

}  // namespace idle
