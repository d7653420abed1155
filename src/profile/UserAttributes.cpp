// Gathers the hero's attributes from everything the player owns.
#include <algorithm>
#include <cmath>

#include "config/ConfigHelper.h"
#include "config/Required.h"
#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "config/tables/growth/CardTables.h"
#include "config/tables/growth/FashionTables.h"
#include "config/tables/growth/GoalTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "config/tables/growth/LevelTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/growth/PillTables.h"
#include "config/tables/growth/SoulTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/Numeric.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "items/Pet.h"
#include "items/SetViews.h"
#include "items/random/MathHelper.h"
#include "profile/ProfileEvents.h"
#include "profile/TowerIncome.h"
#include "profile/User.h"

namespace idle {
namespace {

using From = AttributeFrom;

// AddRebirths cuts the rebirth count into tracks of this length, and each track has its own row
// and its own range of positions.
constexpr int kRebirthsPerTrack = 10;
// WearsExclusiveSet needs at least this many worn pieces within a row's part range, so a range
// narrower than six parts can never be complete.
constexpr int kExclusivesInSet = 6;
// Positions apart from those of their source's single items. Bonuses that share a position and an
// attribute replace each other.
constexpr int kRelicGroupPosition = 999;
// AddExclusives writes single pieces under the same source at their part number, so a part
// numbered 100 would clash with the set bonus.
constexpr int kExclusiveSetPosition = 100;
// Level bonuses sit at the legacy's id and layer bonuses 100 above it: id 3 uses positions 3 and
// 103. Two ids exactly 100 apart would share a position.
constexpr int kLegacyLayerOffset = 100;

// Writes attributes given by id.
class Writer {
 public:
  explicit Writer(AttributeBonus& store) : store_(store) {}

  // One value per attribute and source: the last one written.
  void Set(From source, int attrId, auto value) {
    // Values are stored as double, so a 64-bit integer above 2^53 may be rounded here.
    store_.SetAttr(AttributeEnum{attrId}, source, static_cast<double>(value));
  }
  void Set(From source, int position, int attrId, auto value) {
    store_.SetAttr(AttributeEnum{attrId}, source, position, static_cast<double>(value));
  }
  // All values of one item go to the same position, which is enough because the attribute id tells
  // them apart.
  void SetAll(From source, int position, const auto& valuesById) {
    for (const auto& [attrId, value] : valuesById) Set(source, position, attrId, value);
  }
  // The attributes of a row's id list; `valueAt` is given each one's index in that list.
  void SetEach(From source, int position, const std::vector<int>& attrIds, auto valueAt) {
    // The id list sets the length. Callers that read a parallel value list use `at`, so a value
    // list that is too short throws instead of reading past its end. An id listed twice keeps the
    // later value.
    for (int i = 0; i < std::ssize(attrIds); ++i) Set(source, position, attrIds[i], valueAt(i));
  }
  void SetPlain(From source, int position, const auto& row) {
    SetEach(source, position, row.AttrIdList, [&](int i) { return row.AttrValueList.at(i); });
  }

 private:
  // A reference to the user's own store, so writes take effect at once and the writer must not
  // outlive the user.
  AttributeBonus& store_;
};

// Calls `add(id, level)` for the entries that have been raised.
void ForEachRaised(const Ledger& ledger, auto add) {
  // Levels of zero or below are passed over before any table lookup, so an entry that was created
  // but not raised needs no row.
  for (const auto& [id, level] : ledger) {
    if (level.Data > 0) add(id, level.Data);
  }
}

// Converting before a multiplication lets large levels and table values be multiplied as double,
// where the product can't overflow 64 bits.
double Real(std::int64_t value) { return static_cast<double>(value); }

// Writes by enumerator straight to the store, so it takes no Writer and is called on its own ahead
// of kSources.
void AddHeroBase(User& user) {
  using enum AttributeEnum;
  const std::int64_t curve = LevelConfigCategory::GetLevelAttr(user.MagicLevel.Data);
  AttributeBonus& store = user.AttributeBonus;
  store.SetAttr(HP, From::HeroBase, Real(curve) * 10 + 40);
  for (const AttributeEnum attack : {PhyAtt, MagicAtt, SpiritAtt}) {
    store.SetAttr(attack, From::HeroBase, Real(curve) + 10);
  }
  // The division is done on integers and drops the remainder. A curve value of 104 gives 104 / 5 +
  // 1 = 21 defence, next to 1080 HP and 114 for each attack.
  store.SetAttr(Def, From::HeroBase, Real(curve / 5 + 1));
}

// Each finished track of ten rebirths counts in full, the current one as far as it has come.
void AddRebirths(User& user, Writer& out) {
  const int cycle = Saturate<int>(user.Cycle.Data);
  // With 23 rebirths the tracks look up 10, 20 and 23. With exactly 20 the third track doesn't
  // start, and with none the loop doesn't run.
  for (int track = 0; track * kRebirthsPerTrack < cycle; ++track) {
    const int reached = std::min(cycle, (track + 1) * kRebirthsPerTrack);
    const auto& row = Required(CycleConfigCategory::Instance().GetByCycle(track, reached));
    for (int i = 0; i < std::ssize(row.AttrIdList); ++i) {
      // The index is part of the position, so a row may list one attribute twice and keep both
      // values. Tracks stay apart while a row has at most 100 attributes.
      out.Set(From::Cycle, 100 * track + i, row.AttrIdList[i], row.AttrValueList.at(i));
    }
  }
}

void AddEquipment(User& user, Writer& out) {
  using enum EquipFamily;
  for (const EquipFamily family : {Normal, Special, Golden, DarkGold, Hundun}) {
    for (const auto& [slot, equip] : user.CurrentPlan(family)) {
      // Refinement belongs to the normal family; pieces of the other families are asked for their
      // attributes at refine level 0.
      const std::int64_t refine = family == Normal ? user.GetRefineLevel(slot) : 0;
      // The slot alone is the position for all families. Families therefore have to use different
      // slot numbers, or a later one replaces equal attributes of an earlier one.
      out.SetAll(From::EquipBase, slot, equip->GetTotalAttrList(refine));
    }
  }
}

void AddEquipmentSets(User& user, Writer& out) {
  for (const EquipGroupConfig* row : user.GetEquipGroups()) {
    // The position comes from the table, so two active groups with the same Position and attribute
    // leave only the later value.
    out.SetPlain(From::EquipSuit, row->Position, *row);
  }
  for (int role = 1; role <= ConfigHelper::kRoleCount; ++role) {
    for (const int quality : {kRedQuality, kGoldenQuality, kDarkGoldQuality}) {
      for (const auto& [level, count, row] : user.GetEquipRedConfig(role, quality).List) {
        if (level < 1) continue;
        // Level 1 gives the plain AttrValue and each further level adds AttrRise: value 20, rise 5
        // and level 3 make 30. Quality times ten plus role keeps the pairs apart as long as roles
        // stay below ten.
        out.Set(From::EquipRed, quality * 10 + role, row->AttrId,
                row->AttrRise * (level - 1) + row->AttrValue);
      }
    }
  }
}

void AddStrengthening(User& user, Writer& out) {
  for (const auto& [slot, level] : user.MagicEquipStrength) {
    const auto& row = Required(EquipStrengthConfigCategory::Instance().GetByPositioin(slot));
    // The refine bonus is a percentage turned into a multiplier: 25 becomes 1.25.
    const double refined = Real(user.GetRefineStrenthPercetn(slot)) / 100 + 1;
    // The fraction is dropped before the row's values are applied. A multiplier of 1.25 on a curve
    // value of 101 gives 126, and a row value of 3 then yields 378, not 378.75.
    const double factor = std::trunc(refined * Real(LevelConfigCategory::GetLevelAttr(level.Data)));
    out.SetEach(From::EquiStrong, slot, row.AttrList,
                [&](int i) { return Real(row.AttrValueList.at(i)) * factor; });
  }
}

void AddReforms(User& user, Writer& out) {
  ForEachRaised(user.MagicEquipReform, [&](int id, std::int64_t level) {
    const auto& row = EquipReformConfigCategory::Instance().Get(id);
    out.SetEach(From::EquipReform, id, row.AttrList, [&](int i) { return row.GetAttr(level, i); });
  });
}

void AddExclusives(User& user, Writer& out) {
  for (const auto& [part, item] : user.CurrentExclusivePlan()) {
    out.SetAll(From::Exclusive, part, item->GetTotalAttrList());
  }
}

void AddCards(User& user, Writer& out) {
  // The group level is the same for all cards, so it is fetched once before the loop.
  const int group = user.GetCardSpecialGroupLevel();
  ForEachRaised(user.CardData, [&](int id, std::int64_t level) {
    const CardConfig& row = CardConfigCategory::Instance().Get(id);
    // The extra levels count as real ones below, both for the linear part and for
    // GetCardRiseValue. Level 10 with 2 extra and an AttrValue of 5 gives 60 plus the rise value
    // for level 12.
    const auto boosted = SaturatingAdd(level, user.GetCardRiseLevel(row.Quality, level, group));
    out.Set(From::Card, id, row.AttrId,
            Real(boosted) * row.AttrValue + Real(row.GetCardRiseValue(boosted, group)));
  });
  ForEachRaised(user.CardSpecialData, [&](int id, std::int64_t level) {
    const auto& row = CardSpecialConfigCategory::Instance().Get(id);
    out.SetEach(From::CardSpeical, id, row.AttrIdList,
                [&](int i) { return row.GetAttrValue(i, Saturate<int>(level)); });
  });
}

// The writer goes unused, but the parameter has to stay so that the function fits the kSources
// table.
void AddTowerIncome(User& user, Writer& /*out*/) {
  // The stored floor is the one still to be beaten, so floor 1 means nothing is cleared and no
  // income is written.
  const std::int64_t cleared = user.MagicTowerFloor.Data - 1;
  if (cleared < 1) return;
  const auto [exp, gold] = MonsterTowerHelper::GetTowerSecond(cleared);
  user.AttributeBonus.SetAttr(AttributeEnum::SecondExp, From::Tower, Real(exp));
  user.AttributeBonus.SetAttr(AttributeEnum::SecondGold, From::Tower, Real(gold));
}

void AddPhantoms(User& user, Writer& out) {
  for (const auto& [id, nextLevel] : user.PhantomRecord) {
    // The record holds the next level, so 4 means level 3 was beaten, and 1 or less means that
    // there is no reward yet.
    if (nextLevel <= 1) continue;
    const int level = nextLevel - 1;
    const auto& row = Required(PhantomConfigCategory::Instance().GetAttrConfig(id, level));
    out.Set(From::Phantom, row.RewardId, row.GetRewardAttr(level));
  }
}

void AddSoulRingsAndBones(User& user, Writer& out) {
  ForEachRaised(user.SoulRingData, [&](int id, std::int64_t level) {
    const auto& ring = Required(SoulRingConfigCategory::Instance().GetAttrConfig(id, level));
    out.SetEach(From::SoulRing, id, ring.AttrIdList, [&](int i) { return ring.GetAttr(i, level); });

    // Bones hang on their ring: they are reached only for a raised ring, and their values are
    // multiplied by both levels. A table value of 2 with bone level 3 and ring level 10 gives 60.
    const std::int64_t boneLevel = user.GetSoulBoneLevel(id);
    // This leaves the lambda for the current ring only; its own attributes are already written and
    // the next ring still follows.
    if (boneLevel < 1) return;
    const auto& bone = Required(SoulBoneConfigCategory::Instance().GetConfig(id, boneLevel));
    out.SetEach(From::SoulBone, id, bone.AttrIdList,
                [&](int i) { return bone.AttrValueList.at(i) * Real(boneLevel) * Real(level); });
  });
}

void AddRelics(User& user, Writer& out) {
  ForEachRaised(user.RelicData, [&](int id, std::int64_t level) {
    const RelicConfig& row = RelicConfigCategory::Instance().Get(id);
    out.SetEach(From::Relic, id, row.AttrIdList,
                [&](int i) { return row.GetAttrValue(i, Saturate<int>(level)); });
  });
  for (const RelicGroupConfig& row : RelicGroupConfigCategory::Instance().GetAll()) {
    // Group levels are worked out by the user on request, so the whole group table is walked
    // instead of a ledger.
    const int level = user.GetRelicGroupLevel(row.Id);
    if (level > 0) out.Set(From::Relic, kRelicGroupPosition, row.AttrId, row.GetAttrValue(level));
  }
}

void AddGems(User& user, Writer& out) {
  for (const auto& [part, sockets] : user.StoneData) {
    for (const auto& [socket, gem] : sockets.List) {
      const StoneConfig& row = StoneConfigCategory::Instance().Get(gem.StoneId);
      const int level = Saturate<int>(gem.StoneLevel.Data);
      // Part 3, socket 2 becomes position 32. This keeps gems of equal attribute apart as long as
      // socket numbers stay below ten.
      if (level > 0) out.Set(From::Stone, part * 10 + socket, row.AttrId, row.GetAttr(level));
    }
  }
}

void AddPets(User& user, Writer& out) {
  int position = 0;
  // The place in the list is the position, so two pets with the same attributes both count. The
  // numbers are only good for this rebuild, which starts from an empty store.
  for (const PetPtr& pet : user.PetList) out.SetAll(From::Pet, position++, pet->GetBaseAttr());
}

void AddWings(User& user, Writer& out) {
  const std::int64_t level = user.WingData.Data;
  if (level < 1) return;
  const WingConfig& row = Required(WingConfigCategory::Instance().GetByLevel(level));
  for (int i = 0; i < std::ssize(row.AttrIdList); ++i) {
    out.Set(From::Wing, row.AttrIdList[i], row.GetAttr(i, level));
  }
}

void AddMetals(User& user, Writer& out) {
  ForEachRaised(user.MetalData, [&](int id, std::int64_t level) {
    if (id < 1) return;
    const MetalConfig& row = MetalConfigCategory::Instance().Get(id);
    const std::int64_t boost = user.GetMetalQualityLevel(row.Quality);
    // The boost is a percentage of the level but adds at least its own number of levels. With a
    // boost of 10, level 50 gains 10 and level 300 gains 30; the percentage takes over above level
    // 100.
    const std::int64_t extra = std::max(SaturatingMultiply(level, boost) / 100, boost);
    out.Set(From::Metal, id, row.AttrId, row.GetAttr(SaturatingAdd(level, extra)));
  });
}

void AddFashionSuit(int suitId, const Ledger& parts, Writer& out) {
  ForEachRaised(parts, [&](int part, std::int64_t level) {
    const auto& row = Required(FashionConfigCategory::Instance().GetBySuitAndPart(suitId, part));
    out.SetEach(From::Fashion, 100 * suitId + part, row.AttrIdList, [&](int i) {
      // A part at level 1 gives its plain value. At level 4, with value 20 and rise 5, it gives
      // 35.
      return Real(level - 1) * row.AttrRiseList.at(i) + row.AttrValueList.at(i);
    });
  });
  // The least raised part decides the suit's level, so raising one part further doesn't improve
  // the suit bonus until the lowest one follows.
  const std::int64_t suitLevel = LowestLevel(parts);
  if (suitLevel < 1) return;
  const auto& row = FashionSuitConfigCategory::Instance().Get(suitId);
  for (int i = 0; i < std::ssize(row.AttrIdList); ++i) {
    out.Set(From::Fashion, 10 * suitId + i, row.AttrIdList[i], row.GetAttrValue(i, suitLevel));
  }
}

void AddFashion(User& user, Writer& out) {
  for (const auto& [suitId, parts] : user.FashionData) AddFashionSuit(suitId, parts, out);
  ForEachRaised(user.FashionSpecialData, [&](int id, std::int64_t /*level*/) {
    const auto& row = FashionSpecialConfigCategory::Instance().Get(id);
    out.SetPlain(From::FashionSpeical, id, row);
    // The chosen piece gives its extra attribute only if it has been raised, since this runs
    // inside the loop over raised pieces. Position 0 keeps the extra beside the piece's own
    // attributes, which sit at its id.
    if (id == user.FashionUpId) out.Set(From::FashionSpeical, 0, row.UpAttrId, row.UpAttrValue);
  });
}

void AddHalidoms(User& user, Writer& out) {
  ForEachRaised(user.HalidomData, [&](int id, std::int64_t level) {
    const HalidomConfig& row = HalidomConfigCategory::Instance().Get(id);
    out.Set(From::Halidom, id, row.AttrId,
            Real(row.AttrValue) + Real(row.RiseAttr) * Real(level - 1));
  });
}

void AddLegacies(User& user, Writer& out) {
  for (const LegacyConfig& row : LegacyConfigCategory::Instance().GetAll()) {
    // Layer and level are checked separately, so a legacy with only one of them raised still gives
    // that part.
    if (const std::int64_t layer = user.GetLegacyLayer(row.Id); layer > 0) {
      out.SetEach(From::Legacy, row.Id + kLegacyLayerOffset, row.LayerIdList,
                  [&](int i) { return row.GetLayerAttr(i, layer); });
    }
    if (const std::int64_t level = user.GetLegacyLevel(row.Id); level > 0) {
      out.SetEach(From::Legacy, row.Id, row.AttrIdList,
                  [&](int i) { return row.GetLevelAttr(i, level); });
    }
  }
}

void AddRings(User& user, Writer& out) {
  // RingSelect plays no part here: a raised ring counts whether or not it is selected.
  ForEachRaised(user.RingData, [&](int id, std::int64_t level) {
    const RingConfig& row = RingConfigCategory::Instance().Get(id);
    out.SetEach(From::Ring, id, row.AttrIdList, [&](int i) { return row.GetAttr(i, level); });
  });
}

void AddPills(User& user, Writer& out) {
  const auto addTrack = [&out](From source, const auto& table, const MagicData& steps) {
    if (steps.Data < 1) return;
    // The stored number is a count of steps, which the table turns into one total per attribute;
    // attributes with no gain so far are not written.
    for (const auto& [attrId, total] : table.ParseLevel(steps.Data)) {
      if (total > 0) out.Set(source, attrId, total);
    }
  };
  // These totals are written without a position, so the three separate sources are what lets the
  // tracks add up instead of replacing each other.
  addTrack(From::Pill, PillConfigCategory::Instance(), user.PillData);
  addTrack(From::Pill2, PillConfig2Category::Instance(), user.PillData2);
  addTrack(From::Pill3, PillConfig3Category::Instance(), user.PillData3);
}

void AddTalents(User& user, Writer& out) {
  ForEachRaised(user.TalentData, [&](int id, std::int64_t level) {
    const TalentConfig& row = TalentConfigCategory::Instance().Get(id);
    out.Set(From::Talent, id, row.AttrId, row.GetAttrValue(level));
  });
}

void AddAuras(User& user, Writer& out) {
  const auto& auras = AurasAttrConfigCategory::Instance();
  for (const auto& [id, level] : user.GetAurasList()) {
    out.Set(From::Auras, auras.Get(id).AttrId, Required(auras.GetConfig(id)).GetAttr(level));
  }
}

bool WearsExclusiveSet(User& user, int firstPart, int lastPart) {
  // The plan is keyed by part, so a part counts once at most; both ends of the range belong to it.
  return std::ranges::count_if(user.CurrentExclusivePlan(), [&](const auto& worn) {
           return firstPart <= worn.first && worn.first <= lastPart;
         }) >= kExclusivesInSet;
}

void AddExclusiveSets(User& user, Writer& out) {
  // The increment relies on SetAttr having put SkillNumber back to its base; otherwise it would
  // grow with each rebuild.
  if (WearsExclusiveSet(user, 1, kExclusivesInSet)) ++user.SkillNumber;
  for (const ExclusiveSuitConfig& row : ExclusiveSuitConfigCategory::Instance().GetAll()) {
    if (WearsExclusiveSet(user, row.StartPart, row.EndPart)) {
      out.Set(From::Exclusive, kExclusiveSetPosition, row.AttrId, row.AttrValue);
    }
  }
}

void AddAchievements(User& user, Writer& out) {
  for (const auto& [id, claimed] : user.AchievementData) {
    const AchievementConfig& row = AchievementConfigCategory::Instance().Get(id);
    // Only Attr rewards go to the attribute store. The others change counters on the user, which
    // SetAttr resets before the sources run.
    switch (AchievementRewardType{row.RewardType}) {
      case AchievementRewardType::Attr:
        out.Set(From::Achivement, row.Id, row.AttrId, row.AttrValue);
        break;
      case AchievementRewardType::Suit:
        // Each such achievement lowers the number by one, and the minimum stops further ones from
        // taking it lower.
        user.SuitMax = std::max(user.SuitMax - 1, ConfigHelper::SkillSuitMin);
        break;
      case AchievementRewardType::Stone:
        user.StoneNumber += row.AttrValue;
        break;
      case AchievementRewardType::SoulRing:
        user.SoulRingNumber += row.AttrValue;
        break;
      case AchievementRewardType::Tower:
        user.TowerNumber += row.AttrValue;
        break;
      case AchievementRewardType::Skill:
        user.SkillNumber += row.AttrValue;
        break;
    }
  }
}

// SetAttr runs these in order. A new source has to be listed here to take effect, and needs its
// own AttributeFrom or free positions within a shared one.
constexpr void (*kSources[])(User&, Writer&) = {
    AddRebirths,   AddEquipment, AddEquipmentSets, AddStrengthening, AddReforms,
    AddExclusives, AddCards,     AddTowerIncome,   AddPhantoms,      AddSoulRingsAndBones,
    AddRelics,     AddGems,      AddPets,          AddWings,         AddMetals,
    AddFashion,    AddHalidoms,  AddLegacies,      AddRings,         AddPills,
    AddTalents,    AddAuras,     AddExclusiveSets, AddAchievements};

}  // namespace

// Rebuilds everything from nothing instead of applying differences, so it has to run again after a
// change to anything the sources read.
void User::SetAttr() {
  // Without this reset, bonuses of pieces taken off would stay, since the sources only write what
  // is there now. The counters below need it because achievements add to them.
  AttributeBonus = {};
  SkillNumber = ConfigHelper::SkillNumber;
  SuitMax = ConfigHelper::SkillSuitMax;
  StoneNumber = SoulRingNumber = TowerNumber = 0;

  AddHeroBase(*this);
  SetUpExp();
  Writer writer(AttributeBonus);
  for (const auto addSource : kSources) addSource(*this, writer);
  // Raised last, so that listeners find the attributes and counters complete.
  EventCenter.Raise(AttributesRebuiltEvent{});
}

// Reads the totals of the last rebuild, so a change in belongings shows only after SetAttr.
double User::GetRealDropRate() const {
  const std::int64_t bonus = AttributeBonus.GetTotalAttr(AttributeEnum::BurstIncrea);
  return MathHelper::ConvertionDropRate(bonus, 100) + 1;
}

int User::GetRealQualityRate() const {
  const std::int64_t bonus = AttributeBonus.GetTotalAttr(AttributeEnum::QualityIncrea);
  // The fraction is cut before one is added: a converted bonus of 2.7 gives 3.
  return Saturate<int>(std::trunc(MathHelper::ConvertionDropRate(bonus, 50)) + 1);
}

}  // namespace idle
