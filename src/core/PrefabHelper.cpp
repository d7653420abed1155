/*
 * Builds resource paths by joining a fixed stem to a number that OrFirst has already brought into
 * range, so the numbered lookups share one fallback. The box prefab takes its name from a table
 * instead, because those names follow no single pattern.
 */
#include "core/PrefabHelper.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace idle::PrefabHelper {
namespace {

constexpr std::array kBoxNames{"Box_White", "Box_Green", "Box_Blue", "Box_Pink", "Box_Orange",
                               "Box6",      "Box7",      "Box8",     "Box9"};
constexpr int kQualities = kBoxNames.size();
constexpr int kFashions = 16;
constexpr int kValets = 3;
constexpr int kMonsters = 5;
constexpr int kWorldMonsters = 4;

// A number out of range becomes 1, not the nearest bound: with nine qualities, 0 and 10 both give
// 1.
int OrFirst(int number, int count) { return number >= 1 && number <= count ? number : 1; }

std::string Numbered(std::string_view stem, int number, int count) {
  return fmt::format("{}{}", stem, OrFirst(number, count));
}

}  // namespace

std::string GetBoxPrefab(int quality) {
  // Qualities count from 1 and the array from 0, so quality 5 reads index 4, "Box_Orange". OrFirst
  // runs before the subtraction, which keeps the index within 0-8.
  return fmt::format("Prefab/Window/{}", kBoxNames[OrFirst(quality, kQualities) - 1]);
}

std::string GetBoxImage(int quality) { return Numbered("UI/Bag/Box", quality, kQualities); }
std::string MessagePrefab() { return "Prefab/Dialog/Msg"; }

std::string GetFashion(int id) { return Numbered("UI/Player/Fashion", id, kFashions); }
std::string GetValet(int id) { return Numbered("UI/Player/Player_Valet", id, kValets); }
std::string GetMonster(int id) { return Numbered("UI/Player/Player_Monster", id, kMonsters); }
std::string GetMonsterWorld(int id) {
  return Numbered("UI/Player/Player_World", id, kWorldMonsters);
}
std::string MonsterDefend() { return "UI/Player/Player_Defend"; }

}  // namespace idle::PrefabHelper
