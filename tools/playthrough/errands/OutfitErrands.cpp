// Wearing the best equipment and exclusive items, and recycling the rest.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/BagTaps.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Wearing.h"

namespace idle {
namespace {

// What is kept for the forge, of each tier or family.
constexpr std::size_t kSpareEquipment = 6;
constexpr std::size_t kSpareExclusives = 12;
// Fewer ordinary pieces than this are not worth a visit to the settings.
constexpr std::size_t kClutter = 40;
constexpr int kAboveEveryLevel = 99'999;

// Orders the pieces that compete for one slot. An empty slot has the default.
using Worth = std::tuple<int, double, int>;

const Equip* AsEquip(const Item& item) { return dynamic_cast<const Equip*>(&item); }
const ExclusiveItem* AsExclusive(const Item& item) {
  return dynamic_cast<const ExclusiveItem*>(&item);
}

bool IsForOtherRole(const Equip& equip) { return equip.EquipConfig->Role > kWarrior; }

Worth WorthOf(const Equip& equip) {
  if (IsForOtherRole(equip)) return {};
  double base = 0;
  for (const auto& [attribute, value] : equip.GetBaseAttrList()) base += value;
  return {equip.EquipConfig->Cycle + 1, base, equip.GetAttrRateCount()};
}

Worth WorthOf(const ExclusiveItem& item) {
  const bool suitsRole = item.SkillRuneConfig && item.SkillRuneConfig->Role == kWarrior;
  return {item.GetLayer() + item.GetLevel(), item.Quality, suitsRole};
}

Worth WorthOf(const BoxItemPtr& entry) {
  const Item& item = *entry->Item;
  return AsEquip(item) ? WorthOf(*AsEquip(item)) : WorthOf(*AsExclusive(item));
}

template <class Piece>
Worth WorthInSlot(const OrderedMap<int, std::shared_ptr<Piece>>& plan, int slot) {
  return plan.contains(slot) ? WorthOf(*plan.at(slot)) : Worth{};
}

EquipFamily FamilyOf(const Equip& equip) {
  const int tier = equip.EquipConfig->Cycle;
  return EquipTier{tier} == EquipTier::Red ? EquipFamily::Normal : EquipFamily{tier};
}

bool BeatsWhatIsWorn(const Item& item) {
  if (const auto* exclusive = AsExclusive(item)) {
    return WorthOf(*exclusive) > WorthInSlot(Player().CurrentExclusivePlan(), exclusive->Part);
  }
  const Equip* equip = AsEquip(item);
  return equip && std::ranges::any_of(equip->Position, [&](int slot) {
           return WorthOf(*equip) > WorthInSlot(Player().CurrentPlan(FamilyOf(*equip)), slot);
         });
}

std::vector<BoxItemPtr> BestFirst(std::vector<BoxItemPtr> entries) {
  std::ranges::stable_sort(entries, std::greater{}, [](auto& entry) { return WorthOf(entry); });
  return entries;
}

// A ring or bracelet may push out the better of its pair, which a further pass puts on again.
void WearTheBest(PlayHour& hour) {
  for (bool changed = true; std::exchange(changed, false);) {
    for (const BoxItemPtr& entry : BestFirst(EntriesWhere(BeatsWhatIsWorn))) {
      const bool isEquipment = AsEquip(*entry->Item);
      if (!BeatsWhatIsWorn(*entry->Item) || !OpenEntry(hour, entry)) continue;
      hour.Tap("btn_Equip");
      if (Player().Bag().Contains(entry)) continue;
      hour.Used(isEquipment ? "equipment" : "exclusive item");
      changed = true;
    }
  }
}

// The best quality that is of no more use to a set of so many slots; 0 while one is empty.
int OutgrownQuality(const auto& plan, std::size_t slots, auto belongs) {
  std::vector<int> qualities;
  for (const auto& [slot, piece] : plan) {
    if (belongs(*piece)) qualities.push_back(piece->Quality);
  }
  return qualities.size() < slots ? 0 : std::ranges::min(qualities) - 1;
}

int OutgrownQuality(EquipFamily family) {
  constexpr std::size_t kSlots = 10;
  return OutgrownQuality(Player().CurrentPlan(family), kSlots, [](const Equip&) { return true; });
}

int OutgrownExclusiveQuality(int family) {
  return OutgrownQuality(
      Player().CurrentExclusivePlan(),
      ExclusiveConfigCategory::Instance().GetByCycle(family).size(),
      [family](const ExclusiveItem& item) { return item.ExclusiveConfig->Cycle == family; });
}

// Saving the rules also applies them to the bag. Ordinary equipment below `level` goes.
void SaveRecyclingRules(PlayHour& hour, int level) {
  // A plain piece of a later map beats a fine old one, so only the poorest go unseen.
  constexpr int kPoorQuality = 2;
  const int outgrown = OutgrownQuality(EquipFamily::Normal);
  hour.CloseDialogs();
  hour.Tap("Btn_Setting");
  hour.SetToggle("Panel_Toggles/0", true);
  hour.Choose("Dp_Equip_Base",
              outgrown >= kOrangeQuality ? kOrangeQuality : std::min(outgrown, kPoorQuality));
  hour.Type("if_EquipLevel", std::to_string(level));
  hour.SetToggle("tran_EquipRoleList/1", true);
  hour.SetToggle("tran_EquipRoleList/2", true);
  hour.SetToggle("Panel_Toggles/2", true);
  hour.Choose("dp_Equip_Recovery_Hundun", OutgrownQuality(EquipFamily::Hundun));
  hour.SetToggle("Panel_Toggles/3", true);
  for (int family = 1; const char* rule : {"dp_Exclusive_Recovery", "dp_Exclusive_Golden_Recovery",
                                           "dp_Exclusive_Dark_Recovery"}) {
    hour.Choose(rule, OutgrownExclusiveQuality(family++));
  }
  hour.Tap("btn_Done");
  hour.Used("recycling rules");
}

bool IsOrdinary(const Item& item) {
  return AsEquip(item) && EquipTier{AsEquip(item)->EquipConfig->Cycle} == EquipTier::Normal;
}

void ClearOutOrdinaryEquipment(PlayHour& hour) {
  if (EntriesWhere(IsOrdinary).size() < kClutter) return;
  SaveRecyclingRules(hour, kAboveEveryLevel);
  SaveRecyclingRules(hour, 0);
}

void Recycle(PlayHour& hour, const BoxItemPtr& entry) {
  if (OpenEntry(hour, entry) && hour.TryTap("btn_Recovery")) hour.Used("recycling");
}

void RecycleSurplus(PlayHour& hour) {
  const auto isRare = [](const Item& item) {
    return AsExclusive(item) || (AsEquip(item) && !IsOrdinary(item));
  };
  std::map<int, std::size_t> keptEquipment;
  std::map<int, std::size_t> keptExclusives;
  for (const BoxItemPtr& entry : BestFirst(EntriesWhere(isRare))) {
    const Equip* equip = AsEquip(*entry->Item);
    const bool surplus =
        equip
            ? IsForOtherRole(*equip) || ++keptEquipment[equip->EquipConfig->Cycle] > kSpareEquipment
            : ++keptExclusives[AsExclusive(*entry->Item)->ExclusiveConfig->Cycle] >
                  kSpareExclusives;
    if (surplus && !BeatsWhatIsWorn(*entry->Item)) Recycle(hour, entry);
  }
}

// Clearing out comes twice, since a full bag refuses to dress the hero.
void Dress(PlayHour& hour) {
  if (Player().GetBagIdleCount(kWarrior - 1) < Wearing::kSpareCellsToDress) {
    ClearOutOrdinaryEquipment(hour);
  }
  WearTheBest(hour);
  ClearOutOrdinaryEquipment(hour);
  RecycleSurplus(hour);
}

}  // namespace

Errands OutfitErrands() {
  return {{Dress, {"equipment", "exclusive item", "recycling rules", "recycling"}}};
}

}  // namespace idle
