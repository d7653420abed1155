/*
 * Turns the outcome of a kill, a reward, a recovery or an income tick into one line of rich text.
 * The builders pass amounts through FormatNumber and items through the tag helpers, then join the
 * pieces. Optional parts mostly bring their own leading comma, so a part can be left out without
 * disturbing its neighbours. Items are dereferenced unchecked, so a list must not hold null
 * pointers.
 */
#include "items/BattleMsgHelper.h"

#include <fmt/format.h>

#include "config/tables/goods/ItemTables.h"
#include "core/Numeric.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "items/Item.h"

namespace idle::BattleMsgHelper {
namespace {

using StringHelper::Colored;
using StringHelper::FormatNumber;

constexpr int kGiftQuality = 4;

std::string NameTag(std::string_view name, int quality) {
  return Colored(QualityConfigHelper::GetQualityColor(quality), fmt::format("[{}]", name));
}

std::string ItemTag(const Item& item) { return NameTag(item.Name, item.GetQuality()); }

std::string ItemTags(const ItemList& items) {
  std::string tags;
  for (const auto& item : items) tags += ItemTag(*item);
  return tags;
}

// The caption is tied to the number: a zero or negative amount yields an empty string and leaves
// no caption behind.
std::string Amount(std::string_view caption, double amount) {
  return amount > 0 ? fmt::format("{}{}", caption, FormatNumber(amount)) : "";
}

// The count appears only when the item's own Count or `times` exceeds 1: one item paid once shows
// just its tag, while a stack of 2 paid 3 times shows *6. `afterCount` follows a printed count,
// not a bare tag.
std::string Drops(const ItemList& items, std::int64_t times, std::string_view afterCount) {
  std::string text = items.empty() ? "" : ",掉落";
  for (const auto& item : items) {
    text += ItemTag(*item);
    if (item->Count > 1 || times > 1) {
      text += fmt::format("*{}{}", SaturatingMultiply(item->Count, times), afterCount);
    }
  }
  return text;
}

}  // namespace

std::string BuildMonsterDeadMessage(std::string_view name, int quality, double exp, double gold,
                                    const ItemList& items, int burstMul, int soulRise,
                                    int newRate) {
  // Widened before the addition so that the largest int cannot overflow. A burst of 2 gives 3
  // payments, and no burst gives 1.
  const auto times = std::int64_t{burstMul} + 1;
  std::string gains;
  if (burstMul > 0) gains += fmt::format("<color=#EE4444>连爆+{}</color>", burstMul);
  gains += Amount(",经验增加:", exp * static_cast<double>(times));
  // The factor is printed beside the amount, not multiplied into it: exp 100 with a burst of 2 and
  // a rate of 3 shows 300 and then *3.
  if (exp > 0 && newRate > 1) gains += fmt::format("*{}(新手福利)", newRate);
  gains += Amount(",金币增加:", gold * static_cast<double>(times)) + Drops(items, times, "");
  // Unlike experience, gold and drops, this count is shown as passed, without the burst's
  // multiple.
  if (soulRise > 0) gains += fmt::format(",炼魂:<color=#FF6600>魂环碎片</color>*{}", soulRise);
  return fmt::format("{}<color=white>死亡{}</color>", NameTag(name, quality), gains);
}

std::string BuildRewardMessage(std::string_view src, double exp, double gold,
                               const ItemList& items) {
  return std::string(src) + Amount(",经验增加:", exp) + Amount(",金币增加:", gold) +
         Drops(items, 1, " ");
}

std::string BuildTowerSuccessMessage(double /*riseExp*/, double /*riseGold*/, double exp,
                                     double gold, std::int64_t /*floor*/, const ItemList& items) {
  // Both amounts are formatted directly, so a zero is still printed here, and the items are named
  // without their counts.
  return fmt::format("闯关成功,奖励{},经验:{},金币奖励: {},收益提升", ItemTags(items),
                     FormatNumber(exp), FormatNumber(gold));
}

std::string BuildCopySuccessMessage() {
  return "<color=white>挑战副本成功,已自动解锁下一个副本</color>";
}

std::string BuildGiftPackMessage(std::string_view src, double exp, double gold,
                                 const ItemList& items) {
  auto text = fmt::format(" {}{}{}", src, Amount("经验", exp), Amount("金币", gold));
  // Names go in untagged because the whole line takes the single colour of kGiftQuality; a count
  // of 1 is written out too.
  for (const auto& item : items) text += fmt::format(",{0}*{1}", item->Name, item->Count);
  return Colored(QualityConfigHelper::GetQualityColor(kGiftQuality), text);
}

std::string BuildGiftPackMessage(const ItemList& items) { return "礼包获取:" + ItemTags(items); }

std::string BuildAutoRecoveryMessage(int equipQuantity, const ItemList& items, double gold) {
  auto text = fmt::format("回收{}件装备，获得", equipQuantity);
  for (const auto& item : items) {
    // The table's name wins over the item's own, which serves items that have no ItemConfig.
    text += fmt::format("{}个{}，", item->Count,
                        item->ItemConfig ? item->ItemConfig->Name : item->Name);
  }
  return gold > 0 ? text + FormatNumber(gold) + "金币" : text;
}

std::string BuildSecondExpMessage(double exp, double gold) {
  return fmt::format("获得经验收益{}，金币收益{}", FormatNumber(exp), FormatNumber(gold));
}

std::string BuildOfflineMessage(std::int64_t time, std::int64_t floor, double exp, double gold,
                                int itemCount) {
  return fmt::format(
      "离线时间{0}S,闯关{1}层 \n获得总经验{2}，总金币{3} \n装备{4}件,金币经验收益提升", time, floor,
      FormatNumber(exp), FormatNumber(gold), itemCount);
}

std::string BuildTimeErrorMessage() { return "时间不正确,没有收益，请校准自己的时间 "; }

}  // namespace idle::BattleMsgHelper
