#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace idle {

// A map that is walked in the order of insertion. Adding or erasing an entry moves the others, so
// hold no reference to a value across either. Walking gives constant values: change one through
// `map[key]` or `iterator.value()`.
template <class Key, class T>
using OrderedMap =
    tsl::ordered_map<Key, T, std::hash<Key>, std::equal_to<Key>, std::allocator<std::pair<Key, T>>,
                     std::vector<std::pair<Key, T>>>;

// The value under a key, or `fallback`; adds no entry.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto entry = map.find(key);
  return entry == map.end() ? std::move(fallback) : entry->second;
}

}  // namespace idle
