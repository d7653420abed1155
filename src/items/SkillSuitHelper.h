#pragma once

#include <vector>

namespace idle {

class SkillSuit;
struct SkillRuneConfig;
struct SkillSuitConfig;

// Hands out skill suits: rolled ones to new items, fixed ones to monsters.
namespace SkillSuitHelper {

// A weighted pick among the suits of a skill and kind; null when there is none.
const SkillSuitConfig* RandomSuit(int seed, int skillId, int type);
// The id of a suit rolled to go with a rune, or 0.
int RandomSuitIdFor(int seed, const SkillRuneConfig& rune);

// The first `suitCount` ordinary suits of a skill, by id. Defined beside `SkillSuit`.
std::vector<SkillSuit> GetAllSuit(int skillId, int suitCount,
                                  const std::vector<int>& excludeList = {});

}  // namespace SkillSuitHelper
}  // namespace idle
