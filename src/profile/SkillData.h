#pragma once

#include <cstdint>

#include "core/Records.h"
#include "profile/Ledger.h"
#include "profile/ProfileFwd.h"

namespace idle {

struct SkillConfig;

enum class SkillStatus { Normal = 0, Learn = 1, Equip = 2 };

// One skill at a level: saved for the skills the player has learned, made on the spot for monsters
// and summons.
class SkillData {
 public:
  static constexpr int kDivinePartCount = 10;

  // For the save reader, which calls AfterRead once the members are in.
  SkillData() = default;
  SkillData(int skillId, int position);

  std::int64_t GetLevelUpExp() const;
  // Levels up as far as the experience and the player's skill cap allow; the rest is kept.
  void AddExp(std::int64_t exp);

  std::int64_t GetDivineItemLevel(int divinePart);
  void AddDivineItemLevel(int divinePart);
  // The level that all ten divine parts have reached.
  std::int64_t GetDivineLevel() const;

  void Members(auto& visit) {
    visit("SkillId", SkillId);
    visit("MagicExp", MagicExp);
    visit("MagicLevel", MagicLevel);
    visit("Status", Status);
    visit("Position", Position);
    visit("Recovery", Recovery);
    visit("DivineData", DivineData);
  }
  void AfterRead();

  int SkillId = 0;
  MagicData MagicExp;
  MagicData MagicLevel;
  SkillStatus Status = SkillStatus::Normal;
  int Position = 0;
  // Set: automatic recycling keeps the items that carry this skill's runes.
  bool Recovery = false;
  Ledger DivineData;
  const idle::SkillConfig* SkillConfig = nullptr;
};

}  // namespace idle
