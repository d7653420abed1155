#pragma once

#include "battle/display/ProgressBars.h"
#include "items/ItemFwd.h"
#include "ui/features/pets/PetPortrait.h"
#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

// Feeds a pet up to the level that its quality allows, and raises its layer.
class Dialog_Pet_Forge : public Dialog {
 public:
  Dialog_Pet_Forge(Node* parent, std::string name);

  void Open(PetPtr pet);

 private:
  void Show();
  void ShowBonus();
  void ShowLayer();
  void OfferFeeding(bool offered);

  void OnClick_Ok();
  // Each meal fills what is missing of one level, as far as the food goes.
  void Feed(int mostMeals);
  void OnClick_Ok_Layer();
  void OnClick_Close() override;

  PetPortrait Img_Pet{this, "Img_Pet"};
  Text Txt_Name{this, "Txt_Name"};
  AttrRows AttrList{this, "AttrList"};
  HP_Progress ExpProgress{this, "ExpProgress"};
  Text Txt_Level{this, "Txt_Level"};
  Text Txt_Cost{this, "Txt_Cost"};
  Text Txt_Layer{this, "Txt_Layer"};
  Text Txt_Name_Layer{this, "Txt_Name_Layer"};
  Text Txt_Cost_Layer{this, "Txt_Cost_Layer"};
  Button Btn_OK{this, "Btn_OK"};
  Button Btn_OK_Batch{this, "Btn_OK_Batch"};
  Button Btn_OK_Layer{this, "Btn_OK_Layer"};
  PetPtr SelectPet;
};

}  // namespace idle
