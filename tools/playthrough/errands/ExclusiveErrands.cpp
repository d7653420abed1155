// The forge's work on the worn exclusive items: devouring and levelling.

#include <fmt/format.h>

#include <array>
#include <optional>

#include "config/tables/goods/ExclusiveTables.h"
#include "game/GameProcessor.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/BagTaps.h"
#include "playthrough/errands/Shopping.h"
#include "profile/User.h"
#include "ui/forge/common/MaterialNeeds.h"
#include "ui/forge/exclusives/ExclusivePanel.h"

namespace idle {
namespace {

using Price = std::optional<Cost>;

// Whether the bag holds an untouched item of the set's quality that passes the test.
bool HasSpare(const ExclusiveSet& set, const std::function<bool(const ExclusiveItem&)>& suits) {
  const auto isSpare = [&](const Item& item) {
    // The cast gives null for other kinds of item, which are passed over. Items that have already
    // grown in layer or level are excluded too, so their growth does not count as fodder.
    const auto* spare = dynamic_cast<const ExclusiveItem*>(&item);
    return spare && spare->Quality == set.MinQuality && spare->GetLayer() <= 1 &&
           spare->GetLevel() <= 0 && suits(*spare);
  };
  return !EntriesWhere(isSpare).empty();
}

Price DevourPrice(const ExclusiveSet& set, const ExclusiveItem& main) {
  const auto suits = [&](const ExclusiveItem& spare) {
    // The holy set accepts a spare of any cycle, while the other sets need one of their own.
    // HasSpare still demands the set's exact quality in both cases.
    return set.Cycle == kHolySet.Cycle || spare.ExclusiveConfig->Cycle == set.Cycle;
  };
  // With a limit of 5 and a StartLayer of 1, an item at layer 5 can still devour and one at layer
  // 6 cannot.
  if (main.GetLayer() >= Player().GetExclusiveLimit() + set.StartLayer) return std::nullopt;
  if (!HasSpare(set, suits)) return std::nullopt;
  const auto& row =
      ExclusiveDevourConfigCategory::Instance().GetByCycleAndLevel(set.Cycle, main.GetLayer());
  return CostOf(BillOf(row.ItemIdList, row.ItemCountList));
}

Cost LevelPrice(const ExclusiveSet& set) {
  // The row is that of level 1 whatever level the item has, so every level of a set costs the
  // same.
  const auto& row = ExclusiveDevourConfigCategory::Instance().GetByCycleAndLevel(set.Cycle, 1);
  return CostOf(BillOf(row.UpItemIdList, row.UpItemCountList));
}

// The first level decides the rune that all later ones must bring.
Price HolyLevelPrice(const ExclusiveSet& set, const ExclusiveItem& main) {
  constexpr int kHighestLevel = 99;
  const auto suits = [&](const ExclusiveItem& spare) {
    // An empty LevelDict lets any rune through; after that only a rune already in it will do.
    return spare.ExclusiveConfig->Cycle == set.Cycle &&
           (main.LevelDict.empty() || main.LevelDict.contains(spare.RuneConfigId));
  };
  if (main.GetLevel() >= kHighestLevel || !HasSpare(set, suits)) return std::nullopt;
  return LevelPrice(set);
}

Price GoldenLevelPrice(const ExclusiveSet& set, const ExclusiveItem& main) {
  constexpr int kHighestLevel = 20;
  constexpr int kLowestLayer = 3;
  // No spare is looked for here, as this growth is paid in materials alone. Layer 3 has to be
  // reached by devouring first.
  if (main.GetLevel() >= kHighestLevel || main.GetLayer() < kLowestLayer) return std::nullopt;
  return LevelPrice(set);
}

struct Work {
  std::string_view operation;
  const char* toggle;
  const ExclusiveSet& set;
  // Nothing when the item cannot grow that way now.
  Price (*price)(const ExclusiveSet&, const ExclusiveItem&);
  // Adds the tap that picks the first source item, between choosing the main item and confirming.
  bool eatsASpare = true;
};

// The sets share materials, so the rarest comes first.
constexpr std::array<Work, 5> kWorks{{
    {"dark-gold devour", "toggle_ExclusiveDark", kDarkSet, DevourPrice},
    {"golden devour", "toggle_ExclusiveGold", kGoldenSet, DevourPrice},
    {"golden exclusive level", "toggle_ExclusiveUpGolden", kGoldenSet, GoldenLevelPrice, false},
    {"devour", "toggle_Devour", kHolySet, DevourPrice},
    {"exclusive level", "toggle_ExclusiveUp", kHolySet, HolyLevelPrice},
}};

Offers OffersOf(const Work& work) {
  Offers offers;
  for (const auto& [slot, item] : Player().CurrentExclusivePlan()) {
    // A worn item may exceed the set's quality, unlike a spare, which must match it exactly.
    if (item->ExclusiveConfig->Cycle != work.set.Cycle || item->Quality < work.set.MinQuality) {
      continue;
    }
    const Price price = work.price(work.set, *item);
    if (!price) continue;
    // Slots are numbered across sets but the list starts at 0: with a StartPart of 15, slot 17 is
    // mainList/2.
    std::vector taps{fmt::format("mainList/{}/toggle", slot - work.set.StartPart)};
    if (work.eatsASpare) taps.emplace_back("sourceList/0/button");
    taps.emplace_back("Btn_OK");
    // The sum rises whether the work adds a layer or a level, so one measure serves all works. The
    // lambda keeps its own copy of item for use after the loop.
    const auto growth = [worn = item] { return worn->GetLayer() + worn->GetLevel(); };
    offers.push_back({work.operation, growth, *price, std::move(taps)});
  }
  return offers;
}

void GrowExclusives(PlayHour& hour) {
  for (const Work& work : kWorks) {
    Shop(hour, ForgeTab({"toggle_Exclusive", work.toggle}), [&] { return OffersOf(work); });
  }
}

}  // namespace

Errands ExclusiveErrands() {
  Errand errand{GrowExclusives, {}};
  // The names come from kWorks, so a new row there is listed without further change.
  for (const Work& work : kWorks) errand.operations.push_back(work.operation);
  return {errand};
}

}  // namespace idle
