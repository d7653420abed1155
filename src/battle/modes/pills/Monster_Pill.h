#pragma once

#include "battle/monsters/AMonster.h"

namespace idle {

struct MonsterPillConfig;

// What the monsters of all three pill tracks share.
class APillMonster : public AMonster {
 protected:
  APillMonster(int type, int layer);

  const MonsterPillConfig& config;
};

// A monster of the first track. Its death pays a limited drop times its layer.
class Monster_Pill : public APillMonster {
 public:
  static constexpr int kTrack = 1;

  explicit Monster_Pill(int layer);

 private:
  void BuildReword() override;
};

// A monster of the second or the third track (`type`), with skills and no reward of its own.
class Monster_Pill2 : public APillMonster {
 public:
  Monster_Pill2(int type, int layer);
};

}  // namespace idle
