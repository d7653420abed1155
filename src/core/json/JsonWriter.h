#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>

#include "core/json/JsonTraits.h"

namespace idle::json {

// Writes any value whose classes list their `Members`. Include it from source files only.
class Writer {
 public:
  std::string Text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

  // Called by `Members` for each member.
  template <class T>
  void operator()(std::string_view name, const T& value) {
    PlainText(name);
    Write(value);
  }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      out_.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      out_.Int64(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      out_.Double(Finite(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
      WriteText(value);
    } else if constexpr (Optional<T> || Pointer<T>) {
      WriteNullable(value);
    } else if constexpr (List<T>) {
      out_.StartArray();
      for (const auto& element : value) Write(element);
      out_.EndArray();
    } else {
      out_.StartObject();
      WriteMembers(value);
      out_.EndObject();
    }
  }

 private:
  // A document holds no infinity and no NaN, which no reader of JSON is bound to take: an infinity
  // is written as the largest finite number of its sign, where the game's sums stop, and a NaN,
  // which is no amount at all, as 0.
  static double Finite(double number);
  // For names known to be well-formed text.
  void PlainText(std::string_view text) {
    out_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  }
  // Replaces bytes that are not UTF-8, which the reader would take for damage.
  void WriteText(std::string_view text);

  template <class T>
  void WriteNullable(const T& holder) {
    if (!holder) {
      out_.Null();
    } else if constexpr (Pointer<T> && Extensible<std::remove_cvref_t<decltype(*holder)>>) {
      WriteActualKind(*holder);
    } else {
      Write(*holder);
    }
  }

  template <class Base>
  void WriteActualKind(const Base& object) {
    if (typeid(object) == typeid(Base)) return Write(object);
    const auto tryKinds = [&](const auto&... kinds) { return (WriteTagged(object, kinds) || ...); };
    if (!std::apply(tryKinds, Subtypes<Base>::kKinds)) {
      throw std::logic_error(std::string("No type tag for ") + typeid(object).name());
    }
  }

  template <class Base, class Derived>
  bool WriteTagged(const Base& object, const Kind<Derived>& kind) {
    if (typeid(object) != typeid(Derived)) return false;
    out_.StartObject();
    PlainText(kTypeTag);
    PlainText(kind.Name);
    WriteMembers(static_cast<const Derived&>(object));
    out_.EndObject();
    return true;
  }

  template <class T>
  void WriteMembers(const T& value) {
    if constexpr (Pair<T>) {
      (*this)("Key", value.first);
      (*this)("Value", value.second);
    } else if constexpr (Map<T>) {
      for (const auto& [key, element] : value) {
        WriteKey(key);
        Write(element);
      }
    } else {
      // One list of members serves reading and writing, so it cannot be const.
      const_cast<T&>(value).Members(*this);
    }
  }

  template <class Key>
  void WriteKey(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
      WriteText(key);
    } else if constexpr (std::is_enum_v<Key>) {
      for (const auto& [member, name] : EnumNames(key)) {
        if (member == key) return PlainText(name);
      }
      WriteKey(static_cast<std::underlying_type_t<Key>>(key));
    } else {
      PlainText(std::to_string(key));
    }
  }

  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> out_{buffer_};
};

template <class T>
std::string Serialize(const T& value) {
  Writer writer;
  writer.Write(value);
  return writer.Text();
}

}  // namespace idle::json
