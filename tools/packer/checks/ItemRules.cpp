/*
 * Checks items and everything that hands them out: recipes, token offers, drop groups and
 * exclusive pieces. The rules mirror what code assumes from an id or a type alone, such as the
 * type an item is built with or the level a drop group stands for. Rows that name goods are read
 * through GoodsColumns, the rest directly by column. CheckItemRules calls the checks one after
 * another, and they share only the GameData.
 */
#include <fmt/format.h>

#include <algorithm>

#include "config/ConfigHelper.h"
#include "items/EquipTier.h"
#include "items/IdRanges.h"
#include "items/ItemHelper.h"
#include "packer/checks/Checks.h"
#include "packer/checks/Goods.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

using namespace ItemHelper;

// Recipe ids select the rule in CheckRecipe: 101 to 499 are special-piece recipes and 500 upwards
// are craft-all recipes. Lower ids only have their equipment counts checked.
constexpr int kFirstLadderRecipe = 101;
constexpr int kFirstCraftAllRecipe = 500;
// CheckPetFlairs has its own constant for the same limit, and the egg message spells out 7, so all
// three change together.
constexpr int kMostFlairs = 7;
constexpr int kLowestBookGroupLevel = 50;

bool IsOf(const SheetRow& row, std::string_view column, ItemType type) {
  return row.Int(column) == static_cast<int>(type);
}

// The bag tells these apart by id alone.
void CheckIdsAreDisjoint(GameData& data) {
  const Names tables{"ItemConfig", "ExclusiveConfig", "GiftPackConfig"};
  // Each table is compared only with those before it, so every pair is checked once and the fault
  // lands on the row of the later table.
  for (std::size_t later = 1; later < tables.size(); ++later) {
    for (const SheetRow& row : data[tables[later]]) {
      for (std::size_t earlier = 0; earlier < later; ++earlier) {
        Expect(data, row, data[tables[earlier]].Find(row.Id()) == nullptr,
               fmt::format("{} has the same id", tables[earlier]));
      }
    }
  }
}

// The code builds these items with a type of its own choosing.
void CheckBuiltTypes(GameData& data) {
  const std::vector<std::pair<ItemType, Values>> builtAs{
      {ItemType::Ticket, {SpecialId_Copy_Ticket, SpecialId_Legacy_Ticket, SpecialId_Pill_Ticket}},
      {ItemType::Material_Usable, {SpecialId_Level_Stone, SpecialId_Talent_Book}},
      {ItemType::Artifact, ValuesOf(data["ArtifactConfig"], "ItemId")},
      {ItemType::Halidom, ValuesOf(data["HalidomConfig"], "ItemId")},
      {ItemType::Material, ValuesOf(data["WorldDropConfig"], "ItemId")},
  };
  for (const auto& [type, ids] : builtAs) {
    // Only items that exist are seen here. That the named ones exist is the concern of NamedItems
    // in the coverage check.
    for (const SheetRow* item : Where(data["ItemConfig"], {{"Id", ids}})) {
      Expect(data, *item, IsOf(*item, "Type", type),
             fmt::format("Type must be {}", static_cast<int>(type)));
    }
  }
}

void CheckBooksAndEggs(GameData& data) {
  for (const SheetRow& item : data["ItemConfig"]) {
    if (IsOf(item, "Type", ItemType::SkillBox)) {
      // A skill book carries no separate reference to its skill: the item id itself must be found
      // in SkillConfig.
      Expect(data, item, data["SkillConfig"].Find(item.Id()) != nullptr,
             "a skill book needs its skill's id");
    } else if (IsOf(item, "Type", ItemType::Pet)) {
      Expect(data, item, Has(Run(1, kMostFlairs), item.Int("Quality")),
             "an egg's Quality is 1 to 7");
    }
  }
}

void CheckTieredDrops(GameData& data, IdRange ids, ItemType type) {
  for (const SheetRow& item : data["ItemConfig"]) {
    // Items outside the range are left alone, even if they have the same type.
    if (!ids.Holds(item.Id())) continue;
    Expect(data, item, IsOf(item, "Type", type) && item.Int("UseParam") >= 1,
           fmt::format("its id asks for Type {} and a tier in UseParam", static_cast<int>(type)));
  }
}

void CheckRecipe(GameData& data, const SheetRow& recipe) {
  const std::vector<Good> inputs = kIngredients.In(recipe);
  const Values counts = recipe.Ints("ItemCountList");
  // The two lists are matched by position, and the shorter one sets the end so that neither is
  // read past its last entry.
  for (std::size_t i = 0; i < std::min(inputs.size(), counts.size()); ++i) {
    Expect(data, recipe, inputs[i].type != ItemType::Equip || counts[i] == 1,
           "an equipment input counts 1");
  }
  // The higher bound must be tested first, because an id of 500 or more also passes the test for
  // 101.
  if (recipe.Id() >= kFirstCraftAllRecipe) {
    Expect(data, recipe, IsStackable(kProducts.In(recipe).at(0).type),
           "a craft-all product must stack");
  } else if (recipe.Id() >= kFirstLadderRecipe) {
    Expect(data, recipe, inputs.size() == 2, "a special-piece recipe has two inputs");
  }
}

void CheckTokenOffers(GameData& data) {
  for (const GoodsColumns& offers : TokenOffers()) {
    for (const SheetRow& offer : data[offers.table]) {
      Expect(data, offer, IsStackable(offers.In(offer).at(0).type), "the reward must stack");
    }
  }
}

void CheckDropGroups(GameData& data) {
  // The tower pays equipment by the level of the player's map, even once the last one is cleared.
  constexpr int kLevelsPerMap = 10;
  Values levels;
  for (const int map : ValuesOf(data["MapConfig"], "Id")) {
    // The first map gives level 10, the second 20, and the 210th gives 2100. Each of these levels
    // needs an equipment group in DropConfig.
    levels.push_back(kLevelsPerMap * (map + 1 - ConfigHelper::MapStartId));
  }
  RequireEach(data, "DropConfig",
              {{"ItemType", {static_cast<int>(ItemType::Equip)}}, {"Level", levels}});

  for (const SheetRow& group : data["DropConfig"]) {
    if (IsOf(group, "ItemType", ItemType::SkillBox)) {
      Expect(data, group, group.Int("Level") >= kLowestBookGroupLevel,
             "a skill-book group needs Level 50 or more");
    }
  }
  for (const SheetRow& drop : data["DropLimitConfig"]) {
    // The dates are compared as text, which follows the calendar only if both are written in one
    // fixed-width form with the year first. Equal dates count as never live.
    Expect(data, drop, drop.Text("StartDate") < drop.Text("EndDate"), "is never live");
  }
}

// Time away pays for equipment by the id of its group, without looking at the pieces.
void CheckSpecialPieceGroups(GameData& data) {
  const Key equipment{"ItemType", {static_cast<int>(ItemType::Equip)}};
  for (const SheetRow* group : Where(data["DropConfig"], {equipment})) {
    // Only ids up to the end of the special-piece range have a level tied to them. Later equipment
    // groups may mix pieces freely.
    if (group->Id() > kSpecialPieceGroups.last) continue;
    const Key listed{"Id", group->Ints("ItemIdList")};
    const auto fits = [level = SpecialPieceLevel(group->Id())](const SheetRow* piece) {
      return EquipTier{piece->Int("Cycle")} == EquipTier::Special &&
             piece->Int("LevelRequired") == level;
    };
    // Ids in the list that have no row in EquipConfig are not seen here, as only the rows found
    // are tested.
    Expect(data, *group, std::ranges::all_of(Where(data["EquipConfig"], {listed}), fits),
           "up to id 110, group 100 + n holds only special pieces of level n");
  }
}

void CheckExclusives(GameData& data) {
  // The position gives the Cycle, starting at 1. The increment sits inside the query below, so the
  // message already uses the right number.
  const std::vector<Values> slotsByFamily{Run(15, 20), Run(1007, 1012), Run(1013, 1018)};
  int family = 0;
  for (const Values& slots : slotsByFamily) {
    Values listed;
    for (const SheetRow* row : Where(data["ExclusiveConfig"], {{"Cycle", {++family}}})) {
      listed.push_back(row->Int("Part"));
    }
    // Comparing whole lists catches a missing, repeated, extra or misplaced part at once.
    if (listed != slots) {
      data.Fault(data["ExclusiveConfig"],
                 fmt::format("Cycle {} must list the parts {} to {} in order", family,
                             slots.front(), slots.back()));
    }
  }
  // A missing row would pass this loop unnoticed, but RequiredRows already asks for Cycle 2 with
  // Layer 1.
  for (const SheetRow* row :
       Where(data["ExclusiveDevourConfig"], {{"Cycle", {2}}, {"Layer", {1}}})) {
    Expect(data, *row, !row->Ints("UpItemIdList").empty(), "must carry the level costs");
  }
}

}  // namespace

void CheckItemRules(GameData& data) {
  CheckIdsAreDisjoint(data);
  CheckBuiltTypes(data);
  CheckBooksAndEggs(data);
  CheckTieredDrops(data, kHalidomIds, ItemType::Halidom);
  CheckTieredDrops(data, kRedStoneIds, ItemType::Material);
  for (const SheetRow& recipe : data["CompositeConfig"]) CheckRecipe(data, recipe);
  CheckTokenOffers(data);
  CheckDropGroups(data);
  CheckSpecialPieceGroups(data);
  CheckExclusives(data);
}

}  // namespace idle::packer
