#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/OrderedMap.h"
#include "core/Records.h"

namespace idle {

struct UserDocument;

struct PillStep {
  int attrId;
  double gain;
  std::int64_t fee;
};

// What sets one of the three pill tracks apart. Its level is the number of steps taken.
struct PillTrack {
  static constexpr int kPointsPerStage = 20;

  const char* name;
  const char* pillName;
  int pillId;
  MagicData UserDocument::*level;
  std::int64_t fullLevel;
  // The step that leads on from a level.
  PillStep (*stepFrom)(std::int64_t level);
  // What all steps up to a level add, by attribute id.
  OrderedMap<int, double> (*totalsAt)(std::int64_t level);
  std::array<const char*, kPointsPerStage> PillNameList;
};

std::span<const PillTrack> PillTracks();

}  // namespace idle
