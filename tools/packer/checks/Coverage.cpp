/*
 * Reports config tables that lack rows: ladders of bands with gaps or overlaps, keys that no row
 * answers, and tables left empty. CheckCoverage draws its expectations from constants in the
 * game's code and from other tables, so raising a cap or adding a map also raises what is asked
 * here. Each ladder goes through CheckLadder, which splits its table by key and passes each part
 * to CheckBands. The remaining demands go from RequiredRows to RequireEach, and the faults land on
 * the GameData that was read.
 */
#include <fmt/format.h>

#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/growth/PillTables.h"
#include "core/Lists.h"
#include "items/ItemHelper.h"
#include "packer/checks/Checks.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

using namespace ConfigHelper;

// MapConfig must run on from MapStartId for at least these 210 ids. A longer table is allowed, but
// then Consecutive asks for its further ids too.
constexpr int kMapCount = 6 * 35;

// Bands that must run from 1 (or 0) to at least `last`, with no gap and no overlap.
struct Ladder {
  std::string_view table;
  // With the default of 1, a ladder only has to cover 1. A table without rows still fails, because
  // next stays at 1 in CheckBands.
  std::int64_t last = 1;
  // A table with several ladders has one for each of these values.
  Key each{};
  std::string_view start = "StartLevel";
  std::string_view end = "EndLevel";
};

// Entries that give no last value keep the default of 1, and entries that give no key treat the
// whole table as one ladder.
std::vector<Ladder> Ladders(const GameData& data) {
  // One ladder for each ring in SoulRingConfig, found in the band tables by Sid. If SoulRingConfig
  // were empty, no ring ladder would be checked, which is one reason it stands in kNeverEmpty.
  const Key soulRings{"Sid", ValuesOf(data["SoulRingConfig"], "Id")};
  // The highest level the tables must serve: Max_Level plus Cycle_Level for each of the Cycle_Max
  // cycles. The caps below are taken at the tier of this level, so their ladders grow with it.
  const std::int64_t topLevel = Max_Level + Cycle_Max * Cycle_Level;
  // A cap at the top level and with every artifact.
  const auto top = [&](TierCap cap, ArtifactType artifact) {
    return cap.At(TierOf(topLevel)) + ArtifactTotal(data, artifact);
  };
  const std::int64_t topSoulRing = top(kSoulRingCap, ArtifactType::SoulRingLimit);
  return {
      {"BabelConfig", BabelMax, {}, "Start", "End"},
      {"DefendConfig", kDefendWaves, {"Layer", Run(1, DefendMaxLevel)}},
      {"EquipRefineConfig", top(kRefineCap, ArtifactType::RefintLimit)},
      {"EquipReformFeeConfig"},
      {"EquipStrengthFeeConfig", top(kStrengthCap, ArtifactType::StrengthLimit)},
      {"InfiniteConfig", Infinit_Max},
      {"LevelConfig", topLevel},
      {"MonsterBabelConfig", BabelMax, {"Type", {1, 2, 3}}},
      {"PhantomAttrConfig", 1, {"PhId", ValuesOf(data["PhantomConfig"], "Id")}},
      {"SoulBoneConfig", topSoulRing, soulRings},
      {"SoulRingAttrConfig", topSoulRing, soulRings},
      {"TowerConfig", Max_Floor},
      {"WingConfig", top(kWingCap, ArtifactType::WingLimit)},
  };
}

// Walks the bands in order of their start and keeps in next the first value not yet covered. Bands
// 1 to 10 and 11 to 20 leave next at 21, which satisfies a last of 20. A second band starting at
// 12 leaves a gap and one starting at 10 overlaps, and both differ from the expected 11.
void CheckBands(GameData& data, const Ladder& ladder, RowList bands, std::string_view which) {
  // Rows may stand in any order in the table, but the walk needs them by start. The list is a
  // copy, so sorting it leaves the caller's order alone.
  std::ranges::stable_sort(bands, {},
                           [&](const SheetRow* band) { return band->Number(ladder.start); });
  double next = 1;
  for (const SheetRow* band : bands) {
    const double start = band->Number(ladder.start);
    const double end = band->Number(ladder.end);
    // Only the first band may open at 0 instead of 1. A later band that starts at 0 would overlap
    // it.
    const bool opensAtZero = band == bands.front() && start == 0;
    Expect(data, *band, start == next || opensAtZero,
           fmt::format("starts at {}, but {} is next", start, next));
    Expect(data, *band, end >= start, "ends before it starts");
    // This follows the end as written even when the band was faulty, so that one gap does not make
    // every later band look wrong.
    next = end + 1;
  }
  // Running past last is fine, only falling short is a fault. If the bands end at 20 and last is
  // 25, the message names 21 to 25.
  if (next <= static_cast<double>(ladder.last)) {
    data.Fault(data[ladder.table],
               fmt::format("no band{} holds {} to {}", which, next, ladder.last));
  }
}

void CheckLadder(GameData& data, const Ladder& ladder) {
  const Sheet& sheet = data[ladder.table];
  const std::string_view column = ladder.each.column;
  // Without a key column the whole table is one ladder. The values are then empty too, so the loop
  // below does nothing.
  if (column.empty()) CheckBands(data, ladder, Where(sheet, {}), "");
  // Only the listed values are looked at: a row whose key is none of them is not checked here.
  for (const int value : ladder.each.values) {
    CheckBands(data, ladder, Where(sheet, {{column, {value}}}),
               fmt::format(" of {} {}", column, value));
  }
}

// The ids that code refers to by name. RequiredRows asks ItemConfig for each of them, so a new
// named item belongs in this list as well.
Values NamedItems() {
  using namespace ItemHelper;
  Values ids{SpecailEquipRefreshId,
             SpecialId_Boss_Ticket,
             SpecialId_Card_Stone,
             SpecialId_Chunjie,
             SpecialId_Copy_Ticket,
             SpecialId_Dark_Stone,
             SpecialId_EquipRefineStone,
             SpecialId_Equip_Hundun,
             SpecialId_Equip_Speical_Stone,
             SpecialId_Exclusive_Dark,
             SpecialId_Exclusive_Golden,
             SpecialId_Exclusive_Heart,
             SpecialId_Exclusive_New,
             SpecialId_Exclusive_Stone,
             SpecialId_Fashion,
             SpecialId_Golden_Stone,
             SpecialId_Halidom_Chip,
             SpecialId_Legacy_Stone,
             SpecialId_Legacy_Ticket,
             SpecialId_Level_Stone,
             SpecialId_Pet_Exp,
             SpecialId_Pill,
             SpecialId_Pill2,
             SpecialId_Pill3,
             SpecialId_Pill_Ticket,
             SpecialId_Red_Chip,
             SpecialId_Red_Stone,
             SpecialId_Reform_Stone,
             SpecialId_Shuye1,
             SpecialId_Shuye2,
             SpecialId_Shuye3,
             SpecialId_SoulRingShard,
             SpecialId_Stone_Set,
             SpecialId_Talent_Book,
             SpecialId_Wing_Stone};
  Append(ids, Specail_Pet_Layer);
  return ids;
}

struct Required {
  std::string_view table;
  // The keys of one entry apply together, so pairs that do not combine freely need entries of
  // their own. CycleConfig has three for this reason: Type 0 goes with cycles 1 to 10, Type 1 with
  // 11 to 20 and Type 2 with those from 21.
  std::vector<Key> keys;
};

// Ids that run on from `first` without a gap, at least `fewest` of them.
Required Consecutive(const GameData& data, std::string_view table, int first, int fewest) {
  // Asking for as many ids as there are rows exposes a gap. Five rows with the ids 1, 2, 3, 4 and
  // 6 must answer for 1 to 5, and 5 is missing. The minimum catches a table that is unbroken but
  // too short.
  const int count = std::max(fewest, static_cast<int>(data[table].Rows().size()));
  return {table, {{"Id", Run(first, first + count - 1)}}};
}

std::vector<Required> RequiredRows(const GameData& data) {
  const Values roles{1, 2, 3};
  const Values slots = Run(1, 10);
  const Values families{1, 2, 3};
  // An ordinary exclusive item can devour once without any artifact.
  const Values layers = Run(1, ArtifactTotal(data, ArtifactType::ExclusiveLimit) + 2);
  // The three pill tables are each asked for the same ids, so they must grow together with
  // kRowCount.
  const Values pillRows = Run(1, PillSequence::kRowCount);
  // Every map found in MapConfig needs its rows in BossConfig and MonsterBase, including maps
  // beyond kMapCount.
  const Values maps = ValuesOf(data["MapConfig"], "Id");
  // The kinds 1 to 22, then 30, 39 and 40. The numbers in between are not demanded.
  Values artifactKinds = Run(1, 22);
  artifactKinds.insert(artifactKinds.end(), {30, 39, 40});
  // MonsterPillConfig is asked for Layer 1 of each Type because CheckPillStages takes its types
  // from the table itself and would not notice one that is absent altogether.
  return {
      Consecutive(data, "FashionSuitConfig", 1, 7),
      Consecutive(data, "MapConfig", MapStartId, kMapCount),
      Consecutive(data, "MythConfig", 1, 1),
      Consecutive(data, "RelicGroupConfig", 1, 1),
      Consecutive(data, "StoneConfig", 1, 3),
      Consecutive(data, "TaskConfig", 1, 1),
      {"ArtifactConfig", {{"Type", artifactKinds}}},
      {"BossConfig", {{"MapId", maps}}},
      {"CardConfig", {{"Id", {1'999'998}}}},
      {"CardSpecialConfig", {{"Id", Run(1, 5)}}},
      {"CycleConfig", {{"Type", {0}}, {"Cycle", Run(1, 10)}}},
      {"CycleConfig", {{"Type", {1}}, {"Cycle", Run(11, 20)}}},
      {"CycleConfig", {{"Type", {2}}, {"Cycle", Run(21, Cycle_Max)}}},
      {"DropLimitConfig", {{"Id", {1, 2}}}},
      {"DropLimitConfig", {{"Type", {0, 98, 99, 101}}}},
      {"EffectConfig", {{"Id", {18, 19, 22, 24, 25, 28, 31, 500}}}},
      {"EquipConfig", {{"Id", {101, 201, 301, 401, 102, 202, 302, 402}}}},
      {"EquipQualityConfig", {{"Id", Run(1, 9)}}},
      {"EquipRedConfig", {{"Role", roles}, {"Quality", Run(6, 9)}}},
      {"EquipReformConfig", {{"Id", slots}}},
      {"EquipStrengthConfig", {{"Position", slots}}},
      {"ExclusiveAttrConfig", {{"Cycle", families}, {"Level", layers}}},
      {"ExclusiveDevourConfig", {{"Cycle", families}, {"Layer", layers}}},
      {"ExclusiveSuitConfig", {{"Id", families}}},
      {"FashionConfig",
       {{"SuitId", ValuesOf(data["FashionSuitConfig"], "Id")}, {"Part", Run(1, 8)}}},
      {"FashionSpecialConfig", {{"Id", Run(1, 16)}}},
      {"ItemConfig", {{"Id", NamedItems()}}},
      {"LegacyConfig", {{"Role", roles}}},
      {"LegacyMapConfig", {{"Id", roles}}},
      {"LegacyMonsterConfig", {{"Role", roles}}},
      {"MonsterBase", {{"MapId", maps}}},
      {"MonsterModelConfig", {{"Id", {1}}}},
      {"MonsterMythConfig",
       {{"MapId", ValuesOf(data["MythConfig"], "Id")}, {"Quality", Run(1, 5)}}},
      {"MonsterPillConfig", {{"Type", {1, 2, 3}}, {"Layer", {1}}}},
      {"MonsterWorldConfig", {{"MapId", Run(1, 4)}, {"Step", Run(1, 5)}}},
      {"PetConfig", {{"AttrId", ValuesOf(data["GiftPackPet"], "AttrIdList")}}},
      {"PillConfig", {{"Id", pillRows}}},
      {"PillConfig2", {{"Id", pillRows}}},
      {"PillConfig3", {{"Id", pillRows}}},
      {"PlayerModel", {{"StartMapId", {0}}}},
      {"QualityConfig", {{"Id", Run(1, 5)}}},
      {"SkillConfig", {{"Id", Run(1001, 1012)}}},
      {"SkillConfig", {{"Id", Run(2001, 2012)}}},
      {"SkillConfig", {{"Id", Run(3001, 3012)}}},
      {"SkillConfig", {{"Id", {4001, 4002, 4003, 4004, 9001, 11002, 12002}}}},
      {"SkillRuneConfig", {{"Type", {1}}, {"SkillId", Run(1001, 1009)}}},
      {"SkillRuneConfig", {{"Type", {1}}, {"SkillId", Run(2001, 2009)}}},
      {"SkillRuneConfig", {{"Type", {1}}, {"SkillId", Run(3001, 3009)}}},
      {"StoneSetConfig", {{"Id", slots}}},
      {"WorldConfig", {{"Id", Run(1, 4)}}},
  };
}

// The code picks from these at random, or a feature has nothing to show without them.
const Names kNeverEmpty{"AchievementConfig",    "CompositeConfig",      "ExchangeConfig",
                        "FestiveConfig",        "FestiveWeekConfig",    "HalidomConfig",
                        "HeroPhatomConfig",     "InfiniteDropConfig",   "InfiniteModelConfig",
                        "MonsterSpecialConfig", "PhantomConfig",        "RingConfig",
                        "SevenDayConfig",       "SkillDoubleHitConfig", "SoulRingConfig",
                        "TalentConfig",         "WorldDropConfig"};

}  // namespace

void CheckCoverage(GameData& data) {
  for (const Ladder& ladder : Ladders(data)) CheckLadder(data, ladder);
  for (const Required& required : RequiredRows(data))
    RequireEach(data, required.table, required.keys);
  for (const std::string_view table : kNeverEmpty) {
    if (data[table].Rows().empty()) data.Fault(data[table], "needs at least one row");
  }
}

}  // namespace idle::packer
