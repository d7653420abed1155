#pragma once

namespace idle {

// The `Type` column of the skill table.
enum class SkillType {
  Attack = 1,
  Valet = 2,
  Map = 3,
  Restore = 4,
  Shield = 5,
  Expert = 6,
  Yeman = 7,
  Passive = 8,
};

// The skills whose id, rather than their type, decides what they do.
namespace SkillIds {
constexpr int kGuard = 1008;
constexpr int kCounterStrike = 1010;
constexpr int kWarriorPhysique = 1011;
constexpr int kSwordChain = 1012;
constexpr int kEscape = 2008;
constexpr int kClone = 2010;
constexpr int kMagePhysique = 2011;
constexpr int kGrowth = 2012;
constexpr int kSharedHeal = 3005;
constexpr int kStealth = 3008;
constexpr int kSummonMastery = 3010;
constexpr int kWarlockPhysique = 3011;
constexpr int kGreatSummon = 3012;
constexpr int kRingFQ = 4001;
constexpr int kRingShield = 4002;
constexpr int kRingRevive = 4003;
constexpr int kDrawnStrike = 4004;
}  // namespace SkillIds

enum class AttackCastType { Single = 1, Area = 2 };

// A double hit is a cast that never triggers the counter strike.
enum class SkillRunType { Normal = 1, Double = 2 };

// The `Type` column of the effect table.
enum class EffectType { Attr = 1, HP = 2, Pause = 3, IgnorePause = 4 };

// The `TargetType` column of the effect table; any other value means the skill's target.
enum class EffectTarget { Self = 1, Valet = 4 };

// Effect ids that switch a trait of the skill on instead of being handed to a unit.
enum class EffectSpecialId { DefinitelyCrit = 500 };

}  // namespace idle
