/*
 * Spends items out of a bag entry and brings about what they are worth. Use trims the count,
 * builds the contents, pays the entry against them in one step, and applies effects such as
 * levels, tickets, gold or experience once the payment has gone through. SelectGift pays packs
 * against copies of the chosen item, and LearnSkill raises its event after paying for the book. A
 * refusal at any of these steps returns before the effects are reached.
 */
#include "profile/bag/ItemUse.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigHelper.h"
#include "config/tables/goods/ItemTables.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Materials.h"

namespace idle::ItemUse {
namespace {

// A pack of gold or experience is worth UseParam hours of income, which is paid every five seconds.
constexpr double kPaymentsPerHour = 720;

bool Is(const Item& item, ItemType type, int id) {
  return item.Type == type && item.ConfigId == id;
}

bool IsLevelStone(const Item& item) {
  return Is(item, ItemType::Material_Usable, ItemHelper::SpecialId_Level_Stone);
}

void LogReward(const std::string& title, double exp, double gold, const ItemList& items) {
  GlobalBus().Raise(
      BattleMsgEvent{.Message = BattleMsgHelper::BuildGiftPackMessage(title, exp, gold, items),
                     .Type = RuleType::Normal});
}

// The income is cut to a whole number before it is multiplied. With an income of 10.7, a UseParam
// of 2 and 3 packs, this gives 3 * 10 * 2 * 720 = 43200.
double PackIncome(const User& user, AttributeEnum income, const Item& pack, std::int64_t count) {
  return static_cast<double>(count) * std::trunc(user.AttributeBonus.GetTotalAttrDouble(income)) *
         pack.ItemConfig->UseParam * kPaymentsPerHour;
}

// What goes into the bag in exchange for the item. Kinds other than pets and gift packs give an
// empty list, so their payment has no gains and their worth comes from ApplyEffect instead.
ItemList Contents(const Item& item, std::int64_t count) {
  if (item.Type == ItemType::Pet) return BuildGains(ItemType::Pet, item.ConfigId, 1, count);
  const auto* pack = dynamic_cast<const GiftPack*>(&item);
  if (pack == nullptr) return {};
  ItemList contents;
  const GiftPackConfig& row = *pack->Config;
  for (std::size_t i = 0; i < row.ItemTypeList.size(); ++i) {
    const ItemType type{row.ItemTypeList[i]};
    // The packs are opened together: 3 packs that hold 5 of an item ask for 15 in one build.
    const std::int64_t number = SaturatingMultiply(count, row.ItemCountList.at(i));
    Append(contents, BuildGains(type, row.ItemIdList.at(i), 1, number));
  }
  return contents;
}

void CashTickets(User& user, int ticketId, std::int64_t count) {
  if (ticketId == ItemHelper::SpecialId_Copy_Ticket) {
    user.MagicCopyTikerCount.Data = SaturatingAdd(user.MagicCopyTikerCount.Data, count);
  } else if (ticketId == ItemHelper::SpecialId_Legacy_Ticket) {
    user.LegacyTikerCount.Data = SaturatingAdd(user.LegacyTikerCount.Data, count);
  } else if (ticketId == ItemHelper::SpecialId_Pill_Ticket) {
    // This ticket adds to a running time instead of a count.
    double& seconds = user.PillTime.Time.Data;
    seconds = SaturatingSum(seconds, static_cast<double>(count) * ConfigHelper::PillDefaultTime);
  }
}

void ApplyUsable(User& user, const Item& item, std::int64_t count) {
  if (IsLevelStone(item)) {
    // A plain addition is enough here, as LimitUse has already cut the count to the levels left
    // below the cap.
    user.MagicLevel.Data += count;
    // The next level costs what its own level costs, as after a level earned.
    user.SetUpExp();
    user.EventCenter.Raise(
        SetPlayerLevelEvent{.Cycle = user.Cycle.Data, .Level = user.MagicLevel.Data});
  } else if (item.ConfigId == ItemHelper::SpecialId_Talent_Book) {
    user.TalentExp.Data =
        SaturatingAdd(user.TalentExp.Data, SaturatingMultiply(count, item.ItemConfig->UseParam));
  }
}

void ApplyEffect(User& user, const BoxItemPtr& entry, std::int64_t count) {
  const Item& item = *entry->Item;
  if (item.Type == ItemType::Material_Usable) {
    ApplyUsable(user, item, count);
  } else if (item.Type == ItemType::Ticket) {
    CashTickets(user, item.ConfigId, count);
  } else if (item.Type == ItemType::SkillBox) {
    user.EventCenter.Raise(
        HeroUseSkillBookEvent{.IsLearn = false, .BoxItem = entry, .Quantity = count});
  } else if (item.Type == ItemType::GoldPack) {
    const double gold = PackIncome(user, AttributeEnum::SecondGold, item, count);
    user.AddExpAndGold(0, gold);
    LogReward("道具奖励", 0, gold, {});
  } else if (item.Type == ItemType::ExpPack) {
    const double exp = PackIncome(user, AttributeEnum::SecondExp, item, count);
    user.AddExpAndGold(exp, 0);
    LogReward("道具奖励", exp, 0, {});
  }
}

// Lowers the count to what would not be wasted.
BagResult LimitUse(const User& user, const Item& item, bool useAll, std::int64_t& count) {
  // Copy tickets are trimmed only when the caller passed kAll. With a stack of 10 and room for 3
  // more, the count becomes 3 and the other 7 stay in the entry. A quantity of 0 or an explicit
  // number goes through untrimmed.
  if (useAll && Is(item, ItemType::Ticket, ItemHelper::SpecialId_Copy_Ticket)) {
    count = std::min(count, ConfigHelper::CopyTicketMax - user.MagicCopyTikerCount.Data);
    if (count <= 0) return {.Reason = Refusal::TicketsFull};
  } else if (IsLevelStone(item)) {
    // Level stones are trimmed whatever quantity was asked for: at 2 levels below the cap, a
    // request for 5 uses 2.
    count = std::min(count, user.GetMaxLevel() - user.MagicLevel.Data);
    if (count <= 0) return {.Reason = Refusal::LevelAtCap};
  } else if (item.Type == ItemType::SkillBox && !user.FindSkill(item.ConfigId)) {
    return {.Reason = Refusal::SkillUnknown};
  }
  return {};
}

// Returns false when the item is not a Piece, which lets Multiply try the next type. True means
// the type matched, even if the number was 0. The loop stops at kTooManyPieces, since that many
// already overfill a tab and a huge number would only use up memory.
template <class Piece>
bool AppendCopies(const Item& item, std::int64_t number, ItemList& copies) {
  const auto* piece = dynamic_cast<const Piece*>(&item);
  if (piece == nullptr) return false;
  for (std::int64_t made = 0; made < std::min(number, kTooManyPieces); ++made) {
    copies.push_back(std::make_shared<Piece>(*piece));
    copies.back()->Count = 1;
  }
  return true;
}

// Pieces are copied, not rolled again: the player chose the one on show.
ItemList Multiply(const Item& item, std::int64_t times) {
  // An item whose Count is 0 stands for one. A Count of 2 chosen for 3 packs gives 6.
  const std::int64_t number = SaturatingMultiply(std::max<std::int64_t>(item.Count, 1), times);
  ItemList copies;
  if (AppendCopies<Equip>(item, number, copies) ||
      AppendCopies<ExclusiveItem>(item, number, copies) ||
      AppendCopies<Pet>(item, number, copies)) {
    return copies;
  }
  return ItemHelper::BuildItems(item.Type, item.ConfigId, 1, number);
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): the entry must outlive its payment.
BagResult Use(User& user, BoxItemPtr entry, std::int64_t quantity) {
  if (!user.Bag().Contains(entry)) return {.Reason = Refusal::EntryGone};
  const Item& item = *entry->Item;
  // Both 0 and kAll take the entry's full number here. They differ in LimitUse, which is told
  // about kAll alone.
  std::int64_t count = quantity > 0 ? quantity : entry->MagicNubmer.Data;
  if (const auto limited = LimitUse(user, item, quantity == kAll, count); !limited) return limited;

  const ItemList contents = Contents(item, count);
  // Cost and contents go in together, so a bag without room for the contents refuses before the
  // pack is spent.
  if (const auto paid = user.Bag().Pay(Cost().Entry(entry, count), contents); !paid) return paid;
  if (item.Type == ItemType::GiftPack) LogReward("礼包奖励:", 0, 0, contents);
  // Uses the local count because the payment lowers the number held by the entry itself.
  ApplyEffect(user, entry, count);
  return {};
}

BagResult SelectGift(User& user, const BoxItemPtr& entry, const Item& chosen, std::int64_t packs) {
  // Cost throws on a negative count, so such a number is turned into a refusal first.
  if (packs < 1) return {.Reason = Refusal::WrongItem};
  return user.Bag().Pay(Cost().Entry(entry, packs), Multiply(chosen, packs));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the entry must outlive its payment.
BagResult LearnSkill(User& user, BoxItemPtr book) {
  if (!user.Bag().Contains(book)) return {.Reason = Refusal::EntryGone};
  if (book->Item->Type != ItemType::SkillBox) return {.Reason = Refusal::WrongItem};
  // The reverse of the test in LimitUse: a book teaches a skill once, and after that its copies go
  // through Use.
  if (user.FindSkill(book->Item->ConfigId)) return {.Reason = Refusal::SkillKnown};
  if (const auto paid = user.Bag().Pay(Cost().Entry(book, 1)); !paid) return paid;
  user.EventCenter.Raise(HeroUseSkillBookEvent{.IsLearn = true, .BoxItem = book, .Quantity = 1});
  return {};
}

}  // namespace idle::ItemUse
