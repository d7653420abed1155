#pragma once

#include "ui/features/dungeons/screens/DungeonScreen.h"

// The screens of the modes that are fought on the maps of the map table.
namespace idle {

struct AnDianStartEvent;
struct AutoStartBossFamily;
struct AutoStartCopyEvent;
struct BossFamilyStartEvent;
struct ShowAnDianInfoEvent;
struct ShowBossFamilyInfoEvent;
struct ShowCopyInfoEvent;
struct StartCopyEvent;

// The equipment copy. It takes the copy tickets of every run, restarts included.
class MapEquipCopy : public DungeonScreen {
 public:
  MapEquipCopy(Node* parent, std::string name);

 private:
  void Subscribe() override;
  void OnStartCopy(const StartCopyEvent& event);
  void OnAutoStartCopyEvent(const AutoStartCopyEvent& event);
  void OnShowCopyInfoEvent(const ShowCopyInfoEvent& event);
  void OnClick_Stop();
  void StartCopy(int rate);
  // Names the map, and pays for the run.
  void ShowMapInfo(int rate);

  Text TxtMc1{&Status, "TxtMc1"};
  Text TxtMc2{&Status, "TxtMc2"};
  Text TxtMc3{&Status, "TxtMc3"};
  Text TxtMc4{&Status, "TxtMc4"};
  Text TxtMc5{&Status, "TxtMc5"};
  Button btn_Stop{&Actions, "btn_Stop"};
  int CopyMapId = 0;
  int monsters_ = 0;
};

// The boss family. The mode list pays for a first run, this screen for the restarts.
class MapBossFamily : public DungeonScreen {
 public:
  MapBossFamily(Node* parent, std::string name);

 private:
  void Subscribe() override;
  void OnBossFamilyStart(const BossFamilyStartEvent& event);
  void OnAutoStart(const AutoStartBossFamily& event);
  void ShowBossFamilyInfo(const ShowBossFamilyInfoEvent& event);
  void OnClick_Stop();
  void StartCopy();

  Text Txt_Count{&Status, "Txt_Count"};
  Button btn_Stop{&Actions, "btn_Stop"};
  int MapLevel = 0;
  int MapRate = 0;
  int bosses_ = 0;
};

// The dark hall, which never ends by itself. Its levels are the player's ten furthest maps, and
// the chosen one can be made the map of the offline gains.
class MapAnDian : public DungeonScreen {
 public:
  MapAnDian(Node* parent, std::string name);

 private:
  void Subscribe() override;
  void OnAnDianStart(const AnDianStartEvent& event);
  void OnShowAnDianInfo(const ShowAnDianInfoEvent& event);
  void OnClick_Level();
  void OnClick_Offline();

  int GetLevelMapId(int useMapdId) const;
  void ShowLevel();
  void ShowOfflineMap();

  static constexpr int MaxLevel = 10;

  Text Txt_Count{&Status, "Txt_Count"};
  Button btn_Level{&Actions, "btn_Level"};
  Button btn_Offline{&Actions, "btn_Offline"};
  int Level = 1;
};

}  // namespace idle
