/*
 * Plays 600 random operations and compares the bag with an independent account after each one.
 * AnyOperation picks an operation, whose helper returns the bag's answer together with the change
 * in totals it should cause. Survey then lists where each item lies, and Owned turns that list
 * into totals. An accepted change is added to the books, while a refusal must leave the list
 * exactly as it was. Entries and worn items are remembered after they have moved on, so that later
 * steps also try stale ones.
 */
#include <map>
#include <random>
#include <set>

#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/ItemTables.h"
#include "profile/bag/Crafting.h"
#include "profile/bag/ItemUse.h"
#include "profile/bag/Recycling.h"
#include "profile/bag/Wearing.h"
#include "support/ProfileTest.h"

namespace idle {
namespace {

// Plays random operations on a nearly full bag, often through entries that have left it, and keeps
// books of its own on what the player must then own.
class RandomBagOperations : public ProfileTest {
 protected:
  // How many of each id the player owns, wherever they are. Pets have id 0.
  using Books = std::map<int, std::int64_t>;
  // Gold shares the books with the item ids, so its key must not be one of them.
  static constexpr int kGold = -1;
  static constexpr int kPack = 70;
  static constexpr int kEquip = static_cast<int>(ItemType::Equip);
  static constexpr int kMaterial = static_cast<int>(ItemType::Material);

  // An operation's result, and the change it must have made unless it was refused.
  struct Outcome {
    BagResult result;
    Books change;
  };

  RandomBagOperations() {
    UseRows<GiftPackConfigCategory>({{.Id = kPack,
                                      .ItemTypeList = {kMaterial, kEquip},
                                      .ItemIdList = {kOre, kRing},
                                      .ItemCountList = {2, 1}}});
    LeaveFreeCells(0, 8);
    LeaveFreeCells(BoxItem::kExclusiveTab, 13);
    LeaveFreeCells(BoxItem::kMaterialTab, 5);
    // Taken once the tabs are filled: the fillers hold the first places in user.Bags, and the
    // entries in play begin at this index. That holds as long as no filler leaves the list.
    fillers_ = user.Bags.size();
  }

  // The bound must be above zero. The remainder is used instead of a standard distribution because
  // the numbers of std::mt19937 are fixed by the standard, while those of a distribution differ
  // between libraries.
  int Below(std::size_t bound) { return static_cast<int>(random_() % bound); }

  // One of the entries in play now, or else one that was.
  BoxItemPtr AnyEntry() {
    const std::size_t live = user.Bags.size() - fillers_;
    // Four times in five a live entry is drawn and remembered, and the last line returns it.
    // Otherwise an earlier one is drawn, which may or may not still be in the bag. Null comes back
    // only while nothing has been remembered.
    if (live > 0 && Below(5) > 0)
      seen_.push_back(user.Bags.at(fillers_ + Below(live)));
    else if (!seen_.empty())
      return seen_.at(Below(seen_.size()));
    return seen_.empty() ? nullptr : seen_.back();
  }

  ItemPtr AnyGain() {
    // The whole list is built for each draw. Braces evaluate from left to right, so the random
    // numbers are used in the same order on every compiler.
    const ItemList gains{Stack(kOre, 1 + Below(6)),
                         Stack(kHerb, 1 + Below(6)),
                         Stack(kCard, 1),
                         ItemHelper::BuildItem(ItemType::GiftPack, kPack, 1, 3),
                         Piece(kSword),
                         Piece(kRing),
                         Piece(kGoldenSword, 7),
                         Seal(2),
                         PetOf(1)};
    return gains.at(Below(gains.size()));
  }

  Outcome Buy() {
    const ItemPtr gain = AnyGain();
    const int ores = Below(3);
    const int gold = Below(2) * 5;
    Books change{{kOre, -ores}, {kGold, -gold}};
    // Added rather than assigned, since the gain may be ore too: 4 ores bought for 2 ores and 5
    // gold change the ores by +2. It is worked out before the payment because the bag is handed
    // this very item.
    change[gain->ConfigId] += gain->IsStackable() ? gain->Count : 1;
    return {bag.Pay(Cost().Gold(gold).Material(kOre, ores), {gain}), change};
  }

  Outcome Craft() {
    const CompositeConfig recipe{.ItemTypeList = {kMaterial, kEquip},
                                 .ItemIdList = {kOre, kRing},
                                 .ItemCountList = {2, 1},
                                 .TargetId = kHerb,
                                 .TargetType = kMaterial};
    // The books expect one herb for 2 ores and a ring, whichever number from 1 to 3 is passed
    // last.
    return {Crafting::Composite(user, recipe, 1 + Below(3)), {{kOre, -2}, {kRing, -1}, {kHerb, 1}}};
  }

  Outcome Consume(const BoxItemPtr& entry) {
    const int id = entry->Item->ConfigId;
    // May be more than the entry holds, which is one way to provoke a refusal.
    const int n = 1 + Below(3);
    if (id == kPack)
      return {ItemUse::Use(user, entry, n), {{kPack, -n}, {kOre, 2 * n}, {kRing, n}}};
    if (id == kOre)
      return {Recycling::RecoverySingle(user, entry, n), {{kOre, -n}, {kGold, 10 * n}}};
    if (id == kHerb)
      return {Recycling::RecoverySingle(user, entry, n), {{kHerb, -n}, {kOre, 3 * n}}};
    if (id == kSeal) {
      return {Recycling::RecoverySingle(user, entry, 0),
              {{kSeal, -1}, {ItemHelper::SpecialId_Exclusive_Stone, 2}}};
    }
    // Read before the discard, as the entry's count need not survive it.
    const Books change{{id, -entry->MagicNubmer.Data}};
    return {bag.Discard(entry), change};
  }

  BagResult TakeOff(const ItemPtr& item) {
    if (const auto pet = std::dynamic_pointer_cast<Pet>(item)) return Wearing::RecallPet(user, pet);
    const auto* piece = dynamic_cast<const Equip*>(item.get());
    // A piece may fit several slots, so one of them is drawn. The item may never have been put on,
    // or may lie in another slot, and then the call must be refused without a trace.
    return Wearing::TakeOff(user, piece ? piece->Position.at(Below(piece->Position.size())) : 1,
                            item);
  }

  BagResult Wear(const BoxItemPtr& entry) {
    // Noted before the attempt, so the list also holds items whose wearing was refused.
    worn_.push_back(entry->Item);
    return entry->Item->Type == ItemType::Pet ? Wearing::SendPetToBattle(user, entry)
                                              : Wearing::Wear(user, entry);
  }

  Outcome Rearrange(const BoxItemPtr& entry) {
    if (Below(2) == 0) return {bag.SetLock(entry, !entry->Item->IsLock)};
    user.EquipGoldenSetting = Below(2) == 0;
    Wearing::ChangePlan(user, Below(2));
    bag.Sort();
    // A new plan or a sort moves things about but changes no total, hence the empty books.
    return {};
  }

  Outcome AnyOperation() {
    const BoxItemPtr entry = AnyEntry();
    // Out of 12 draws, 4 buy, 3 consume, 1 crafts, 1 rearranges, 1 wears and 2 take off. Without
    // an entry each of them buys, and until something has been worn the last two wear as well.
    const int choice = Below(12);
    if (choice < 4 || !entry) return Buy();
    if (choice < 7) return Consume(entry);
    if (choice < 8) return Craft();
    if (choice < 9) return Rearrange(entry);
    if (choice < 10 || worn_.empty()) return {Wear(entry)};
    return {TakeOff(worn_.at(Below(worn_.size())))};
  }

  // Where everything lies. Fails if an item is in two places or an entry is not alone in its cell.
  using Places = std::vector<std::tuple<const Item*, int, std::int64_t>>;
  Places Survey() const {
    Places places;
    std::set<std::pair<int, int>> cells;
    for (const BoxItemPtr& entry : user.Bags) {
      const int tab = entry->GetBagType();
      // The cell is claimed last, so only an entry with a valid count and number can occupy one.
      const bool sound = entry->MagicNubmer.Data > 0 && entry->BoxId >= 0 &&
                         entry->BoxId < Bag::Capacity(tab) &&
                         cells.emplace(tab, entry->BoxId).second;
      if (!sound) ADD_FAILURE() << "cell " << entry->BoxId << " of tab " << tab;
      places.emplace_back(entry->Item.get(), entry->BoxId, entry->MagicNubmer.Data);
    }
    const auto addPlans = [&places](const auto& plans) {
      for (const auto& [index, plan] : plans) {
        for (const auto& [slot, item] : plan)
          places.emplace_back(item.get(), -100 * index - slot, 1);
      }
    };
    addPlans(user.EquipPanelList);
    addPlans(user.EquipPanelGoldenList);
    addPlans(user.ExclusivePanelList);
    for (const PetPtr& pet : user.PetList) places.emplace_back(pet.get(), -1, 1);

    std::set<const Item*> items;
    for (const auto& place : places) items.insert(std::get<0>(place));
    // Each place names one item, so a smaller set means that an item lies in two places.
    EXPECT_EQ(items.size(), places.size());
    return places;
  }

  Books Owned(const Places& places) const {
    // Gold and cards take no cell, so the survey misses them and they are added here.
    Books owned{{kGold, static_cast<std::int64_t>(user.MagicGold.Data)},
                {kCard, bag.Count(ItemType::Card, kCard)}};
    for (const auto& [item, where, count] : places) owned[item->ConfigId] += count;
    return WithoutZeros(owned);
  }

  static Books WithoutZeros(Books books) {
    // Maps compare by key as well, so an id whose count fell to 0 would differ from one that was
    // never listed.
    std::erase_if(books, [](const auto& line) { return line.second == 0; });
    return books;
  }

 private:
  // The fixed seed lets a failing step be reached again.
  std::mt19937 random_{7};
  std::size_t fillers_ = 0;
  std::vector<BoxItemPtr> seen_;
  ItemList worn_;
};

TEST_F(RandomBagOperations, NothingIsDuplicatedOrLostAndARefusalChangesNothing) {
  Places places = Survey();
  Books books = Owned(places);
  std::map<Refusal, int> outcomes;
  for (int step = 0; step < 600 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    const auto [result, change] = AnyOperation();
    ++outcomes[result.Reason];
    // Survey runs before the exchange, which stores the new places and hands back the old ones.
    const Places before = std::exchange(places, Survey());
    if (result) {
      for (const auto& [id, count] : change) books[id] += count;
    } else {
      EXPECT_TRUE(places == before);
    }
    EXPECT_EQ(Owned(places), WithoutZeros(books));
  }
  using enum Refusal;
  // Each reason must have come up at least once, or the run would have proved nothing about it.
  for (const Refusal met : {None, GoldShort, MaterialShort, BagFull, EntryGone, WrongItem}) {
    EXPECT_GT(outcomes[met], 0) << static_cast<int>(met);
  }
}

}  // namespace
}  // namespace idle
