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
#include "playthrough/Session.h"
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

bool OpenJourneyOf(Session& session, const PetPtr& pet) {
  return session.OpenFeature("btn_Pet") && session.TryTap(ButtonOf(pet, "Btn_Travel"));
}

void CallHome(Session& session, const PetPtr& pet) {
  if (pet->RunMapId == 0 || !OpenJourneyOf(session, pet)) return;
  session.Tap("Btn_StopTravel");
  if (pet->RunMapId == 0) session.Used("pet journey");
}

// Makes room for a pet of that quality, if it is better than the weakest in battle.
bool MakeRoom(Session& session, int quality) {
  const auto& pets = Player().PetList;
  if (std::ssize(pets) < ConfigHelper::PetMax) return true;
  const PetPtr weakest = std::ranges::min(pets, {}, &Pet::GetQuality);
  if (weakest->GetQuality() >= quality) return false;
  CallHome(session, weakest);
  if (session.OpenFeature("btn_Pet")) session.Tap(ButtonOf(weakest, "Btn_Down"));
  return std::ssize(pets) < ConfigHelper::PetMax;
}

// A pet that is not needed becomes food; one that was raised first gives back what it ate.
void ChoosePets(Session& session) {
  const auto isEgg = [](const Item& item) { return item.Type == ItemType::Pet && !IsPet(item); };
  for (const BoxItemPtr& egg : EntriesWhere(isEgg)) {
    if (OpenEntry(session, egg) && !session.TryTap("Btn_UseAll")) session.TryTap("Btn_Use");
  }
  std::vector<BoxItemPtr> entries = EntriesWhere(IsPet);
  std::ranges::stable_sort(entries, std::greater{},
                           [](const BoxItemPtr& entry) { return entry->Item->GetQuality(); });
  for (const BoxItemPtr& entry : entries) {
    const bool isNeeded = MakeRoom(session, entry->Item->GetQuality());
    if (!OpenEntry(session, entry)) continue;
    if (isNeeded) {
      session.Tap("btn_Equip");
      if (!Player().Bag().Contains(entry)) session.Used("pet");
    } else if (session.TryTap("btn_Recovery") || session.TryTap("btn_Restore")) {
      session.Confirm();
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

void RaisePets(Session& session) { Shop(session, Feature("btn_Pet"), PetLevelsAndLayers); }

// Each goes to the furthest map that it may visit.
void SendPetsOut(Session& session) {
  for (const PetPtr& pet : Player().PetList) {
    if (TimeHelper::ClientNowSeconds() - pet->RunTime >= kJourneySeconds) CallHome(session, pet);
    if (pet->RunMapId > 0) continue;
    if (!OpenJourneyOf(session, pet)) return;
    session.SetToggle(fmt::format("tgLevelList/{}", session.RowCount("tgLevelList") - 1), true);
    session.Tap(fmt::format("items/{}/btn_Start", session.RowCount("items") - 1));
  }
}

}  // namespace

Errands PetErrands() {
  return {{ChoosePets, {"pet"}},
          {RaisePets, {"pet level", "pet layer"}},
          {SendPetsOut, {"pet journey"}}};
}

}  // namespace idle
