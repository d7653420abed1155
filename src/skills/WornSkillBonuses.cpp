// The runes and suits that the player's worn items give to a skill.
#include "profile/User.h"
#include "skills/SkillRune.h"

namespace idle {

std::vector<SkillRune> User::GetRuneList(int skillId,
                                         const std::vector<const SkillRuneConfig*>& buffList) {
  std::vector<SkillRune> runes;
  for (const auto& [id, count] : CountRunes(skillId, buffList)) runes.emplace_back(id, count);
  return runes;
}

std::vector<SkillSuit> User::GetSuitList(int skillId) {
  std::vector<SkillSuit> suits;
  for (const int id : ActiveSuitIds(skillId)) suits.emplace_back(id);
  return suits;
}

}  // namespace idle
