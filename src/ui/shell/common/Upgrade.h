#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "items/ItemFwd.h"
#include "profile/bag/Cost.h"

// The steps that every screen which sells something shares.
namespace idle {

inline constexpr std::string_view kShortOfMaterials = "没有足够的材料";

// Pays the whole cost and hands over the gains, or changes nothing and says why in a toast:
// `shortText`, if there is one, when gold or a material is short, and otherwise the bag's words.
bool TryPay(const Cost& cost, std::string_view shortText = {}, const ItemList& gains = {});

// How far a gain reaches at once. The rest follows with the next map and the periodic save.
enum class Reach { Player, Hero, HeroAndSave };

// Has the attributes worked out anew, after a level was raised.
void ApplyGain(Reach reach);

// Pays as TryPay does; then calls `raise` and applies the gain.
bool Upgrade(const Cost& cost, std::string_view shortText, const std::function<void()>& raise,
             Reach reach = Reach::HeroAndSave);
// The same for taking levels back, which costs a fixed fee and may give a refund.
bool PaidReset(const std::function<void()>& reset, const ItemList& refund = {});

// A price in yellow when the player can pay it, and in red when not.
std::string PriceText(std::string_view price, bool affordable);
// "3 /5": what the player holds, coloured as a price, against what is needed. `label` goes first.
std::string HoldingText(std::int64_t held, std::int64_t needed, std::string_view label = {});
// "红宝石:3/ 5", all of it coloured as a price.
std::string NamedHoldingText(std::string_view name, std::int64_t held, std::int64_t needed);

}  // namespace idle
