// The player's artifacts, and the level caps that they and the hero's level raise.
#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/growth/CardTables.h"
#include "core/Numeric.h"
#include "profile/User.h"

namespace idle {
namespace {

// Strengthening up to this level earns no reform. At 305,500 the limit is 5; below the threshold
// GetReformLimit returns zero or a negative number.
constexpr std::int64_t kStrengthBeforeReform = 300'000;
constexpr std::int64_t kStrengthPerReform = 1000;

// The shared form of most caps: the artifacts' bonus plus a part that depends on the tier from
// GetLimitLevel.
int Cap(User& user, ArtifactType artifact, ConfigHelper::TierCap cap) {
  return Saturate<int>(user.GetArtifactValue(artifact) + cap.At(user.GetLimitLevel()));
}

}  // namespace

int User::GetArtifactLevel(int artifactId) { return Saturate<int>(ArtifactData[artifactId].Data); }

void User::SaveArtifactLevel(int itemId, int level) {
  const ArtifactConfig* row = ArtifactConfigCategory::Instance().GetByItemId(itemId);
  // Thrown before anything is changed, so an unknown item leaves the artifacts as they were.
  if (row == nullptr) ThrowMissingRow(ArtifactConfig::kRowName, itemId);
  // Levels are stored by the row's id, not by the item's, and `level` is added to what is there.
  ArtifactData[row->Id].Data += level;
}

int User::GetArtifactValue(ArtifactType type) {
  std::int64_t value = 0;
  for (const auto* row : ArtifactConfigCategory::Instance().GetListByType(static_cast<int>(type))) {
    // Levels beyond MaxCount are kept but give nothing: level 8 with a maximum of 5 and a value of
    // 3 counts 15. The product is formed in 64 bits, so two large ints can't overflow it.
    value += std::int64_t{std::min(row->MaxCount, GetArtifactLevel(row->Id))} * row->AttrValue;
  }
  return Saturate<int>(value);
}

std::int64_t User::GetLimitLevel() const {
  // A reborn hero keeps the tier of the cap it had reached.
  const std::int64_t reached = Cycle.Data > 0 ? GetMaxLevel() - ConfigHelper::Cycle_Level : 0;
  // The higher of the two decides, so a rebirth that lowers the level doesn't lower the caps.
  return ConfigHelper::TierOf(std::max(MagicLevel.Data, reached));
}

int User::GetSkillLimit(const SkillConfig& skillConfig) {
  const double rise = skillConfig.RiseMaxLevel * static_cast<double>(GetLimitLevel());
  const int limit = Saturate<int>(rise + skillConfig.MaxLevel);
  // The percentage applies to the whole limit, base and tier rise together: 200 with a bonus of 10
  // becomes 220.
  return Saturate<int>(limit * (GetArtifactValue(ArtifactType::SkillLimit) + 100.0) / 100);
}

int User::GetSoulRingLimit() {
  return Cap(*this, ArtifactType::SoulRingLimit, ConfigHelper::kSoulRingCap);
}

int User::GetWingLimit() { return Cap(*this, ArtifactType::WingLimit, ConfigHelper::kWingCap); }

int User::GetStrengthLimit() {
  return Cap(*this, ArtifactType::StrengthLimit, ConfigHelper::kStrengthCap);
}

int User::GetRefineLimit() {
  return Cap(*this, ArtifactType::RefintLimit, ConfigHelper::kRefineCap);
}

// No tier part here, so without such artifacts the limit is 0.
int User::GetExclusiveLimit() { return GetArtifactValue(ArtifactType::ExclusiveLimit); }

int User::GetHolidomLimit() {
  return Cap(*this, ArtifactType::HolidomLimit, ConfigHelper::kHalidomCap);
}

int User::GetLimitMineCount() {
  return Cap(*this, ArtifactType::MineCount, ConfigHelper::kMineAllowance);
}

int User::GetLimitMineCount2() { return GetArtifactValue(ArtifactType::MineCount2); }

int User::GetReformLimit(int position) {
  return Saturate<int>((GetStrengthLevel(position) - kStrengthBeforeReform) / kStrengthPerReform);
}

int User::GetFashionLimit() {
  const std::int64_t limit = GetArtifactValue(ArtifactType::FashionLimit);
  // A negative percentage counts as 0 and can't shrink the limit. A limit of 10 with 25 percent
  // gives 12, the fraction dropped.
  const std::int64_t percent = std::max(GetArtifactValue(ArtifactType::FashinPercentLimit), 0);
  return Saturate<int>(limit * (percent + 100) / 100);
}

int User::GetCardLimit(const CardConfig& cardConfig) {
  // Artifacts add steps before the multiplication, so each is worth a full RiseLevel. A rise of 10
  // with tier 4, one extra step and 20 percent gives 60.
  const std::int64_t steps = GetLimitLevel() + GetArtifactValue(ArtifactType::CardBaseLimit);
  const std::int64_t percent = GetArtifactValue(ArtifactType::CardLimit);
  return Saturate<int>(SaturatingMultiply(cardConfig.RiseLevel * steps, percent + 100) / 100);
}

}  // namespace idle
