// Keeping the best pets in battle, raising them and sending them on journeys.

#include <fmt/format.h>

#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/goods/PetTables.h"
#include "core/TimeHelper.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/BagTaps.h"
#include "playthrough/errands/Shopping.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Materials.h"

namespace idle {
namespace {

// A journey is paid for a day at the most, and the player comes back at about the same hour.
constexpr std::int64_t kJourneySeconds = TimeHelper::kSecondsPerDay / 2;

bool IsPet(const Item& item) { return dynamic_cast<const Pet*>(&item) != nullptr; }

std::string ButtonOf(const PetPtr& pet, std::string_view button) {
  const auto& pets = Player().PetList;
  return fmt::format("PetItems/{}/{}", std::ranges::find(pets, pet) - pets.begin(), button);
}

bool OpenJourneyOf(PlayHour& hour, const PetPtr& pet) {
  return hour.OpenFeature("btn_Pet") && hour.TryTap(ButtonOf(pet, "Btn_Travel"));
}

void CallHome(PlayHour& hour, const PetPtr& pet) {
  if (pet->RunMapId == 0 || !OpenJourneyOf(hour, pet)) return;
  hour.Tap("Btn_StopTravel");
  if (pet->RunMapId == 0) hour.Used("pet journey");
}

// Makes room for a pet of that quality, if it is better than the weakest in battle.
bool MakeRoom(PlayHour& hour, int quality) {
  const auto& pets = Player().PetList;
  if (std::ssize(pets) < ConfigHelper::PetMax) return true;
  const PetPtr weakest = std::ranges::min(pets, {}, &Pet::GetQuality);
  if (weakest->GetQuality() >= quality) return false;
  CallHome(hour, weakest);
  if (hour.OpenFeature("btn_Pet")) hour.Tap(ButtonOf(weakest, "Btn_Down"));
  return std::ssize(pets) < ConfigHelper::PetMax;
}

// A pet that is not needed becomes food; one that was raised first gives back what it ate.
void ChoosePets(PlayHour& hour) {
  const auto isEgg = [](const Item& item) { return item.Type == ItemType::Pet && !IsPet(item); };
  for (const BoxItemPtr& egg : EntriesWhere(isEgg)) {
    if (OpenEntry(hour, egg) && !hour.TryTap("Btn_UseAll")) hour.TryTap("Btn_Use");
  }
  std::vector<BoxItemPtr> entries = EntriesWhere(IsPet);
  std::ranges::stable_sort(entries, std::greater{},
                           [](const BoxItemPtr& entry) { return entry->Item->GetQuality(); });
  for (const BoxItemPtr& entry : entries) {
    const bool isNeeded = MakeRoom(hour, entry->Item->GetQuality());
    if (!OpenEntry(hour, entry)) continue;
    if (isNeeded) {
      hour.Tap("btn_Equip");
      if (!Player().Bag().Contains(entry)) hour.Used("pet");
    } else if (hour.TryTap("btn_Recovery") || hour.TryTap("btn_Restore")) {
      hour.Confirm();
    }
  }
}

Offers PetLevelsAndLayers() {
  constexpr std::int64_t kLevelsPerQuality = 30;
  constexpr int kLevelsPerLayer = 20;
  Offers offers;
  for (const PetPtr& pet : Player().PetList) {
    const auto level = [pet] { return pet->PetLevel.Data; };
    const auto layer = [pet] { return pet->PetLayer.Data; };
    const std::string open = ButtonOf(pet, "Btn_Up_Level");
    if (level() < pet->GetQuality() * kLevelsPerQuality) {
      offers.push_back(
          {"pet level",
           level,
           Cost().Material(ItemHelper::SpecialId_Pet_Exp, PetConfigCategory::GetPetFee(level())),
           {open, "Btn_OK_Batch", "Btn_Close"}});
    }
    const auto material = PetLayerMaterial(*pet);
    if (material && layer() <= level() / kLevelsPerLayer) {
      offers.push_back({"pet layer",
                        layer,
                        Cost().Material(*material, PetConfigCategory::GetPetLayerFee(layer())),
                        {open, "Btn_OK_Layer", "Btn_Close"}});
    }
  }
  return offers;
}

void RaisePets(PlayHour& hour) { Shop(hour, Feature("btn_Pet"), PetLevelsAndLayers); }

// Each goes to the furthest map that it may visit.
void SendPetsOut(PlayHour& hour) {
  for (const PetPtr& pet : Player().PetList) {
    if (TimeHelper::ClientNowSeconds() - pet->RunTime >= kJourneySeconds) CallHome(hour, pet);
    if (pet->RunMapId > 0) continue;
    if (!OpenJourneyOf(hour, pet)) return;
    hour.SetToggle(fmt::format("tgLevelList/{}", hour.RowCount("tgLevelList") - 1), true);
    hour.Tap(fmt::format("items/{}/btn_Start", hour.RowCount("items") - 1));
  }
}

}  // namespace

Errands PetErrands() {
  return {{ChoosePets, {"pet"}},
          {RaisePets, {"pet level", "pet layer"}},
          {SendPetsOut, {"pet journey"}}};
}

}  // namespace idle
