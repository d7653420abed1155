#pragma once

#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"
#include "profile/bag/Bag.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {

// A new player in a small world of its own: a few items, one skill, one set of equipment.
class ProfileTest : public GameTest {
 protected:
  // Items.
  static constexpr int kOre = 1;   // Stacks of 5, sold for 10 gold.
  static constexpr int kHerb = 2;  // Recycles into 3 ores.
  static constexpr int kCard = 3;
  static constexpr int kCharm = 4;  // An artifact.
  static constexpr int kBuff = 5;
  static constexpr int kGoldPack = 6;
  static constexpr int kSkill = 1001;  // Also its book, rune and suit.
  // Equipment of role 1, in tab 0, and one special piece.
  static constexpr int kSword = 11;
  static constexpr int kRobe = 12;
  static constexpr int kRing = 17;
  static constexpr int kRedSword = 21;
  static constexpr int kGoldenSword = 31;
  static constexpr int kDarkSword = 41;
  static constexpr int kHat = 51;
  // Exclusive items: this id and the next five, in parts 1 to 6.
  static constexpr int kSeal = 61;

  ProfileTest();
  // The same world under the whole interface. The field is cleared, since the world has no
  // monsters.
  struct WithWindows {};
  explicit ProfileTest(WithWindows);

  static ItemPtr Stack(int id, std::int64_t count);
  static EquipPtr Piece(int id, int quality = 1, int runeAndSuit = 0);
  static ExclusiveItemPtr Seal(int quality, int runeAndSuit = 0, int id = kSeal);
  static PetPtr PetOf(int quality);

  // Puts the item into a new cell and returns that entry.
  BoxItemPtr Put(const ItemPtr& item);
  // Fills a tab with things that nothing else stacks onto or asks for.
  void LeaveFreeCells(int tab, int cells);
  // The whole player, to show that a refusal changes nothing.
  std::string Saved() const;

  User& user = Player();
  Bag& bag = user.Bag();

 private:
  User& StartWithEmptyField();
  void UseSmallWorld();
};

}  // namespace idle
