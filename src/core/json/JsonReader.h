#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/json/JsonTraits.h"

// Reads any value whose classes list their `Members`. Include it from source files only.
//
// A member that is absent or null keeps its value, and an unknown one is ignored. A null entry of a
// list or map of pointers is dropped, so the game never meets one. A class may have an
// `AfterRead()` to rebuild or check what follows from its members. Anything else that does not fit
// throws.
namespace idle::json {

using Value = rapidjson::Value;

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tree of one JSON text, of any depth.
class Document {
 public:
  explicit Document(std::string_view text);
  const Value& Root() const { return tree_; }

 private:
  // The tree's strings point into it.
  std::string text_;
  rapidjson::Document tree_;
};

void Expect(bool holds, const char* what);
std::string_view TextOf(const Value& value);
std::int64_t ParseInteger(std::string_view text);

template <class T>
void Read(const Value& value, T& target);

// Hands the members of one JSON object to a class's `Members`.
class ObjectReader {
 public:
  explicit ObjectReader(const Value& object);

  template <class T>
  void operator()(std::string_view name, T& target) {
    const Value* value = Find(name);
    if (value != nullptr && !value->IsNull()) Read(*value, target);
  }

  const Value* Find(std::string_view name);

 private:
  const Value& object_;
  // Members are mostly asked for in the order they were written, so the search starts here.
  rapidjson::SizeType next_ = 0;
};

template <class T>
T Narrow(std::int64_t number) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(Narrow<std::underlying_type_t<T>>(number));
  } else {
    Expect(std::in_range<T>(number), "a number within range");
    return static_cast<T>(number);
  }
}

// The writer writes no infinity, but earlier releases wrote one for a sum that had grown past the
// largest number. It is read as that number, where the sums now stop. Any other number that is not
// finite is left for the reader's caller to judge.
template <class T>
T ReadReal(double number) {
  if (number == std::numeric_limits<double>::infinity()) return std::numeric_limits<T>::max();
  return static_cast<T>(number);
}

template <class Key>
Key ReadKey(std::string_view text) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return std::string(text);
  } else {
    if constexpr (std::is_enum_v<Key>) {
      for (const auto& [member, name] : EnumNames(Key{})) {
        if (name == text) return member;
      }
    }
    return Narrow<Key>(ParseInteger(text));
  }
}

template <class T>
void ReadList(const Value& value, T& list) {
  Expect(value.IsArray(), "an array");
  list.clear();
  list.reserve(value.Size());
  for (const Value& entry : value.GetArray()) {
    if (Pointer<typename T::value_type> && entry.IsNull()) continue;
    typename T::value_type element{};
    Read(entry, element);
    list.push_back(std::move(element));
  }
}

template <class T>
void ReadMap(const Value& value, T& map) {
  Expect(value.IsObject(), "an object");
  map.clear();
  for (const auto& entry : value.GetObject()) {
    if (Pointer<typename T::mapped_type> && entry.value.IsNull()) continue;
    Read(entry.value, map[ReadKey<typename T::key_type>(TextOf(entry.name))]);
  }
}

template <class T>
void ReadObject(const Value& value, T& object) {
  ObjectReader members(value);
  if constexpr (Pair<T>) {
    members("Key", object.first);
    members("Value", object.second);
  } else {
    object.Members(members);
    if constexpr (requires { object.AfterRead(); }) object.AfterRead();
  }
}

template <class T>
std::shared_ptr<T> ReadNew(const Value& value) {
  auto object = std::make_shared<T>();
  Read(value, *object);
  return object;
}

template <class Base>
std::shared_ptr<Base> ReadPointer(const Value& value) {
  if constexpr (Extensible<Base>) {
    if (const Value* tag = ObjectReader(value).Find(kTypeTag)) {
      std::shared_ptr<Base> object;
      const auto tryKind = [&]<class Derived>(const Kind<Derived>& kind) {
        if (kind.Name == TextOf(*tag)) object = ReadNew<Derived>(value);
      };
      std::apply([&](const auto&... kinds) { (tryKind(kinds), ...); }, Subtypes<Base>::kKinds);
      Expect(object != nullptr, "a known type tag");
      return object;
    }
  }
  return ReadNew<Base>(value);
}

template <class T>
void Read(const Value& value, T& target) {
  if constexpr (std::is_same_v<T, bool>) {
    Expect(value.IsBool(), "true or false");
    target = value.GetBool();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    Expect(value.IsInt64(), "a whole number");
    target = Narrow<T>(value.GetInt64());
  } else if constexpr (std::is_floating_point_v<T>) {
    Expect(value.IsNumber(), "a number");
    target = ReadReal<T>(value.GetDouble());
  } else if constexpr (std::is_same_v<T, std::string>) {
    target = TextOf(value);
  } else if constexpr (Optional<T>) {
    if (!value.IsNull()) Read(value, target.emplace());
  } else if constexpr (Pointer<T>) {
    target = ReadPointer<typename T::element_type>(value);
  } else if constexpr (List<T>) {
    ReadList(value, target);
  } else if constexpr (Map<T>) {
    ReadMap(value, target);
  } else {
    ReadObject(value, target);
  }
}

template <class T>
void Deserialize(std::string_view text, T& target) {
  const Document document(text);
  Read(document.Root(), target);
}

}  // namespace idle::json
