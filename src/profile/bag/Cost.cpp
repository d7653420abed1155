/*
 * Builds up a price through chained calls and puts refusals into words. The builders reject
 * negative amounts, add to running totals of gold, goods by kind and id, and particular entries,
 * and return the same Cost. Nothing is taken from the player here: Payment reads the totals later.
 */
#include "profile/bag/Cost.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/Numeric.h"
#include "items/BoxItem.h"
#include "profile/bag/Materials.h"

namespace idle {
namespace {

void RejectNegative(auto amount) {
  if (amount < 0) throw std::invalid_argument("a cost cannot be negative");
}

}  // namespace

Cost& Cost::Gold(double amount) {
  RejectNegative(amount);
  gold_ += amount;
  return *this;
}

Cost& Cost::Fee(double amount) {
  goldMustRemain_ = true;
  return Gold(amount);
}

Cost& Cost::Items(ItemType type, int id, std::int64_t count) {
  RejectNegative(count);
  // The stock knows its items by id alone.
  if (IsKeptInStock(type, id)) type = ItemType::Card;
  // Payment compares a line of stock goods with the whole stock, so two lines of 30 would both
  // pass against a stock of 50. Merged into one line of 60 they are refused.
  const auto same = std::ranges::find_if(
      goods_, [&](const Goods& goods) { return goods.type == type && goods.id == id; });
  if (same != goods_.end()) {
    same->count = SaturatingAdd(same->count, count);
  } else if (count > 0) {
    goods_.push_back({type, id, count});
  }
  return *this;
}

Cost& Cost::Entry(BoxItemPtr entry) {
  // Read before the pointer is moved away on the next line.
  const std::int64_t count = entry ? entry->MagicNubmer.Data : 0;
  return Entry(std::move(entry), count);
}

Cost& Cost::Entry(BoxItemPtr entry, std::int64_t count) {
  RejectNegative(count);
  entries_.emplace_back(std::move(entry), count);
  return *this;
}

std::string BagResult::Text() const {
  switch (Reason) {
    case Refusal::None:
      break;
    case Refusal::GoldShort:
      return "金币不足";
    case Refusal::MaterialShort:
      return "材料不足";
    case Refusal::BagFull:
      // Tabs count from 0 in code and from 1 on screen.
      return fmt::format("包裹{}已经满了,请清理包裹", Tab + 1);
    case Refusal::EntryGone:
      return "道具不存在";
    case Refusal::WrongItem:
      return "该道具不能这样使用";
    case Refusal::TicketsFull:
      return "次数已经满了";
    case Refusal::LevelAtCap:
      return "已经满级了";
    case Refusal::PetsFull:
      return "宠物上阵位置已经满了";
    case Refusal::SkillKnown:
      return "已经学会该技能了";
    case Refusal::SkillUnknown:
      return "请先学习该技能";
  }
  return {};
}

}  // namespace idle
