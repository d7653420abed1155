#pragma once

#include "items/ItemFwd.h"
#include "ui/features/pets/PetPortrait.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

struct MapConfig;
struct PetStartTravelEvent;

// Where a pet is and for how long, or that it is idle.
std::string JourneyText(const Pet& pet);

// A map that a pet can be sent to.
class Item_Travel : public Node {
 public:
  Item_Travel(Node* parent, std::string name);

  void Init(const MapConfig& mapConfig);

 private:
  void OnClick_NavigateMap() const;

  Text Txt_MapName{this, "Txt_MapName"};
  Button btn_Start{this, "btn_Start"};
  int MapId = 0;
};

// Sends a pet to hunt on a map, and calls it home with what it has found. Each point of its quality
// opens one page of the maps that the player has reached.
class Dialog_Pet_Travel : public Dialog {
 public:
  Dialog_Pet_Travel(Node* parent, std::string name);

  void Open(PetPtr pet);
  void ChangeLevel(int layer);

 private:
  void Awake() override;
  int MaxLayer() const;
  void Show();
  void ShowTravelInfo();

  void StartTravel(const PetStartTravelEvent& event);
  void OnStopTravel();
  void OnClick_Close() override;

  PetPortrait Img_Pet{this, "Img_Pet"};
  Text Txt_Info{this, "Txt_Info"};
  Button Btn_StopTravel{this, "Btn_StopTravel"};
  Tabs tgLevelList{this, "tgLevelList"};
  Rows<Item_Travel> items{this, "items"};
  Toggle toggle_Hide{this, "toggle_Hide"};
  int SelectLayer = -1;
  PetPtr SelectPet;
};

}  // namespace idle
