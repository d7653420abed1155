#pragma once

#include <string>
#include <vector>

namespace idle {

struct MapConfig;

// The maps that the player has reached, in the pages in which they are offered. Pages count from 0.
namespace MapPages {

int PageOf(int mapId);
// The page of the furthest map. A player who has cleared the last map stays on its page.
int LastReached();
std::string Name(int page);
// The names of the pages up to `lastPage`.
std::vector<std::string> Names(int lastPage);
// The maps reached on a page, in order: all of them, or only the ten highest.
std::vector<const MapConfig*> MapsOn(int page, bool highestOnly);

}  // namespace MapPages
}  // namespace idle
