#pragma once

#include <tuple>

#include "core/json/JsonTraits.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "items/Item.h"
#include "items/Pet.h"

namespace idle::json {

// The type tags of saved items. Saves hold these names, so they never change.
template <>
struct Subtypes<Item> {
  static constexpr std::tuple kKinds{Kind<Equip>{"Equip"}, Kind<ExclusiveItem>{"ExclusiveItem"},
                                     Kind<Pet>{"Pet"}, Kind<SkillBook>{"SkillBook"},
                                     Kind<GiftPack>{"GiftPack"}};
};

}  // namespace idle::json
