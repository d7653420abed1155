/*
 * Builds a piece of equipment from its table row and its rolls, and works out its attributes and
 * what it refunds. AfterRead derives the table-bound fields from the ids and Quality, and the
 * other methods rely on it having run; Init then rolls the random entries. Data holds a queue of
 * candidate rolls, from which Refesh can replace the entries, rune and suit. Base values, honed
 * entries and the quality bonus stay separate until GetTotalAttrList sums them.
 */
#include "items/Equip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "config/ConfigHelper.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "core/Lists.h"
#include "core/Numeric.h"
#include "core/TimeHelper.h"
#include "core/enums/Attributes.h"
#include "game/GameProcessor.h"
#include "items/EquipTier.h"
#include "items/ItemHelper.h"
#include "items/LootOwner.h"
#include "items/SkillSuitHelper.h"
#include "items/random/Seeds.h"

namespace idle {
namespace {

constexpr int kLastNormalPart = 10;
constexpr int kLastSpecialPart = 20;

constexpr int kLevelsPerQualityBonus = 200;
constexpr int kDarkGoldLastDoublingLayer = 7;

constexpr std::size_t kCandidateCount = 20;
// Candidates roll their rune as a piece of this level would, which opens every skill.
constexpr int kCandidateRuneLevel = 750;

// While the cloud copy is out of date the rolls come from the saved cursor, so that restoring an
// older copy cannot roll them again.
AttrEntries RollCandidateEntries(int part, int cycle, int quality, int role) {
  const auto& table = AttrEntryConfigCategory::Instance();
  LootOwner* owner = CurrentLootOwner();
  if (owner == nullptr || Game().Net) return table.Build(part, cycle, quality, role);
  return table.BuildNew(part, cycle, quality, role, owner->DigitCursor());
}

// Each layer above the first doubles the value: 100 at layer 4 becomes 800. Layers below 1 count
// as 1.
double Doubled(std::int64_t value, int layer) {
  return std::ldexp(static_cast<double>(value), std::max(layer, 1) - 1);
}

double ScaledByQuality(std::int64_t value, int quality) {
  if (quality > kOrangeQuality) return static_cast<double>(value);
  if (quality == kOrangeQuality) return static_cast<double>(value) * 2;
  // Quality 1 gives 40 percent, 2 gives 60, 3 gives 80. The division is on integers and drops the
  // fraction: 57 at quality 2 is 3420 / 100 = 34.
  const std::int64_t whole = SaturatingMultiply(value, 20 * std::int64_t{quality} + 20) / 100;
  return static_cast<double>(whole);
}

}  // namespace

// The three lists are one queue split by field, so index i in each belongs to the same candidate.
// An empty queue is filled to kCandidateCount; a full one loses its first candidate and gains one
// at the end, leaving the order of those between unchanged.
void EquipData::Refresh(int part, int cycle, int quality, int role) {
  if (!AttrList.empty()) {
    AttrList.erase(AttrList.begin());
    RuneIdList.erase(RuneIdList.begin());
    SuitIdList.erase(SuitIdList.begin());
  }
  while (AttrList.size() < kCandidateCount) {
    AttrEntries entries = RollCandidateEntries(part, cycle, quality, role);
    const auto* rune = SkillRuneConfigCategory::Instance().RandomRune(-1, -1, role, 1, quality,
                                                                      kCandidateRuneLevel);
    // Every roll, this suit included, is done before the first push, so a roll that throws leaves
    // the lists equally long. An id of 0 stands for no rune or no suit, as BindRuneAndSuit reads
    // it.
    SuitIdList.push_back(rune != nullptr ? SkillSuitHelper::RandomSuitIdFor(-1, *rune) : 0);
    RuneIdList.push_back(rune != nullptr ? rune->Id : 0);
    AttrList.push_back(std::move(entries));
  }
}

void EquipData::AfterRead() const {
  // Refresh erases from all three lists after testing only AttrList, so unequal lengths would pair
  // wrong fields or erase from an empty list.
  if (RuneIdList.size() != AttrList.size() || SuitIdList.size() != AttrList.size()) {
    throw std::runtime_error("The refresh candidates of a piece do not line up");
  }
}

Equip::Equip(int configId, int runeConfigId, int suitConfigId, int quality)
    : RuneConfigId(runeConfigId), SuitConfigId(suitConfigId), Quality(quality) {
  ConfigId = configId;
  // The ids and Quality must be set by now, since the derivation reads them.
  AfterRead();
}

void Equip::AfterRead() {
  EquipConfig = &EquipConfigCategory::Instance().Get(ConfigId);
  Type = ItemType::Equip;
  Name = EquipConfig->Name;
  Des = EquipConfig->Name;
  Level = EquipConfig->LevelRequired;
  Gold = EquipConfig->Price;
  Position = EquipConfig->Position;
  Part = EquipConfig->Part;
  // Reads the Level and Part assigned above, so it has to come after them. It clears its list
  // first, which lets AfterRead run again without leaving old bonuses behind.
  BuildQualityBonus();
  BindRuneAndSuit();
}

void Equip::BuildQualityBonus() {
  QualityAttrList.clear();
  // Parts 11 to 20 get no bonus, nor does a piece without a quality.
  if (Quality <= 0 || (Part > kLastNormalPart && Part <= kLastSpecialPart)) return;
  const auto& bonus = EquipQualityConfigCategory::Instance().Get(Quality);
  // Below golden quality the bonus grows by one multiple per 200 levels: level 450 gives 450 / 200
  // + 1 = 3. From golden quality on, the table's values are used unscaled.
  const std::int64_t factor = Quality < kGoldenQuality ? Level / kLevelsPerQualityBonus + 1 : 1;
  for (std::size_t i = 0; i < bonus.AttrIdList.size(); ++i) {
    QualityAttrList[bonus.AttrIdList[i]] = bonus.AttrValueList.at(i) * factor;
  }
}

void Equip::BindRuneAndSuit() {
  // Pieces of cycle 0 or below keep their rune and suit pointers as they are, whatever their ids
  // say.
  if (EquipConfig->Cycle <= 0) return;
  SkillRuneConfig =
      RuneConfigId > 0 ? &SkillRuneConfigCategory::Instance().Get(RuneConfigId) : nullptr;
  SkillSuitConfig =
      SuitConfigId > 0 ? &SkillSuitConfigCategory::Instance().Get(SuitConfigId) : nullptr;
}

void Equip::Init(int seed) {
  if (EquipConfig->RandomAttr == 0 && (Part <= kLastNormalPart || Part >= kLastSpecialPart)) {
    const AttrEntries rolled = AttrEntryConfigCategory::Instance().Build(
        Part, EquipConfig->Cycle, Quality, EquipConfig->Role, seed);
    Append(AttrEntryList, rolled);
  }
  if (Part <= kLastNormalPart && Quality >= kRedQuality) {
    // Emptied first, so that RefreshCandidates fills a whole new queue; with old candidates
    // present it would only move on by one.
    Data = {};
    RefreshCandidates();
  }
}

double Equip::ScaleBaseValue(std::int64_t value) const {
  switch (EquipTier{EquipConfig->Cycle}) {
    case EquipTier::Normal:
      return ScaledByQuality(value, Quality);
    case EquipTier::Red:
    case EquipTier::Golden:
      return Doubled(value, Layer);
    case EquipTier::DarkGold:
      // Layers beyond the seventh add nothing to the base here, so the multiple stops at 64.
      return Doubled(value, std::min(Layer, kDarkGoldLastDoublingLayer));
    case EquipTier::Hundun:
      return static_cast<double>(value) * Quality * Layer;
    default:
      return static_cast<double>(value);
  }
}

OrderedMap<int, double> Equip::GetBaseAttrList() const {
  OrderedMap<int, double> base;
  for (std::size_t i = 0; i < EquipConfig->AttributeBase.size(); ++i) {
    // Adds rather than assigns, so an attribute listed twice in the row counts twice. The checked
    // access throws if BaseArray is shorter than AttributeBase.
    base[EquipConfig->BaseArray.at(i)] += ScaleBaseValue(EquipConfig->AttributeBase[i]);
  }
  return base;
}

OrderedMap<int, double> Equip::GetTotalAttrList(std::int64_t level) const {
  std::int64_t basePercent = 100;
  std::int64_t entryPercent = 100;
  // Refinement takes precedence over the layer: the layer multiplies the entries only at level 0
  // or below, on parts above 20 of at least golden quality. At layer 3 such entries count 300
  // percent.
  if (level > 0) {
    basePercent += EquipRefineConfig::GetBaseAttrPercent(level);
    entryPercent += EquipRefineConfig::GetQualityAttrPercent(level);
  } else if (Part > kLastSpecialPart && Quality >= kGoldenQuality) {
    entryPercent *= Layer;
  }

  OrderedMap<int, double> total;
  for (const auto& [attrId, value] : GetBaseAttrList()) {
    total[attrId] += value * static_cast<double>(basePercent) / 100;
  }
  for (int index = 0; const auto& [attrId, value] : AttrEntryList) {
    const std::int64_t honed = SaturatingAdd(value, GetHoneValue(index++));
    // Honing is added before the percentage, so it is scaled too, and the fraction is dropped: 33
    // honed by 4 at 150 percent gives 5550 / 100 = 55.
    const std::int64_t whole = SaturatingMultiply(entryPercent, honed) / 100;
    total[attrId] += static_cast<double>(whole);
  }
  // The quality bonus is added as it stands, outside both percentages.
  for (const auto& [attrId, value] : QualityAttrList) total[attrId] += static_cast<double>(value);
  return total;
}

int Equip::GetAttrRateCount() const {
  using enum AttributeEnum;
  static constexpr std::array kRates{MulAttr, MulAttrPhy, MulAttrMagic, MulAttrSpirit,
                                     MulDamageIncrea};
  return static_cast<int>(std::ranges::count_if(AttrEntryList, [](const AttrEntry& entry) {
    // Counts entries, not distinct attributes, so the same rate rolled twice counts as two.
    return std::ranges::count(kRates, static_cast<AttributeEnum>(entry.first)) > 0;
  }));
}

void Equip::CheckReFreshCount() {
  if (TimeHelper::IsLaterDay(RefreshDate)) {
    // Stamping the date along with the reset limits it to once a day; without it, each later call
    // would restore the full count.
    RefreshDate = TimeHelper::ClientNowSeconds();
    RefreshCount = ConfigHelper::EquipRefreshCount;
  }
  if (RuneSeed <= 0) RuneSeed = AppHelper::InitSeed();
  if (SuitSeed <= 0) SuitSeed = AppHelper::InitSeed();
  if (Data.RuneIdList.empty()) RefreshCandidates();
}

void Equip::Refesh(bool save) {
  if (save) {
    // The candidate must be copied out before RefreshCandidates below changes the queue, which
    // happens whether or not it is kept.
    AttrEntryList = Data.GetAttrList();
    RuneConfigId = Data.GetRuneId();
    SuitConfigId = Data.GetSuitId();
    // The ids have just changed, so the config pointers would otherwise still show the former rune
    // and suit.
    BindRuneAndSuit();
  }
  RefreshCandidates();
}

void Equip::RefreshCandidates() {
  Data.Refresh(Part, EquipConfig->Cycle, Quality, EquipConfig->Role);
}

int Equip::GetHoneLevel(int index) const { return ValueOr(HoneList, index); }

std::int64_t Equip::GetHoneValue(int index) const {
  const int honeLevel = GetHoneLevel(index);
  if (honeLevel == 0) return 0;
  const auto& [attrId, value] = AttrEntryList.at(static_cast<std::size_t>(index));
  // A refresh can put an attribute that cannot be honed into a honed position.
  const EquipHoneConfig* hone = EquipHoneConfigCategory::Instance().GetByAttrId(attrId);
  if (hone == nullptr) return 0;
  const std::int64_t step = hone->AttrValue;
  // Honing is capped by a ceiling that rises with the layer. With a step of 2, a start of 10 and
  // layer 3 the ceiling is 16, so an entry of 12 at hone level 5 gains 4 instead of 10.
  return std::min(honeLevel * step, hone->StartValue + step * Layer - value);
}

// Adds to whatever the map already holds, so the refunds of several pieces can be gathered in one
// map.
void Equip::GetRestoreItems(OrderedMap<int, int>& mlist) const {
  const auto refund = [&mlist](int itemId, int count) {
    if (itemId > 0 && count > 0) mlist[itemId] += count;
  };
  // Grading charges the rows of the tier's top quality, whatever the piece's own.
  const int tiersAboveRed = EquipConfig->Cycle - static_cast<int>(EquipTier::Red);
  const int charged = tiersAboveRed >= 0 ? kRedQuality + tiersAboveRed : Quality;
  // A piece starts at layer 1, so layer 4 refunds the steps from 1, 2 and 3.
  for (int layer = 1; layer < Layer; ++layer) {
    if (const auto* step = EquipGradeConfigCategory::Instance().GetStep(Part, layer, charged)) {
      refund(step->MetailId, step->MetailCount);
      refund(step->MetailId1, step->MetailCount1);
    }
  }
  for (const auto& [index, honeLevel] : HoneList) {
    refund(ItemHelper::SpecialId_Red_Stone, EquipHoneConfigCategory::GetTotalNeedNumber(honeLevel));
  }
}

}  // namespace idle
