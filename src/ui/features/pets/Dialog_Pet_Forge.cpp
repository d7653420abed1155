#include "ui/features/pets/Dialog_Pet_Forge.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/tables/goods/ItemTables.h"
#include "config/tables/goods/PetTables.h"
#include "core/events/FeatureEvents.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"
#include "profile/bag/Materials.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kLevelsPerQuality = 30;
constexpr int kLevelsPerLayer = 20;
constexpr int kMealsInBatch = 50;

int MaxLevel(const Pet& pet) { return pet.GetQuality() * kLevelsPerQuality; }

bool IsGrown(const Pet& pet) { return pet.PetLevel.Data >= MaxLevel(pet); }

std::int64_t MaxLayer(const Pet& pet) { return pet.PetLevel.Data / kLevelsPerLayer + 1; }

std::int64_t FoodHeld() { return Player().GetMaterialCount(ItemHelper::SpecialId_Pet_Exp); }

double ToHundredths(double value) { return std::round(value * 100) / 100; }

}  // namespace

Dialog_Pet_Forge::Dialog_Pet_Forge(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/pets/Dialog_Pet_Forge") {
  Btn_OK.OnClick.Add([this] { OnClick_Ok(); });
  Btn_OK_Batch.OnClick.Add([this] { Feed(kMealsInBatch); });
  Btn_OK_Layer.OnClick.Add([this] { OnClick_Ok_Layer(); });
}

void Dialog_Pet_Forge::Open(PetPtr pet) {
  SelectPet = std::move(pet);
  SetActive(true);
  Show();
  OfferFeeding(FoodHeld() > 0 && !IsGrown(*SelectPet));
}

void Dialog_Pet_Forge::Show() {
  const Pet& pet = *SelectPet;
  Img_Pet.Show(pet);
  Txt_Name.SetText(pet.Name);
  Txt_Level.SetText(
      fmt::format("当前等级：{}级（最高等级{}级）", pet.PetLevel.Data, MaxLevel(pet)));
  Txt_Cost.SetText(fmt::format("拥有口粮：{}", FoodHeld()));
  ExpProgress.SetProgress(static_cast<double>(pet.LevelExp.Data),
                          static_cast<double>(PetConfigCategory::GetPetFee(pet.PetLevel.Data)));
  ShowBonus();
  ShowLayer();
}

void Dialog_Pet_Forge::ShowBonus() {
  Pet older = *SelectPet;
  if (!IsGrown(older)) ++older.PetLevel.Data;
  const auto now = SelectPet->GetBaseAttr();
  const auto next = older.GetBaseAttr();
  AttrList.Resize(now.size());
  for (std::size_t row = 0; const auto& [attrId, value] : now) {
    AttrList[row++].SetContent(attrId, ToHundredths(value), ToHundredths(next.at(attrId) - value));
  }
}

void Dialog_Pet_Forge::ShowLayer() {
  const Pet& pet = *SelectPet;
  const auto layer = pet.PetLayer.Data;
  Txt_Layer.SetText(fmt::format("当前等阶：{}阶（最高等阶{}阶）", layer, MaxLayer(pet)));
  const auto material = PetLayerMaterial(pet);
  if (!material) {
    Txt_Name_Layer.SetText("资质达到5条的宠物才能进阶");
    Txt_Cost_Layer.SetText("");
    return Btn_OK_Layer.SetActive(false);
  }
  const auto owned = Player().GetMaterialCount(*material);
  const auto fee = PetConfigCategory::GetPetLayerFee(layer);
  Txt_Name_Layer.SetText(ItemConfigCategory::Instance().Get(*material).Name);
  Txt_Cost_Layer.SetText(PriceText(fmt::format("{}/{}", owned, fee), owned >= fee));
  Btn_OK_Layer.SetActive(layer < MaxLayer(pet) && owned >= fee);
}

void Dialog_Pet_Forge::OfferFeeding(bool offered) {
  Btn_OK.SetActive(offered);
  Btn_OK_Batch.SetActive(offered);
}

void Dialog_Pet_Forge::OnClick_Ok() {
  if (!IsGrown(*SelectPet) && FoodHeld() > 0) return Feed(1);
  Refuse(IsGrown(*SelectPet) ? "不能超过最大等级" : "口粮不足");
  OfferFeeding(false);
}

void Dialog_Pet_Forge::Feed(int mostMeals) {
  // The meals go to a copy first, so that they are paid for in one go.
  Pet fed = *SelectPet;
  const auto food = FoodHeld();
  std::int64_t eaten = 0;
  for (int meal = 0; meal < mostMeals && !IsGrown(fed) && eaten < food; ++meal) {
    // A journey can leave a pet with more experience than its level needs.
    const auto missing = PetConfigCategory::GetPetFee(fed.PetLevel.Data) - fed.LevelExp.Data;
    const auto portion = std::clamp<std::int64_t>(missing, 0, food - eaten);
    fed.AddExp(portion);
    eaten += portion;
  }
  Upgrade(
      Cost().Material(ItemHelper::SpecialId_Pet_Exp, eaten), {},
      [&] {
        SelectPet->PetLevel = fed.PetLevel;
        SelectPet->LevelExp = fed.LevelExp;
      },
      Reach::Player);
  Show();
}

void Dialog_Pet_Forge::OnClick_Ok_Layer() {
  Pet& pet = *SelectPet;
  const auto material = PetLayerMaterial(pet);
  if (!material) return;
  if (pet.PetLayer.Data >= MaxLayer(pet)) {
    Refuse("已经满阶");
  } else {
    Upgrade(
        Cost().Material(*material, PetConfigCategory::GetPetLayerFee(pet.PetLayer.Data)),
        "材料不足", [&pet] { ++pet.PetLayer.Data; }, Reach::Player);
  }
  Show();
}

void Dialog_Pet_Forge::OnClick_Close() {
  SelectPet = nullptr;
  SetActive(false);
  GlobalBus().Raise(PetShowEvent{});
}

}  // namespace idle
