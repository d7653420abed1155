#pragma once

#include <string>

// The resource paths of the cell frames and portraits. A number outside a lookup's range gives the
// first picture of its kind, so a slip in a table never leaves a unit or a cell undrawn.
namespace idle::PrefabHelper {

// Item cells and their frames, by quality 1-9.
std::string GetBoxPrefab(int quality);
std::string GetBoxImage(int quality);
// The floating text over a unit.
std::string MessagePrefab();

std::string GetFashion(int id);       // 1-16
std::string GetValet(int id);         // 1-3
std::string GetMonster(int id);       // 1-5
std::string GetMonsterWorld(int id);  // 1-4
std::string MonsterDefend();          // the defended city

}  // namespace idle::PrefabHelper
