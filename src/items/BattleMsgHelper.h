#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "items/ItemFwd.h"

// Builds the lines of the battle log, with colour tags. An amount of 0 leaves its part out.
namespace idle::BattleMsgHelper {

// A kill. A burst of n pays everything n + 1 times; `newRate` is the beginners' experience factor.
std::string BuildMonsterDeadMessage(std::string_view name, int quality, double exp, double gold,
                                    const ItemList& items, int burstMul, int soulRise, int newRate);

// The same for a unit, by its Name and Quality.
std::string BuildMonsterDeadMessage(const auto& monster, double exp, double gold,
                                    const ItemList& items, int burstMul, int soulRise = 0,
                                    int newRate = 0) {
  return BuildMonsterDeadMessage(monster.Name, monster.Quality, exp, gold, items, burstMul,
                                 soulRise, newRate);
}

// Rewards.
std::string BuildRewardMessage(std::string_view src, double exp, double gold,
                               const ItemList& items);
std::string BuildTowerSuccessMessage(double riseExp, double riseGold, double exp, double gold,
                                     std::int64_t floor, const ItemList& items);
std::string BuildCopySuccessMessage();
std::string BuildGiftPackMessage(std::string_view src, double exp, double gold,
                                 const ItemList& items);
std::string BuildGiftPackMessage(const ItemList& items);
std::string BuildAutoRecoveryMessage(int equipQuantity, const ItemList& items, double gold);

// Income.
std::string BuildSecondExpMessage(double exp, double gold);
std::string BuildOfflineMessage(std::int64_t time, std::int64_t floor, double exp, double gold,
                                int itemCount);
std::string BuildTimeErrorMessage();

}  // namespace idle::BattleMsgHelper
