#pragma once

#include "core/EnumHelper.h"

namespace idle {

// What a guide task asks for.
enum class TaskType : int {
  Tower = 1,
  Equip = 2,
  Strength = 3,
  ToCopy = 4,
  Recovery = 5,
  SkillBook = 6,
  BindAccount = 7,
  Cycle = 8,
};

// What an achievement counts. The save holds these by name.
enum class AchievementSourceType : int {
  Advert = 1,
  RealAdvert = 2,
  Strong = 3,
  Refine = 4,
  Level = 5,
  BossFamily = 6,
  EquipCopy = 7,
  Defend = 8,
  Infinite = 9,
  Legacy = 10,
};

EnumHelper::Names<AchievementSourceType> EnumNames(AchievementSourceType);

// What a claimed achievement gives.
enum class AchievementRewardType : int {
  Attr = 1,
  Suit = 2,
  Stone = 3,
  SoulRing = 4,
  Tower = 5,
  Skill = 6,
};

// A change that the player object is asked to act on.
enum class UserChangeType : int {
  LevelUp = 0,
  AttrChange = 1,
};

// The lifetime counters.
enum class RecordType : int {
  AdReal = 0,
  AdVirtual = 1,
};

// The daily counters of the reward panel.
enum class ADTypeEnum : int {
  GoldCount = 1,
  ExpCount = 2,
  CopyTicketCount = 3,
  StoneCount = 4,
  ErrorCount = 99,
};

}  // namespace idle
