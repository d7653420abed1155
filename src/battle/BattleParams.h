#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace idle {

// What a dungeon screen tells the rule of its mode at the start:
//
//   BattleParams{{"MapId", mapId}, {"MapTime", startSecond}}
//
// A value is read as exactly the type it was given in. A missing key or another type is the
// screen's mistake and throws std::invalid_argument.
class BattleParams {
 public:
  using Value = std::variant<int, std::int64_t>;
  using Values = std::map<std::string, Value, std::less<>>;

  BattleParams() = default;
  BattleParams(std::initializer_list<Values::value_type> values) : values_(values) {}

  void Set(const std::string& key, Value value) { values_[key] = value; }

  int Int(std::string_view key) const;
  std::int64_t Long(std::string_view key) const;

 private:
  Values values_;
};

}  // namespace idle
