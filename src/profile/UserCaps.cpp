// The player's artifacts, and the level caps that they and the hero's level raise.
#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/ArtifactTables.h"
#include "config/tables/CardTables.h"
#include "config/tables/SkillTables.h"
#include "core/Numeric.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr std::int64_t kLevelsPerTier = 5000;
constexpr std::int64_t kStrengthBeforeReform = 300'000;
constexpr std::int64_t kStrengthPerReform = 1000;

int Cap(User& user, ArtifactType artifact, int base, int perTier) {
  return Saturate<int>(user.GetArtifactValue(artifact) + perTier * user.GetLimitLevel() + base);
}

}  // namespace

int User::GetArtifactLevel(int artifactId) { return Saturate<int>(ArtifactData[artifactId].Data); }

void User::SaveArtifactLevel(int itemId, int level) {
  const ArtifactConfig* row = ArtifactConfigCategory::Instance().GetByItemId(itemId);
  if (row == nullptr) ThrowMissingRow(ArtifactConfig::kRowName, itemId);
  ArtifactData[row->Id].Data += level;
}

int User::GetArtifactValue(ArtifactType type) {
  std::int64_t value = 0;
  for (const auto* row : ArtifactConfigCategory::Instance().GetListByType(static_cast<int>(type))) {
    value += std::int64_t{std::min(row->MaxCount, GetArtifactLevel(row->Id))} * row->AttrValue;
  }
  return Saturate<int>(value);
}

std::int64_t User::GetLimitLevel() const {
  // A reborn hero keeps the tier of the cap it had reached.
  const std::int64_t reached = Cycle.Data > 0 ? GetMaxLevel() - ConfigHelper::Cycle_Level : 0;
  return std::max(MagicLevel.Data, reached) / kLevelsPerTier + 1;
}

int User::GetSkillLimit(const SkillConfig& skillConfig) {
  const double rise = skillConfig.RiseMaxLevel * static_cast<double>(GetLimitLevel());
  const int limit = Saturate<int>(rise + skillConfig.MaxLevel);
  return Saturate<int>(limit * (GetArtifactValue(ArtifactType::SkillLimit) + 100.0) / 100);
}

int User::GetSoulRingLimit() { return Cap(*this, ArtifactType::SoulRingLimit, 25, 2); }

int User::GetWingLimit() { return Cap(*this, ArtifactType::WingLimit, 30, 2); }

int User::GetStrengthLimit() { return Cap(*this, ArtifactType::StrengthLimit, 10'000, 5000); }

int User::GetRefineLimit() { return Cap(*this, ArtifactType::RefintLimit, 50, 25); }

int User::GetExclusiveLimit() { return GetArtifactValue(ArtifactType::ExclusiveLimit); }

int User::GetHolidomLimit() { return Cap(*this, ArtifactType::HolidomLimit, 4, 0); }

int User::GetLimitMineCount() { return Cap(*this, ArtifactType::MineCount, -4, 1); }

int User::GetLimitMineCount2() { return GetArtifactValue(ArtifactType::MineCount2); }

int User::GetReformLimit(int position) {
  return Saturate<int>((GetStrengthLevel(position) - kStrengthBeforeReform) / kStrengthPerReform);
}

int User::GetFashionLimit() {
  const std::int64_t limit = GetArtifactValue(ArtifactType::FashionLimit);
  const std::int64_t percent = std::max(GetArtifactValue(ArtifactType::FashinPercentLimit), 0);
  return Saturate<int>(limit * (percent + 100) / 100);
}

int User::GetCardLimit(const CardConfig& cardConfig) {
  const std::int64_t steps = GetLimitLevel() + GetArtifactValue(ArtifactType::CardBaseLimit);
  const std::int64_t percent = GetArtifactValue(ArtifactType::CardLimit);
  return Saturate<int>(SaturatingMultiply(cardConfig.RiseLevel * steps, percent + 100) / 100);
}

}  // namespace idle
