// The player's levels by id, the levels that follow from them, and its counters.
#include <algorithm>
#include <stdexcept>

#include "config/Required.h"
#include "config/tables/goods/FestiveTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "config/tables/growth/CardTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/growth/SoulTables.h"
#include "core/Numeric.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kSpecialCardsInGroup = 5;
constexpr int kRelicsInGroup = 8;
// GetFestiveStep starts from this and takes minimums, so it has to stay above the steps in use; a
// higher one would be reported as 99.
constexpr int kNoFestiveStep = 99;

}  // namespace

// The getters that index a ledger are not const, since indexing may add a record for a new id. The
// const methods further down use find, contains or ValueOr and leave the ledgers as they are.
std::int64_t User::GetStrengthLevel(int position) { return MagicEquipStrength[position].Data; }

std::int64_t User::GetRefineLevel(int position) { return MagicEquipRefine[position].Data; }

std::int64_t User::GetReformLevel(int position) { return MagicEquipReform[position].Data; }

// Hands out the record itself, so what a caller writes to it changes the player's data.
StoneRecord& User::GetStoneRecord(int id) { return StoneData[id]; }

std::int64_t User::GetLegacyLevel(int id) { return LegacyLevel[id].Data; }

void User::SaveLegacyLevel(int id) { ++LegacyLevel[id].Data; }

std::int64_t User::GetLegacyLayer(int id) { return LegacyLayer[id].Data; }

// Replaces the layer, whereas SaveLegacyLevel above raises its value by one.
void User::SaveLegacyLayer(int id, int layer) { LegacyLayer[id].Data = layer; }

std::int64_t User::GetRingLevel(int ringId) { return RingData[ringId].Data; }

void User::AddRingLevel(int ringId) { ++RingData[ringId].Data; }

std::int64_t User::GetSoulRingLevel(int sid) { return SoulRingData[sid].Data; }

std::int64_t User::GetSoulBoneLevel(int sid) { return SoulBoneData[sid].Data; }

void User::AddSoulBoneLevel(int sid) { ++SoulBoneData[sid].Data; }

int User::GetRelicLevel(int rid) { return Saturate<int>(RelicData[rid].Data); }

void User::AddRelicLevel(int rid) { ++RelicData[rid].Data; }

std::int64_t User::GetTalentLevel(int tid) { return TalentData[tid].Data; }

void User::AddTalentLevel(int tid, int fee) {
  ++TalentData[tid].Data;
  TalentPoint += fee;
}

std::int64_t User::GetHalidomLevel(int id) { return HalidomData[id].Data; }

void User::SaveHalidom(int id) { ++HalidomData[id].Data; }

std::int64_t User::GetFashionSpecialLevel(int id) { return FashionSpecialData[id].Data; }

void User::SaveFashionSpecialLevel(int id) { ++FashionSpecialData[id].Data; }

std::int64_t User::GetMetalLevel(int id) { return MetalData[id].Data; }

std::int64_t User::GetCardLevel(int cardId) { return CardData[cardId].Data; }

// The argument is an increment, not the new level: at level 5, passing 3 leaves 8.
// SaveCardSpecialLevel works the same way.
void User::SaveCardLevel(int cardId, std::int64_t level) { CardData[cardId].Data += level; }

int User::GetCardSpecialLevel(int cardId) { return Saturate<int>(CardSpecialData[cardId].Data); }

void User::SaveCardSpecialLevel(int cardId, int level) { CardSpecialData[cardId].Data += level; }

// Level 0 is answered here, so the refine table is asked for positive levels only.
std::int64_t User::GetRefineStrenthPercetn(int position) {
  const std::int64_t level = GetRefineLevel(position);
  return level > 0 ? EquipRefineConfig::GetStengthPercent(level) : 0;
}

// The group is as strong as its weakest card, over ids 1 to 5: levels 3, 5, 2, 4 and 4 give 2. One
// card at 0 holds the group at 0.
int User::GetCardSpecialGroupLevel() {
  int lowest = GetCardSpecialLevel(1);
  for (int id = 2; id <= kSpecialCardsInGroup; ++id) {
    lowest = std::min(lowest, GetCardSpecialLevel(id));
  }
  return lowest;
}

// Gives a percentage of the card's level, rounded towards zero. With cardLevel 250, a rise card at
// level 10 and a rise value of 5, it is 250 * 15 / 100 = 37. The contains test has to precede the
// lookup, because at throws for a card that has no record.
std::int64_t User::GetCardRiseLevel(int quality, std::int64_t cardLevel, int groupLevel) const {
  const CardConfig* riseCard = CardConfigCategory::Instance().GetQualityRiseConfig(quality);
  if (riseCard == nullptr || !CardData.contains(riseCard->Id)) return 0;
  const std::int64_t level = CardData.at(riseCard->Id).Data;
  return SaturatingMultiply(cardLevel, level + riseCard->GetCardRiseValue(level, groupLevel)) / 100;
}

// Groups are numbered from 1 and own eight consecutive ids each: group 2 covers 9 to 16. Cycle
// caps the result, so relics at 6 count as 4 while Cycle is 4.
int User::GetRelicGroupLevel(int gid) const {
  Ledger owned;
  for (int id = (gid - 1) * kRelicsInGroup + 1; id <= gid * kRelicsInGroup; ++id) {
    if (const auto relic = RelicData.find(id); relic != RelicData.end()) owned.insert(*relic);
  }
  return Saturate<int>(std::min(LowestLevel(owned), Cycle.Data));
}

std::int64_t User::GetMetalQualityLevel(int quality) const {
  const MetalConfig* booster = MetalConfigCategory::Instance().GetQualityRiseConfig(quality);
  return booster == nullptr ? 0 : ValueOr(MetalData, booster->Id).Data;
}

// Maps each aura to the level its ring gives. Rings at level 0 or below are skipped before the
// table lookup, and rows without a positive aura id add nothing. Two rings with one aura throw, as
// the map has room for one level per aura.
OrderedMap<int, std::int64_t> User::GetAurasList() const {
  OrderedMap<int, std::int64_t> auras;
  for (const auto& [sid, level] : SoulRingData) {
    if (level.Data <= 0) continue;
    const auto& row = Required(SoulRingConfigCategory::Instance().GetAttrConfig(sid, level.Data));
    if (row.AurasId > 0 && !auras.emplace(row.AurasId, row.GetAurasLevel(level.Data)).second) {
      throw std::logic_error("two soul rings give the same aura");
    }
  }
  return auras;
}

// Some progress is derived from other data rather than stored. For Advert a real ad weighs double:
// 3 virtual and 2 real ones give 3 + 2 * 2 = 7. Types in the default branch read MagicRecord.
std::int64_t User::GetAchievementProgeress(AchievementSourceType type) {
  const auto ads = [this](RecordType kind) { return Record.GetRecord(static_cast<int>(kind)); };
  switch (type) {
    case AchievementSourceType::Advert:
      return ads(RecordType::AdVirtual) + 2 * ads(RecordType::AdReal);
    case AchievementSourceType::RealAdvert:
      return ads(RecordType::AdReal);
    case AchievementSourceType::Strong:
      return TotalLevel(MagicEquipStrength);
    case AchievementSourceType::Refine:
      return TotalLevel(MagicEquipRefine);
    case AchievementSourceType::Level:
      return MagicLevel.Data;
    default:
      return MagicRecord[type].Data;
  }
}

// Adds to the count instead of setting it. The types that GetAchievementProgeress derives from
// other data are not affected by what is added here.
void User::SetAchievementProgeress(AchievementSourceType type, std::int64_t count) {
  MagicRecord[type].Data += count;
}

int User::GetRecordData(int type) { return RecordData[type]; }

// Overwrites the old value, unlike the festive and seven-day counters below, which add to it.
void User::SaveRecordData(int type, int data) { RecordData[type] = data; }

double User::GetKillRecord(int dropId) { return KillRecord[dropId]; }

void User::SaveKillRecord(int dropId, double kc) {
  double& kills = KillRecord[dropId];
  kills = SaturatingSum(kills, kc);
}

int User::GetFestiveCount(int id) { return FestiveData_1002[id]; }

void User::SaveFestiveCount(int configId, int count) { FestiveData_1002[configId] += count; }

int User::GetSevenDayCount(int id) { return SevenDayData[id]; }

void User::SaveSevenDayCount(int configId, int count) { SevenDayData[configId] += count; }

// Finds the lowest step that still has something to get. A row counts if its step is positive, its
// required cycle is reached and its count is below Max. With open rows at steps 2 and 3 the answer
// is 2, and it becomes 3 once every row of step 2 is used up.
int User::GetFestiveStep() {
  int step = kNoFestiveStep;
  for (const FestiveConfig& row : FestiveConfigCategory::Instance().GetAll()) {
    if (row.Step > 0 && row.RequireCycle <= Cycle.Data && GetFestiveCount(row.Id) < row.Max) {
      step = std::min(step, row.Step);
    }
  }
  return step;
}

}  // namespace idle
