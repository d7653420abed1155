#pragma once

#include <string_view>
#include <tuple>
#include <typeinfo>

#include "core/json/JsonTraits.h"

namespace idle::json {

// Shows a check every value inside a value whose classes list their `Members`, each before what it
// holds: the members of an object, the elements of a list, the values of a map, what a pointer
// holds as its actual class. Map keys are not shown. Include it from source files only.
template <class Check>
class Walker {
 public:
  explicit Walker(Check& check) : check_(check) {}

  // Called by `Members` for each member.
  template <class T>
  void operator()(std::string_view /*name*/, const T& value) {
    Walk(value);
  }

  template <class T>
  void Walk(const T& value) {
    check_(value);
    if constexpr (Optional<T> || Pointer<T>) {
      if (value) WalkHeld<T>(*value);
    } else if constexpr (List<T>) {
      for (const auto& element : value) Walk(element);
    } else if constexpr (Pair<T>) {
      Walk(value.first);
      Walk(value.second);
    } else if constexpr (Map<T>) {
      for (const auto& entry : value) Walk(entry.second);
    } else if constexpr (requires(T & object) { object.Members(*this); }) {
      // One list of members serves reading and writing, so it cannot be const.
      const_cast<T&>(value).Members(*this);
    }
  }

 private:
  template <class Holder, class Held>
  void WalkHeld(const Held& held) {
    if constexpr (Pointer<Holder> && Extensible<Held>) {
      WalkActualKind(held);
    } else {
      Walk(held);
    }
  }

  // A class that the writer cannot tag is walked as its base.
  template <class Base>
  void WalkActualKind(const Base& object) {
    const auto tryKinds = [&](const auto&... kinds) { return (WalkKind(object, kinds) || ...); };
    if (typeid(object) == typeid(Base) || !std::apply(tryKinds, Subtypes<Base>::kKinds)) {
      Walk(object);
    }
  }

  template <class Base, class Derived>
  bool WalkKind(const Base& object, const Kind<Derived>& /*kind*/) {
    if (typeid(object) != typeid(Derived)) return false;
    Walk(static_cast<const Derived&>(object));
    return true;
  }

  Check& check_;
};

template <class Check>
void Walk(const auto& value, Check& check) {
  Walker<Check> walker(check);
  walker.Walk(value);
}

}  // namespace idle::json
