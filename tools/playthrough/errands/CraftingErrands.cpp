// Synthesis and exchange. They follow the other forge work, and so deal with what is left over.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/BagTaps.h"
#include "playthrough/errands/Shopping.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Crafting.h"
#include "ui/forge/exclusives/ExclusivePanel.h"

namespace idle {
namespace {

using fmt::format;

// A material is to spare once the player holds this many times what a recipe takes.
constexpr int kGlut = 20;
constexpr int kTradesPerRound = 5;
// Hearts, exclusive crystals, drills, the finer pet pills and gem boxes; the first two also by
// exchange.
constexpr std::array kRecipesForSpares{503, 504, 507, 508, 509, 521};
constexpr std::array kExchangesForSpares{1, 2};

// The warrior's box of a family's equipment, and the quality that it holds.
struct EquipmentBox {
  EquipFamily family;
  int quality;
  int recipeId;
};
constexpr std::array<EquipmentBox, 4> kEquipmentBoxes{{
    {EquipFamily::Normal, kRedQuality, 531},
    {EquipFamily::Golden, kGoldenQuality, 541},
    {EquipFamily::DarkGold, kDarkGoldQuality, 551},
    {EquipFamily::Hundun, kHundunQuality, 571},
}};
// The boxes of golden and dark-gold exclusive items.
constexpr std::array kExclusiveBoxes{std::pair{&kGoldenSet, 561}, std::pair{&kDarkSet, 564}};

Entrance Synthesis() { return ForgeTab({"toggle_Compound"}); }

std::function<std::int64_t()> Holding(int type, int id) {
  return [type, id] { return Player().Bag().Count(ItemType{type}, id); };
}

std::vector<std::string> TapsFor(const CompositeConfig& recipe) {
  for (int tab = 0; const auto& [name, recipes] : CompositeConfigCategory::Instance().GetList()) {
    if (name == recipe.Type) {
      const auto row = std::ranges::find(recipes, &recipe) - recipes.begin();
      return {format("menu/{}", tab), format("list/{}/Btn_Ok", row)};
    }
    ++tab;
  }
  return {};
}

// The offer asks for `margin` times the ingredients, though it takes them once.
Offer OfferOf(const CompositeConfig& recipe, std::string_view operation, int margin = 1) {
  Cost price;
  for (std::size_t i = 0; i < recipe.ItemIdList.size(); ++i) {
    price.Items(ItemType{recipe.ItemTypeList.at(i)}, recipe.ItemIdList[i],
                recipe.ItemCountList.at(i) * margin);
  }
  return {operation, Holding(recipe.TargetType, recipe.TargetId), price, TapsFor(recipe)};
}

const CompositeConfig* RecipeFrom(const Equip& piece) {
  return CompositeConfigCategory::Instance().Find([&](const CompositeConfig& recipe) {
    return ItemType{recipe.ItemTypeList.at(0)} == ItemType::Equip &&
           recipe.ItemIdList.at(0) == piece.ConfigId;
  });
}

// The forge takes only what is in the bag, so the piece comes off and its successor goes on.
void RaiseSpecialPieces(PlayHour& hour) {
  for (const auto& [slot, piece] : EquipPlan(Player().CurrentPlan(EquipFamily::Special))) {
    const CompositeConfig* recipe = RecipeFrom(*piece);
    if (!recipe) continue;
    if (Player().GetMaterialCount(recipe->ItemIdList.at(1)) < recipe->ItemCountList.at(1)) continue;
    hour.GoTo(Page::Bag);
    if (!TapThrough(hour, {format("Worn/slots/{}/button", slot - 1), "btn_UnEquip"})) continue;
    Shop(
        hour, Synthesis(), [&] { return Offers{OfferOf(*recipe, "special piece")}; }, 1);
    const auto made = EntriesWhere([&](const Item& item) {
      return item.Type == ItemType::Equip && item.ConfigId == recipe->TargetId;
    });
    if (!made.empty() && OpenEntry(hour, made.back())) hour.Tap("btn_Equip");
  }
}

// A grade stone can be made from the next higher one: the step down from the nearest that is held.
const CompositeConfig* StepTowards(int stoneId) {
  const auto& recipes = CompositeConfigCategory::Instance();
  for (std::size_t step = 0; step < recipes.GetAll().size(); ++step) {
    const auto* recipe = recipes.Find([&](const auto& row) { return row.TargetId == stoneId; });
    if (!recipe) break;
    stoneId = recipe->ItemIdList.at(0);
    if (Player().GetMaterialCount(stoneId) >= recipe->ItemCountList.at(0)) return recipe;
  }
  return nullptr;
}

Offers MissingGradeStone() {
  for (const auto& [slot, piece] : Player().CurrentPlan(EquipFamily::Normal)) {
    const auto* step =
        EquipGradeConfigCategory::Instance().GetStep(piece->Part, piece->Layer, piece->Quality);
    if (!step || Player().GetMaterialCount(step->MetailId1) >= step->MetailCount1) continue;
    if (const auto* recipe = StepTowards(step->MetailId1)) return {OfferOf(*recipe, "synthesis")};
  }
  return {};
}

Offers BoxesForIncompleteSets() {
  constexpr int kSlotCount = 10;
  Offers offers;
  for (const EquipmentBox& box : kEquipmentBoxes) {
    const EquipPlan& plan = Player().CurrentPlan(box.family);
    const auto isRare = [&](const auto& worn) { return worn.second->Quality >= box.quality; };
    if (std::count_if(plan.begin(), plan.end(), isRare) >= kSlotCount) continue;
    offers.push_back(OfferOf(CompositeConfigCategory::Instance().Get(box.recipeId), "synthesis"));
  }
  return offers;
}

// For the six to wear, and then one at a time to be devoured.
Offers BoxesOfExclusives() {
  constexpr int kSetSize = 6;
  Offers offers;
  for (const auto& [set, recipeId] : kExclusiveBoxes) {
    const auto isBest = [wanted = set](const Item& item) {
      const auto* exclusive = dynamic_cast<const ExclusiveItem*>(&item);
      return exclusive && exclusive->ExclusiveConfig->Cycle == wanted->Cycle &&
             exclusive->Quality == wanted->MinQuality;
    };
    const ExclusivePlan& plan = Player().CurrentExclusivePlan();
    const auto worn =
        std::count_if(plan.begin(), plan.end(), [&](auto& slot) { return isBest(*slot.second); });
    if (worn == kSetSize && !EntriesWhere(isBest).empty()) continue;
    offers.push_back(OfferOf(CompositeConfigCategory::Instance().Get(recipeId), "synthesis"));
  }
  return offers;
}

Offers RecipesForSpares() {
  Offers offers;
  for (const int id : kRecipesForSpares) {
    offers.push_back(OfferOf(CompositeConfigCategory::Instance().Get(id), "synthesis", kGlut));
  }
  return offers;
}

void Synthesize(PlayHour& hour) {
  Shop(hour, Synthesis(), MissingGradeStone);
  Shop(hour, Synthesis(), BoxesForIncompleteSets, 1);
  Shop(hour, Synthesis(), BoxesOfExclusives, 1);
  Shop(hour, Synthesis(), RecipesForSpares, kTradesPerRound);
}

Offers ExchangesForSpares() {
  constexpr std::size_t kKeptForDevouring = 4;
  if (Crafting::ExchangeableEntries(Player()).size() <= kKeptForDevouring) return {};
  const auto& table = ExchangeConfigCategory::Instance();
  Offers offers;
  for (const int id : kExchangesForSpares) {
    const ExchangeConfig& row = table.Get(id);
    offers.push_back({"exchange",
                      Holding(row.TargetType, row.TargetId),
                      Cost().Material(row.ItemId, std::int64_t{row.ItemCount} * kGlut),
                      {format("list/{}/Btn_Ok", &row - table.GetAll().data())}});
  }
  return offers;
}

void ExchangeSpares(PlayHour& hour) {
  Shop(hour, ForgeTab({"toggle_Exclusive", "toggle_Exchange"}), ExchangesForSpares,
       kTradesPerRound);
}

}  // namespace

Errands CraftingErrands() {
  return {{RaiseSpecialPieces, {"special piece"}},
          {ExchangeSpares, {"exchange"}},
          {Synthesize, {"synthesis"}}};
}

}  // namespace idle
