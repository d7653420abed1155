#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace idle {

class BoxItem;
class Equip;
class ExclusiveItem;
class GiftPack;
class Item;
class Pet;
class SkillBook;

using BoxItemPtr = std::shared_ptr<BoxItem>;
using EquipPtr = std::shared_ptr<Equip>;
using ExclusiveItemPtr = std::shared_ptr<ExclusiveItem>;
using ItemPtr = std::shared_ptr<Item>;
using PetPtr = std::shared_ptr<Pet>;
using ItemList = std::vector<ItemPtr>;

// A random attribute entry of a piece of equipment: attribute id and value.
using AttrEntry = std::pair<int, std::int64_t>;
using AttrEntries = std::vector<AttrEntry>;

}  // namespace idle
