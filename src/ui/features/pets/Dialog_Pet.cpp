#include "ui/features/pets/Dialog_Pet.h"

#include <fmt/format.h>

#include "config/ConfigHelper.h"
#include "core/events/BagEvents.h"
#include "core/events/FeatureEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "game/GameProcessor.h"
#include "items/Pet.h"
#include "profile/bag/Wearing.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Slots.h"

namespace idle {

Item_Pet::Item_Pet(Node* parent, std::string name) : Node(parent, std::move(name)) {
  Btn_Image.OnClick.Add([this] { ShowDetail(); });
  Btn_Down.OnClick.Add([this] { OnDown(); });
  Btn_Up_Level.OnClick.Add([this] { GlobalBus().Raise(PetForgeEvent{.Item = this}); });
  Btn_Travel.OnClick.Add([this] { GlobalBus().Raise(PetOpenTravelEvent{.Pet = pet}); });
}

void Item_Pet::Init(PetPtr shownPet) {
  pet = std::move(shownPet);
  image_Background.Show(*pet);
  Txt_Name.SetText(pet->Name);
  Txt_Level.SetText(fmt::format("{}级", pet->PetLevel.Data));
  Txt_Layer.SetText(fmt::format("{}阶", pet->PetLayer.Data));
  for (Text* text : {&Txt_Level, &Txt_Layer}) text->SetColor(QualityConfigHelper::GetColor(pet));
  Txt_Journey.SetText(JourneyText(*pet));
}

void Item_Pet::ShowDetail() const {
  GlobalBus().Raise(ShowPetDetailEvent{.boxItem = EntryOutsideBag(pet)});
}

void Item_Pet::OnDown() {
  if (pet->RunMapId > 0) return Refuse("巡游中不可以下阵");
  GlobalBus().Raise(PetBattleDownEvent{.Item = this});
}

Dialog_Pet::Dialog_Pet(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/pets/Dialog_Pet") {}

void Dialog_Pet::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_Pet::OnShow);
  GlobalBus().AddListener(this, &Dialog_Pet::PetBattleDown);
  GlobalBus().AddListener(this, &Dialog_Pet::OpenPetForge);
  GlobalBus().AddListener(this, &Dialog_Pet::OpenTravel);
}

void Dialog_Pet::OnShow(const PetShowEvent&) {
  SetActive(true);
  Show();
}

void Dialog_Pet::Show() {
  const auto& pets = Player().PetList;
  PetItems.Resize(pets.size());
  for (std::size_t i = 0; i < pets.size(); ++i) PetItems[i].Init(pets[i]);
  Txt_Count.SetText(fmt::format("已上阵：{}/{}", pets.size(), ConfigHelper::PetMax));
}

void Dialog_Pet::PetBattleDown(const PetBattleDownEvent& event) {
  if (Wearing::RecallPet(Player(), event.Item->pet).Reason == Refusal::BagFull) {
    Refuse(fmt::format("请保留{}个对应的包裹格子", Wearing::kSpareCellsToRecallPet));
  }
  Show();
}

void Dialog_Pet::OpenPetForge(const PetForgeEvent& event) { DialogPetForge.Open(event.Item->pet); }

void Dialog_Pet::OpenTravel(const PetOpenTravelEvent& event) { DialogPetTravel.Open(event.Pet); }

}  // namespace idle
