/*
 * Turns bag entries into materials and gold, or strips an upgraded piece and hands back what went
 * into it. Recycling gathers entries into a Batch, which sums their cost and returns side by side
 * and settles them in one payment; gold and the log line follow once that succeeds. Restore plans
 * a Restoration, checks that the player can pay and the bag has room, and resets the item just
 * before the payment.
 */
#include "profile/bag/Recycling.h"

#include <algorithm>
#include <functional>

#include "config/ConfigHelper.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/PetTables.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"
#include "items/SkillSuitHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Materials.h"

namespace idle::Recycling {
namespace {

// What the recycled entries give back when the bag has no room for it: the player who taps
// recycle is refused, while the rules recycle all the same and lose it as loot is lost.
enum class NoRoom { Refuse, Lose };

// Entries on their way to be recycled together.
class Batch {
 public:
  explicit Batch(User& user) : user_(user) {}

  void Add(const BoxItemPtr& entry, std::int64_t quantity) {
    cost_.Entry(entry, quantity);
    // A missing entry stays in the cost, so that the payment judges it, but it has no item to
    // price.
    if (!entry) return;
    std::int64_t price = 0;
    // UnitRecovery also fills in the price for one unit, so the gold line has to come after it. A
    // price of 30 for 4 units adds 120.
    AddMaterials(materials_, user_.UnitRecovery(*entry->Item, price), quantity);
    gold_ += static_cast<double>(price) * static_cast<double>(quantity);
  }

  // The reported count appears in the log line alone and does not affect what is paid. Whole
  // batches report their number of entries, a partial recycle its quantity.
  BagResult Recycle(std::int64_t reportedCount, RuleType ruleType, NoRoom noRoom) const {
    const ItemList returned = BuildMaterials(materials_);
    const auto paid = noRoom == NoRoom::Refuse ? user_.Bag().Pay(cost_, returned)
                                               : user_.Bag().PayAsLoot(cost_, returned);
    if (!paid) return paid;
    if (gold_ > 0) user_.AddExpAndGold(0, gold_);
    // What found no room is left out: its tab's toast already told of the loss.
    GlobalBus().Raise(BattleMsgEvent{.Message = BattleMsgHelper::BuildAutoRecoveryMessage(
                                         Saturate<int>(reportedCount), paid.Received, gold_),
                                     .Type = ruleType});
    return {};
  }

 private:
  User& user_;
  Cost cost_;
  MaterialCounts materials_;
  double gold_ = 0;
};

// What restoring gives, and the change to the item itself, which waits until nothing can refuse.
struct Restoration {
  ItemList returned;
  // Does nothing by default, so Restore can call it unconditionally; calling an empty
  // std::function would throw.
  std::function<void()> reset = [] {};
};

Restoration RestoreEquip(const EquipPtr& equip) {
  // The refund is worked out while the upgrades are still on the piece, since the reset wipes the
  // layer and list.
  ItemList returned = UpgradeRefund({equip});
  // The same object goes back, not a copy, so the later reset shows on the piece returned to the
  // bag.
  returned.push_back(equip);
  return {returned, [equip] { UndoUpgrades(*equip); }};
}

Restoration RestorePet(const PetPtr& pet) {
  // Experience spent on finished levels plus the part already gathered towards the next one.
  MaterialCounts spent{{ItemHelper::SpecialId_Pet_Exp,
                        PetConfigCategory::GetFeeTotal(pet->PetLevel.Data) + pet->LevelExp.Data}};
  if (const auto id = PetLayerMaterial(*pet)) {
    spent[*id] = PetConfigCategory::GetPetLayerFeeTotal(pet->PetLayer.Data);
  }
  ItemList returned = BuildMaterials(spent);
  returned.push_back(pet);
  return {returned, [pet] {
            pet->PetLevel.Data = 1;
            pet->PetLayer.Data = 1;
            pet->LevelExp.Data = 0;
          }};
}

// The item comes apart into a fresh one and all those that it devoured or ate for its levels.
Restoration RestoreExclusive(const ExclusiveItem& item) {
  ItemList returned;
  const auto addFresh = [&](int runeId, int suitId) {
    returned.push_back(std::make_shared<ExclusiveItem>(item.ConfigId, runeId, suitId, item.Quality,
                                                       item.DoubleHitId));
    returned.back()->Count = 1;
  };
  addFresh(item.RuneConfigId, item.SuitConfigId);
  // One fresh item for each stored rune, on top of the item's own: a list of 2 makes 3 items. The
  // suit list must be at least as long, or at() throws.
  for (std::size_t i = 0; i < item.RuneConfigIdList.size(); ++i) {
    addFresh(item.RuneConfigIdList[i], item.SuitConfigIdList.at(i));
  }

  const auto devoured = ExclusiveDevourConfigCategory::Instance().GetUseList(
      item.ExclusiveConfig->Cycle, item.GetLayer(), item.ExclusiveLevel);
  MaterialCounts spent(devoured.begin(), devoured.end());
  for (const auto& [runeId, levels] : item.LevelDict) {
    const SkillRuneConfig* rune = SkillRuneConfigCategory::Instance().TryGet(runeId);
    // The suit is picked once per rune, so the items given back for that rune's levels share it. A
    // rune missing from the table gets suit 0.
    const int suitId = rune == nullptr ? 0 : SkillSuitHelper::RandomSuitIdFor(0, *rune);
    for (int level = 0; level < levels; ++level) addFresh(runeId, suitId);
    // Added to what the devoured list may already hold under the same id. A rune with 3 levels
    // gives back 3 items, 150 stones and 15 hearts.
    spent[ItemHelper::SpecialId_Exclusive_Stone] += levels * kStonesPerExclusiveLevel;
    spent[ItemHelper::SpecialId_Exclusive_Heart] += levels * kHeartsPerExclusiveLevel;
  }
  Append(returned, BuildMaterials(spent));
  // No reset is needed, because the returned items are newly built and the old one leaves with its
  // entry.
  return {.returned = returned};
}

Restoration RestorationOf(const ItemPtr& item) {
  if (const auto equip = std::dynamic_pointer_cast<Equip>(item)) return RestoreEquip(equip);
  if (const auto pet = std::dynamic_pointer_cast<Pet>(item)) return RestorePet(pet);
  if (const auto exclusive = std::dynamic_pointer_cast<ExclusiveItem>(item)) {
    return RestoreExclusive(*exclusive);
  }
  // Other kinds return nothing, which Restore reports as WrongItem.
  return {};
}

BagResult RecycleWhole(User& user, const std::vector<BoxItemPtr>& entries, RuleType ruleType,
                       NoRoom noRoom) {
  // Nothing to recycle counts as success, without a payment or a log line.
  if (entries.empty()) return {};
  Batch batch(user);
  for (const BoxItemPtr& entry : entries) batch.Add(entry, entry ? entry->MagicNubmer.Data : 0);
  return batch.Recycle(std::ssize(entries), ruleType, noRoom);
}

}  // namespace

BagResult RecoveryAll(User& user, const std::vector<BoxItemPtr>& entries, RuleType ruleType) {
  return RecycleWhole(user, entries, ruleType, NoRoom::Refuse);
}

BagResult RecoverySingle(User& user, const BoxItemPtr& entry, std::int64_t quantity) {
  // Zero or less means the whole entry, which is then reported as 1.
  if (quantity <= 0) return RecoveryAll(user, {entry}, RuleType::Normal);
  Batch batch(user);
  batch.Add(entry, quantity);
  return batch.Recycle(quantity, RuleType::Normal, NoRoom::Refuse);
}

BagResult RecoverByRules(User& user, RuleType ruleType) {
  std::vector<BoxItemPtr> taken;
  // Matches are collected before anything is paid, because paying removes entries from user.Bags
  // and would upset a walk over it.
  std::ranges::copy_if(user.Bags, std::back_inserter(taken), [&user](const BoxItemPtr& entry) {
    return user.RecoveryNew.CheckRecovery(*entry->Item, RecoveryType::Other);
  });
  return RecycleWhole(user, taken, ruleType, NoRoom::Lose);
}

ItemList UpgradeRefund(const std::vector<EquipPtr>& pieces) {
  OrderedMap<int, int> spent;
  // The pieces write into one shared map, so the refund is built from their combined materials.
  for (const EquipPtr& piece : pieces) piece->GetRestoreItems(spent);
  return BuildMaterials({spent.begin(), spent.end()});
}

void UndoUpgrades(Equip& piece) {
  piece.Layer = 1;
  piece.HoneList.clear();
}

BagResult Restore(User& user, const BoxItemPtr& entry) {
  Cost cost;
  cost.Fee(static_cast<double>(ConfigHelper::RestoreGold)).Entry(entry);
  // Checked before the entry's item is read, and before any items are built for a player who
  // cannot pay.
  if (const auto affordable = user.Bag().Check(cost); !affordable) return affordable;
  const Restoration restoration = RestorationOf(entry->Item);
  if (restoration.returned.empty()) return {.Reason = Refusal::WrongItem};
  // The second check includes the returned items. The entry's own cell counts as free, since the
  // cost takes the entry out.
  if (const auto room = user.Bag().Check(cost, restoration.returned); !room) return room;
  // Placed between the last check and the payment: earlier, a refusal would cost the item its
  // upgrades; later, it would enter the bag still upgraded.
  restoration.reset();
  return user.Bag().Pay(cost, restoration.returned);
}

}  // namespace idle::Recycling
