#pragma once

#include "ui/features/pets/Dialog_Pet_Forge.h"
#include "ui/features/pets/Dialog_Pet_Travel.h"

namespace idle {

struct PetBattleDownEvent;
struct PetForgeEvent;
struct PetOpenTravelEvent;
struct PetShowEvent;

// A pet in battle, with the buttons for all that can be done with it.
class Item_Pet : public Node {
 public:
  Item_Pet(Node* parent, std::string name);

  void Init(PetPtr shownPet);

  PetPtr pet;

 private:
  void ShowDetail() const;
  void OnDown();

  PetPortrait image_Background{this, "image_Background"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
  Text Txt_Layer{this, "Txt_Layer"};
  Text Txt_Journey{this, "Txt_Journey"};
  Button Btn_Image{this, "Btn_Image"};
  Button Btn_Down{this, "Btn_Down"};
  Button Btn_Up_Level{this, "Btn_Up_Level"};
  Button Btn_Travel{this, "Btn_Travel"};
};

// The pets in battle. They join it from the bag.
class Dialog_Pet : public Dialog {
 public:
  Dialog_Pet(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnShow(const PetShowEvent& event);
  void Show();

  void PetBattleDown(const PetBattleDownEvent& event);
  void OpenPetForge(const PetForgeEvent& event);
  void OpenTravel(const PetOpenTravelEvent& event);

  Rows<Item_Pet> PetItems{this, "PetItems"};
  Text Txt_Count{this, "Txt_Count"};
  Dialog_Pet_Forge DialogPetForge{this, "DialogPetForge"};
  Dialog_Pet_Travel DialogPetTravel{this, "DialogPetTravel"};
};

}  // namespace idle
