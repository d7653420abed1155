#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The shapes of value that the JSON reader and writer tell apart.
namespace idle::json {

// The member that names an object's class where it is not the declared one.
inline constexpr std::string_view kTypeTag = "$type";

template <class T>
struct Kind {
  using Type = T;
  std::string_view Name;
};

// The classes that a `shared_ptr<Base>` may point at, besides `Base`. Specialise it with a tuple
// `kKinds` of `Kind`s.
template <class Base>
struct Subtypes;

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept Optional = kIsA<T, std::optional>;
template <class T>
concept Pointer = kIsA<T, std::shared_ptr>;
template <class T>
concept Pair = kIsA<T, std::pair>;
template <class T>
concept List = kIsA<T, std::vector>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
// A base class that is missing its `Subtypes` fails to compile, rather than being saved in part.
template <class T>
concept Extensible = std::is_polymorphic_v<T> && !std::is_final_v<T>;

}  // namespace idle::json
