/*
 * Fills the item, equipment, rune, exclusive and pet tables with a handful of rows before the body
 * of a derived test runs. A test can then build items by the constants below, or install rows of
 * its own afterwards. The rows refer to one another, as when a pack names a sword or an entry
 * names a part and a cycle, so a changed id or value has to be followed through these helpers and
 * into the numbers the tests expect.
 */
#pragma once

#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/goods/PetTables.h"
#include "core/enums/ItemEnums.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {

// A running game with a few rows for every kind of item.
class LootTest : public GameTest {
 protected:
  // Large ids keep the plain items apart from the small ones below. Those repeat between kinds, as
  // with sword, card and pack 1, which works because each kind has a table of its own.
  static constexpr int kStone = 900001, kOre = 900002, kEgg = 900003, kBook = 900004;
  // Each sword's id is also its cycle in the equipment rows.
  static constexpr int kSword = 1, kRedSword = 2, kGoldenSword = 3, kDarkSword = 4, kChaosSword = 5;
  static constexpr int kHat = 6;
  // By family; the last belongs to none.
  static constexpr int kCard = 1, kGoldenCard = 2, kDarkCard = 3, kOddCard = 4;
  // The id of the one row in each of the four gift tables.
  static constexpr int kPack = 1;
  static constexpr int kAttack = 3, kCrit = 8, kMultiplier = 2001;
  // Each ordinary rune and suit has the id of its skill.
  static constexpr int kGoldenRune = 7, kLayerRune = 8, kChaosRune = 9, kLayerSuit = 8;

  LootTest() {
    AddPlainItems();
    UseEquipment();
    UseRunesAndSuits();
    UseExclusivesAndPets();
  }

 private:
  static void AddPlainItems() {
    const int material = static_cast<int>(ItemType::Material);
    // The maximum of 99 is what makes a cell of stones full in the bag test.
    AddRows<ItemConfigCategory>(
        {{.Id = kStone, .Name = "石头", .Type = material, .Price = 7, .MaxNum = 99, .Quality = 2},
         {.Id = kOre, .Name = "矿石", .Type = material, .MaxNum = 99},
         {.Id = kEgg, .Type = static_cast<int>(ItemType::Pet), .Quality = 3},
         {.Id = kBook, .Name = "秘籍", .MaxNum = 99}});
    // The book and its skill share one id.
    AddRows<SkillConfigCategory>({{.Id = kBook, .SkillId = kBook}});
    UseRows<GiftPackConfigCategory>({{.Id = kPack, .Name = "礼包"}});
  }

  static void UseEquipment() {
    // Level 450 and a base attack of 1000 are the same for all pieces, so differences in a result
    // come from cycle, part, quality or role. Tests rely on both numbers, for instance in the bag
    // order 10456.
    const auto piece = [](int id, int cycle, int part, int quality, int role = 1) {
      return EquipConfig{.Id = id,
                         .Cycle = cycle,
                         .LevelRequired = 450,
                         .Name = "装备",
                         .Part = part,
                         .BaseArray = {kAttack},
                         .AttributeBase = {1000},
                         .Quality = quality,
                         .Role = role};
    };
    // A quality of 0 leaves the ordinary and the chaos sword open to any quality; the other pieces
    // have a fixed one. The hat alone has cycle 0 and role 0.
    UseRows<EquipConfigCategory>({piece(kSword, 1, 1, 0), piece(kRedSword, 2, 1, 6),
                                  piece(kGoldenSword, 3, 21, 7), piece(kDarkSword, 4, 31, 8),
                                  piece(kChaosSword, 5, 41, 0), piece(kHat, 0, 11, 1, 0)});
    std::vector<EquipQualityConfig> qualities;
    std::vector<AttrEntryConfig> entries;
    // All nine qualities add the same 30 attack, so the tests can tell this share from the base.
    for (int quality = 1; quality <= 9; ++quality) qualities.push_back({quality, {kAttack}, {30}});
    // Has to list the part of each piece above, or the entry rows would not apply to it.
    const std::vector parts{1, 11, 21, 31, 41};
    for (int cycle = 0; cycle <= 5; ++cycle) {
      // Two rows per cycle with ids that cannot collide: 1 and 2 for cycle 0, up to 11 and 12 for
      // cycle 5. Crit runs from 1 to 90, wide enough that two full rolls hardly ever agree, which
      // the tests for differing pieces need. The multiplier is fixed at 5.
      entries.push_back({cycle * 2 + 1, kCrit, 0, "", 1, 90, parts, cycle, 9, 0});
      entries.push_back({cycle * 2 + 2, kMultiplier, 0, "", 5, 5, parts, cycle, 1, 1});
    }
    UseRows<EquipQualityConfigCategory>(qualities);
    UseRows<AttrEntryConfigCategory>(entries);
    UseRows<GiftPackEquipConfigCategory>(
        {{.Id = kPack, .EquipId = kRedSword, .AttrIdList = {kCrit}, .Quality = 6, .Cycle = 2}});
  }

  static void UseRunesAndSuits() {
    // The quality ranges keep the two apart: 5 to 8 for the layer rune and 9 alone for the chaos
    // rune.
    std::vector<SkillRuneConfig> runes{
        {.Id = kGoldenRune, .Type = 2, .EquipRate = 1, .Role = 1, .SkillId = 1001},
        {.Id = kLayerRune,
         .Type = 3,
         .EquipRate = 1,
         .StartQuality = 5,
         .EndQuality = 8,
         .SkillLayer = 4},
        {.Id = kChaosRune, .Type = 5, .Role = 1, .StartQuality = 9, .EndQuality = 9}};
    std::vector<SkillSuitConfig> suits{{.Id = kLayerSuit, .Type = 9, .SkillLayer = 4}};
    for (int role = 1; role <= 3; ++role) {
      // Gives ids 1001 to 1009, 2001 to 2009 and 3001 to 3009. Dividing an id by 1000 yields the
      // role, and rune, suit and skill share the id, so a test can compare a suit with a rune
      // directly.
      for (int id = role * 1000 + 1; id <= role * 1000 + 9; ++id) {
        runes.push_back({.Id = id, .Type = 1, .EquipRate = 1, .Role = role, .SkillId = id});
        suits.push_back({.Id = id, .Type = 1, .SkillId = id});
      }
    }
    UseRows<SkillRuneConfigCategory>(runes);
    UseRows<SkillSuitConfigCategory>(suits);
    // Exclusives of quality 5 must find a double hit to carry, so the table needs at least one
    // row.
    UseRows<SkillDoubleHitConfigCategory>({{.Id = 1}});
  }

  static void UseExclusivesAndPets() {
    UseRows<ExclusiveConfigCategory>({{kCard, "专属", 1, 15},
                                      {kGoldenCard, "专属", 2, 1007},
                                      {kDarkCard, "专属", 3, 1013},
                                      {kOddCard, "专属", 4, 15}});
    // The pack names the card without a family together with its quality, rune and double hit, so
    // nothing about it has to be rolled.
    UseRows<GiftPackExclusiveConfigCategory>(
        {{.Id = kPack, .ExclusiveId = kOddCard, .Quality = 5, .RuneId = 1001, .DoubeId = 1}});
    UseRows<PetConfigCategory>(
        {{.Id = 1, .AttrId = kAttack, .AttrValue = 2, .StartQuality = 1, .EndQuality = 99}});
    // Ids and values pair up by position. Both flairs raise attack, so the growth test sees their
    // sum in one attribute.
    UseRows<GiftPackPetCategory>(
        {{.Id = kPack, .AttrIdList = {kAttack, kAttack}, .AttrValueList = {20, 30}, .Role = 2}});
  }
};

}  // namespace idle
