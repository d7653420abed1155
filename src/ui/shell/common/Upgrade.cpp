/*
 * Runs a purchase in a fixed order: pay, change the level, then refresh what depends on it. TryPay
 * is the gate: once it returns false the player has been told why, and the caller's change is not
 * run. The text helpers colour a price by whether it can be met.
 */
#include "ui/shell/common/Upgrade.h"

#include "core/events/PlayerEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "ui/shell/common/Prompts.h"

namespace idle {

bool TryPay(const Cost& cost, std::string_view shortText, const ItemList& gains) {
  const BagResult paid = Player().Bag().Pay(cost, gains);
  if (paid) return true;
  const bool isShort = paid.Reason == Refusal::GoldShort || paid.Reason == Refusal::MaterialShort;
  Refuse(isShort && !shortText.empty() ? std::string(shortText) : paid.Text());
  return false;
}

void ApplyGain(Reach reach) {
  // This reach ends here, with neither the info update nor the save.
  if (reach == Reach::Player) return Player().EventCenter.Raise(UserAttrChangeEvent{});
  Game().UpdateInfo();
  if (reach == Reach::HeroAndSave) Game().SaveData();
}

bool Upgrade(const Cost& cost, std::string_view shortText, const std::function<void()>& raise,
             Reach reach) {
  if (!TryPay(cost, shortText)) return false;
  // The level has to change before ApplyGain, or the attributes would be worked out from the old
  // one.
  raise();
  ApplyGain(reach);
  return true;
}

bool PaidReset(const std::function<void()>& reset, const ItemList& refund) {
  constexpr double kResetFee = 1e20;
  // The refund travels in the same payment as the fee, so a refusal grants neither and leaves
  // `reset` uncalled. 1垓 is 1e20, so the message and the constant must change together.
  if (!TryPay(Cost().Fee(kResetFee), "金币不足1垓", refund)) return false;
  reset();
  ApplyGain(Reach::Player);
  return true;
}

std::string PriceText(std::string_view price, bool affordable) {
  return StringHelper::Colored(affordable ? "FFFF00" : "FF0000", price);
}

std::string HoldingText(std::int64_t held, std::int64_t needed, std::string_view label) {
  // Only the label and the held amount are coloured; the needed amount stays plain.
  return fmt::format("{} /{}", PriceText(fmt::format("{}{}", label, held), held >= needed), needed);
}

std::string NamedHoldingText(std::string_view name, std::int64_t held, std::int64_t needed) {
  return PriceText(fmt::format("{}:{}/ {}", name, held, needed), held >= needed);
}

}  // namespace idle
