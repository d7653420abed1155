// What is collected piece by piece: cards, fashion, halidoms, relics, rings, artifacts and ores.

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "config/tables/growth/CardTables.h"
#include "config/tables/growth/FashionTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "game/GameProcessor.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/BagTaps.h"
#include "playthrough/errands/Shopping.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

using fmt::format;

// The batch button takes every card whose page has been seen.
Offers Cards() {
  Offers offers;
  for (const CardConfig& card : CardConfigCategory::Instance().GetAll()) {
    const auto level = ValueOr(Player().CardData, card.Id).Data;
    // A card at its limit makes no offer, even if copies of it are still in stock.
    if (level >= Player().GetCardLimit(card)) continue;
    // Progress is the sum over all cards, because one tap on the batch button can raise others
    // than this one.
    offers.push_back({"card",
                      [] { return TotalLevel(Player().CardData); },
                      Cost().Stock(card.RiseId, card.CalNewUpNumber(level)),
                      {format("toggleStageList/{}", card.Stage), "Btn_Batch"}});
  }
  return offers;
}

Offers SpecialCards() {
  Offers offers;
  for (int row = 0; const auto& card : CardSpecialConfigCategory::Instance().GetAll()) {
    // The lambda refers to the table's row, not to the loop variable, so it can be called after
    // the loop. It reads the level afresh on each call.
    const auto level = [&card] { return Player().GetCardSpecialLevel(card.Id); };
    // Every special card makes an offer, whatever its level, so row++ here stays in step with the
    // table.
    offers.push_back({"special card",
                      level,
                      Cost().Stock(card.ItemId, CardSpecialConfig::GetFee(level())),
                      {"toggleStageList/4", format("ItemList/{}/toggle", row++), "Btn_Active"}});
  }
  return offers;
}

void RaiseCards(PlayHour& hour) {
  Shop(hour, Feature("btn_Card"), Cards, 1);
  Shop(hour, Feature("btn_Card"), SpecialCards);
}

Offers SuitPieces() {
  constexpr int kSuitsOnFirstTab = 6;
  constexpr std::int64_t kMostPiecesPerLevel = 20;
  const int limit = Player().GetFashionLimit();
  Offers offers;
  for (const FashionConfig& piece : FashionConfigCategory::Instance().GetAll()) {
    const auto level = [&piece] {
      return ValueOr(ValueOr(Player().FashionData, piece.SuitId), piece.Part).Data;
    };
    const auto next = level() + 1;
    // The cap is the player's limit plus the suit's own MaxLevel. With 5 and 10, a piece at level
    // 14 is still offered level 15, and one at 15 is left out.
    if (next > limit + FashionSuitConfigCategory::Instance().Get(piece.SuitId).MaxLevel) continue;
    // The price in pieces equals the next level up to 20: level 4 asks for 5 pieces, level 30 for
    // 20. Suits and parts count from 1 but the toggles from 0, and the suit toggles run on across
    // both tabs, so suit 7 is toggles/6 under kinds/1.
    offers.push_back({"fashion suit",
                      level,
                      Cost().Stock(piece.ItemId, std::min(next, kMostPiecesPerLevel)),
                      {format("kinds/{}", piece.SuitId > kSuitsOnFirstTab ? 1 : 0),
                       format("toggles/{}", piece.SuitId - 1),
                       format("items/{}/toggle", piece.Part - 1), "Btn_Ok"}});
  }
  return offers;
}

// In the order of the list, and each is put on when it is bought.
Offers NextOutfit() {
  // At most one offer comes back, for the first outfit still at level 0. A later outfit has to
  // wait even if the player could pay for it. Once all have a level the list is empty.
  for (int row = 0; const auto& outfit : FashionSpecialConfigCategory::Instance().GetAll()) {
    const auto level = [&outfit] { return ValueOr(Player().FashionSpecialData, outfit.Id).Data; };
    if (level() == 0) {
      return {{"outfit",
               level,
               Cost().Material(ItemHelper::SpecialId_Fashion, outfit.Fee),
               {"kinds/2", format("Items/{}/Btn_Active", row), format("Items/{}/Btn_Up", row)}}};
    }
    // Owned outfits are counted too, so that row remains the position in the whole list.
    ++row;
  }
  return {};
}

void RaiseFashion(PlayHour& hour) {
  Shop(hour, Feature("btn_Fashion"), SuitPieces);
  Shop(hour, Feature("btn_Fashion"), NextOutfit);
}

// Copies pay first. Dust stands in for them from the second level, and alone passes the limit.
Offers Halidoms() {
  constexpr int kDust = ItemHelper::SpecialId_Halidom_Chip;
  constexpr int kDustPerLevel = 10;
  constexpr int kDustPerBreakThrough = 20;
  constexpr int kBaseLimit = 4;
  const int limit = Player().GetHolidomLimit();
  std::map<int, int> rowsOnTab;
  Offers offers;
  for (const HalidomConfig& halidom : HalidomConfigCategory::Instance().GetAll()) {
    const auto level = [&halidom] { return ValueOr(Player().HalidomData, halidom.Id).Data; };
    const auto next = level() + 1;
    // The offer is built before the limits are checked, because rowsOnTab must also count the
    // halidoms that are not offered. Otherwise the later ones on the same tab would be tapped one
    // row too high.
    Offer offer{"halidom",
                level,
                Cost().Items(ItemType::Halidom, halidom.ItemId, next),
                {format("toggleStageList/{}", halidom.Layer - 1),
                 format("items/{}/button", rowsOnTab[halidom.Layer]++)}};
    // Past the limit copies no longer count. With a limit of 6, level 7 costs 20 * 7 = 140 dust.
    if (next > limit) {
      offer.operation = "halidom break-through";
      // The first level can be paid in copies only. For level 4 the price is 4 copies or, when
      // those cannot be afforded, 40 dust.
      offer.price = Cost().Material(kDust, kDustPerBreakThrough * next);
    } else if (next > 1 && !CanAfford(offer.price)) {
      offer.price = Cost().Material(kDust, kDustPerLevel * next);
    }
    // Break-throughs reach as far past the limit as the limit has risen above 4: a limit of 6
    // allows level 8, and a limit of 4 allows none.
    if (next <= 2 * limit - kBaseLimit) offers.push_back(std::move(offer));
  }
  return offers;
}

// Copies are of no more use at the limit, except as dust.
void RecycleSpareCopies(PlayHour& hour) {
  constexpr int kWorthATrip = 10;
  for (const HalidomConfig& halidom : HalidomConfigCategory::Instance().GetAll()) {
    // Below the limit the copies are kept, since the next levels are paid with them.
    if (ValueOr(Player().HalidomData, halidom.Id).Data < Player().GetHolidomLimit()) continue;
    if (Player().Bag().Count(ItemType::Halidom, halidom.ItemId) < kWorthATrip) continue;
    const auto isCopy = [&](const Item& item) { return item.ConfigId == halidom.ItemId; };
    // front() relies on the count above having found copies in the bag.
    if (OpenEntry(hour, EntriesWhere(isCopy).front())) hour.Tap("Btn_Recovery_All");
  }
}

void RaiseHalidoms(PlayHour& hour) {
  // Recycling goes first, so that the new dust can already pay for levels in this round.
  RecycleSpareCopies(hour);
  Shop(hour, Feature("btn_Halidom"), Halidoms);
}

Offers Relics() {
  std::map<int, int> rowsOnTab;
  Offers offers;
  for (const RelicConfig& relic : RelicConfigCategory::Instance().GetAll()) {
    const auto level = [&relic] { return Player().GetRelicLevel(relic.Id); };
    // There is no cap here: each relic is offered at the fee for its present level. Rows are
    // counted separately for each type, as each type has its own tab.
    offers.push_back({"relic",
                      level,
                      Cost().Material(relic.ItemId, RelicConfig::GetFee(level())),
                      {format("toggles/{}", relic.Type - 1),
                       format("ItemList/{}/toggle", rowsOnTab[relic.Type]++), "Btn_Active"}});
  }
  return offers;
}

void RaiseRelics(PlayHour& hour) { Shop(hour, Feature("btn_Relic"), Relics); }

Offers Rings() {
  constexpr int kBaseCap = 15;
  // The artifact value adds to the base: a value of 5 lets rings reach level 20.
  const int cap = kBaseCap + Player().GetArtifactValue(ArtifactType::RingLimit);
  Offers offers;
  for (int row = -1; const RingConfig& ring : RingConfigCategory::Instance().GetAll()) {
    // The row is advanced before the cap test, so a ring that is skipped still takes up its place.
    // If the second ring is at the cap, the third is still items/2.
    ++row;
    const auto level = [&ring] { return Player().GetRingLevel(ring.Id); };
    if (level() >= cap) continue;
    offers.push_back({"ring",
                      level,
                      Cost().Items(ItemType::Ring, ring.ItemId, 1),
                      {format("items/{}/toggle", row), "Btn_Ok"}});
  }
  return offers;
}

void RaiseRings(PlayHour& hour) { Shop(hour, Feature("btn_Ring"), Rings); }

// Artifacts and ores work as soon as they are found, so one look at the first is all there is.
void AdmireFinds(PlayHour& hour) {
  const auto admire = [&](std::string_view find, const Ledger& owned, const Entrance& enter) {
    // Nothing is opened once the find has been noted, or while none is owned.
    if (hour.HasUsed(find) || TotalLevel(owned) == 0) return;
    // The use is noted only if the page opens and shows a level. Otherwise a later round tries
    // again.
    if (enter(hour) && hour.Find("items/Txt_Level")) hour.Used(find);
  };
  admire("artifact", Player().ArtifactData, Feature("btn_Artifact"));
  admire("metal", Player().MetalData, ModeTile("MineItem", "Btn_Info"));
}

}  // namespace

Errands CollectionErrands() {
  // These names repeat the strings used in the offers and in AdmireFinds, so a renamed operation
  // has to change in both places.
  return {{RaiseCards, {"card", "special card"}},
          {RaiseFashion, {"fashion suit", "outfit"}},
          {RaiseHalidoms, {"halidom", "halidom break-through"}},
          {RaiseRelics, {"relic"}},
          {RaiseRings, {"ring"}},
          {AdmireFinds, {"artifact", "metal"}}};
}

}  // namespace idle
