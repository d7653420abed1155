#pragma once

#include <algorithm>
#include <string>

#include "core/enums/BattleEnums.h"

// The colours of qualities and states, as six hexadecimal digits without "#".
namespace idle::QualityConfigHelper {

// White for anything outside 1-9.
std::string GetQualityColor(int quality);

// Takes an item or a pointer to one.
std::string GetColor(const auto& item) {
  if constexpr (requires { item->GetQuality(); }) {
    return GetQualityColor(item->GetQuality());
  } else {
    return GetQualityColor(item.GetQuality());
  }
}

// The highest quality in a list of items, at least 1.
int GetMaxColor(const auto& items) {
  int highest = 1;
  for (const auto& item : items) highest = std::max(highest, item->GetQuality());
  return highest;
}

std::string GetMsgColor(int type);
std::string GetMsgColor(MsgType type);
std::string GetEquipTagColor(bool kept);
std::string GetTaskColor(bool done);
std::string GetEquipGroupColor(bool met);

}  // namespace idle::QualityConfigHelper
