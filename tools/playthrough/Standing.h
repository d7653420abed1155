#pragma once

#include <cstdint>
#include <string>

namespace idle {

// Where the player stands at the end of a day.
struct Standing {
  // Of the running game, whose hero must be on the field.
  static Standing Measure(int day);

  bool IsFinite() const;
  // Whether there is a new map, floor or rebirth since an earlier day.
  bool IsBeyond(const Standing& earlier) const;

  std::string Text() const;
  // The columns are named as in the growth plan.
  static std::string CsvHeader();
  std::string CsvRow() const;

  int day = 0;
  double minutesPlayed = 0;
  int map = 0;
  std::int64_t floor = 0;
  std::int64_t level = 0;
  std::int64_t rebirths = 0;
  std::int64_t strength = 0;  // Of the average slot.
  double gold = 0;
  double experience = 0;
  double power = 0;
  double attack = 0;
  double defence = 0;
  double hp = 0;
  // The average damage against no defence: of the attack skills, and of the basic attack.
  double hit = 0;
  double plainHit = 0;
};

}  // namespace idle
