#pragma once

#include <span>
#include <string_view>
#include <utility>

// Looks up enum members by name or position. An enum takes part by declaring, beside itself,
// `EnumHelper::Names<E> EnumNames(E)`, which lists its members in ascending order.
namespace idle::EnumHelper {

template <class E>
using Member = std::pair<E, std::string_view>;

template <class E>
using Names = std::span<const Member<E>>;

// The position of `value` among the members, or -1 when it is none of them.
template <class E>
int EnumIndex(int value) {
  int index = 0;
  for (const auto& member : EnumNames(E{})) {
    if (static_cast<int>(member.first) == value) return index;
    ++index;
  }
  return -1;
}

// The member of exactly that name, or the zero value when there is none.
template <class E>
E FromString(std::string_view text) {
  for (const auto& [value, name] : EnumNames(E{})) {
    if (name == text) return value;
  }
  return E{};
}

}  // namespace idle::EnumHelper
