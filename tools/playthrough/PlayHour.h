#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Services.h"
#include "playthrough/Hands.h"
#include "playthrough/Journal.h"

namespace idle {

// One day's hour of play, as the errands see it.
class PlayHour : public Hands {
 public:
  static constexpr double kSeconds = 3600;
  // The end of the hour is kept for the errands.
  static constexpr double kClosingSeconds = 300;

  // Begins now, in a game that is running.
  PlayHour(HeadlessGame& game, Journal& journal, int day);

  Moment Now() const;
  int Day() const { return day_; }
  double SecondsLeft() const { return kSeconds - Now().seconds; }
  double SecondsToFight() const { return SecondsLeft() - kClosingSeconds; }

  void Reached(std::string_view milestone) { journal_.Note(milestone, Now()); }
  bool HasReached(std::string_view milestone) const { return journal_.When(milestone).has_value(); }
  // Reports that an operation of the errand list has just succeeded.
  void Used(std::string_view operation);
  bool HasUsed(std::string_view operation) const;
  static std::string UseOf(std::string_view operation) { return "used " + std::string(operation); }

 private:
  Journal& journal_;
  int day_;
  WallTime start_;
};

}  // namespace idle
