/*
 * Checks cells without following ids: lists that belong together must be equally long, list
 * lengths and numbers must stay within limits, and texts must get through a reader. The rules are
 * data, kept in kParallelLists, kListLengths, kRanges and kTexts, and CheckValues runs through
 * them in that order. Each kind of rule has a small check function that visits its cells through
 * ForEachCell and records a fault for what does not fit. Covering another column usually means
 * adding an entry to one of these lists.
 */
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "config/DateText.h"
#include "core/text/StringHelper.h"
#include "core/text/Utf8.h"
#include "items/IdRanges.h"
#include "packer/CellText.h"
#include "packer/checks/Checks.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

// The names must not be empty where CheckParallel uses them, since it takes the first one as its
// leader.
struct Columns {
  std::string_view table;
  Names names;
};

// The first column of an entry sets the length that the others are measured against. Two entries
// for one table keep separate groups apart: the AttrIdList and LayerIdList of LegacyConfig may
// differ in length, but each must agree with its own value and rise lists.
const std::vector<Columns> kParallelLists{
    {"CardSpecialConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
    {"CompositeConfig", {"ItemIdList", "ItemTypeList", "ItemCountList", "ItemQualityList"}},
    {"CycleConfig", {"AttrIdList", "AttrValueList"}},
    {"EquipConfig", {"BaseArray", "AttributeBase"}},
    {"EquipGroupConfig", {"AttrIdList", "AttrValueList"}},
    {"EquipQualityConfig", {"AttrIdList", "AttrValueList"}},
    {"EquipReformConfig", {"AttrList", "AttrValueList", "RequireLevel"}},
    {"EquipStrengthConfig", {"AttrList", "AttrValueList"}},
    {"ExclusiveAttrConfig", {"AttrIdList", "AttrValueList", "AttchValueList"}},
    {"ExclusiveDevourConfig", {"ItemIdList", "ItemCountList"}},
    {"ExclusiveDevourConfig", {"UpItemIdList", "UpItemCountList"}},
    {"FashionConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
    {"FashionSpecialConfig", {"AttrIdList", "AttrValueList"}},
    {"FashionSuitConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
    {"GiftPackConfig", {"ItemIdList", "ItemTypeList", "ItemCountList"}},
    {"GiftPackPet", {"AttrIdList", "AttrValueList"}},
    {"LegacyConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
    {"LegacyConfig", {"LayerIdList", "LayerValueList", "LayerRiseList"}},
    {"LegacyMapConfig", {"PowerList", "PowerRiseList"}},
    {"MapConfig", {"DropIdList", "DropRateList"}},
    {"MonsterMythConfig", {"SkillIdList", "SkillLevelList"}},
    {"MonsterSpecialConfig", {"DropIdList", "DropRateList"}},
    {"MonsterWorldConfig", {"SkillIdList", "SkillLevelList"}},
    {"MythConfig", {"ItemIdList", "ItemType", "ItemQuantity"}},
    {"PhantomAttrConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
    {"RelicConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
    {"RingConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
    {"SoulBoneConfig", {"AttrIdList", "AttrValueList"}},
    {"SoulRingAttrConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
    {"TaskConfig", {"RewardIdList", "RewardTypeList", "QuanlityList"}},
    {"WingConfig", {"AttrIdList", "AttrValueList", "AttrRiseList"}},
};

// Both ends are allowed values. An entry that gives only the lowest has no upper bound in
// practice. The same type serves for list lengths and for the numbers themselves; the list that
// holds the entry decides which is meant.
struct Limit {
  Columns columns;
  double lowest;
  double highest = std::numeric_limits<double>::max();
};

// At -100 a unit's delay between actions would be a division by zero.
constexpr double kLowestSpeed = -99;

// These limits count entries and do not look at what they are. 3, 3 asks for exactly three, and 0,
// 4 merely caps the list, as a length cannot be negative.
const std::vector<Limit> kListLengths{
    {{"CompositeConfig", {"ItemIdList"}}, 1, 2},
    {{"DropConfig", {"ItemIdList"}}, 1},
    {{"EquipConfig", {"BaseArray"}}, 1, 8},
    {{"EquipConfig", {"Position"}}, 1},
    {{"EquipQualityConfig", {"AttrIdList"}}, 0, 4},
    {{"GiftPackConfig", {"ItemIdList"}}, 1},
    {{"GiftPackEquipConfig", {"AttrIdList"}}, 0, 9},
    {{"GiftPackPet", {"AttrIdList"}}, 1, 7},
    {{"LegacyConfig", {"PowerList"}}, 3, 3},
    {{"LegacyMapConfig", {"PowerList"}}, 3, 3},
    {{"MapConfig", {"DropIdList"}}, 1},
    {{"ValetModelConfig", {"SkillList"}}, 1},
};

// Each number in a cell is tested, so list columns such as DropRateList have all their entries
// checked, and a list without entries passes. For MapConfig that case is caught elsewhere:
// DropIdList needs at least one entry and DropRateList must be as long. std::nextafter(100.0, 0.0)
// is the largest double below 100, so InfiniteConfig accepts a MulDamageResist of 99.5, which the
// limit of 99 for DefendConfig refuses.
const std::vector<Limit> kRanges{
    {{"AchievementConfig", {"Type"}}, 1, 10},
    {{"AchievementConfig", {"RewardType"}}, 1, 6},
    {{"ArtifactConfig", {"ItemId"}}, kArtifactIds.first, kArtifactIds.last},
    {{"BabelConfig", {"ItemCount", "ItemCount1", "ItemCount2"}}, 1},
    {{"BossConfig", {"Speed"}}, kLowestSpeed},
    {{"DefendConfig", {"Speed"}}, kLowestSpeed},
    {{"DefendConfig", {"MulDamageResist"}}, 0, 99},
    {{"DropConfig", {"Quantity"}}, 1},
    {{"DropLimitConfig", {"Rate"}}, 1},
    {{"EffectConfig", {"Type"}}, 1, 4},
    {{"EquipConfig", {"Cycle"}}, 0, 5},
    {{"EquipConfig", {"Quality"}}, 0, 9},
    {{"EquipGradeConfig", {"Layer"}}, 1, 30},
    {{"EquipHoneConfig", {"AttrValue"}}, 1},
    {{"ExclusiveConfig", {"Cycle"}}, 1, 3},
    {{"FashionSpecialConfig", {"Id"}}, 1, 16},
    {{"FashionSuitConfig", {"Id"}}, 1, 9},
    {{"FestiveConfig", {"Step"}}, 0, 5},
    {{"FestiveConfig", {"Max", "TargetCount"}}, 1},
    {{"FestiveWeekConfig", {"Max", "TargetCount"}}, 1},
    {{"GiftPackConfig", {"ItemCountList"}}, 1},
    {{"GiftPackPet", {"Role"}}, 1, 3},
    {{"InfiniteConfig", {"Speed"}}, kLowestSpeed},
    {{"InfiniteConfig", {"MulDamageResist"}}, 0, std::nextafter(100.0, 0.0)},
    {{"ItemConfig", {"MaxNum"}}, 1},
    {{"ItemConfig", {"LevelRequired"}}, 0, 28},
    {{"LegacyConfig", {"Id"}}, 1, 99},
    {{"MapConfig", {"DropRateList"}}, 1},
    {{"MonsterBase", {"Speed"}}, kLowestSpeed},
    {{"MonsterMythConfig", {"Speed"}}, kLowestSpeed},
    {{"MonsterPillConfig", {"Speed"}}, kLowestSpeed},
    {{"MonsterSpecialConfig", {"BuildRate", "DropRateList", "HP"}}, 1},
    {{"MonsterWorldConfig", {"Speed"}}, kLowestSpeed},
    {{"MonsterWorldConfig", {"LoseRate"}}, 1},
    {{"MythConfig", {"ItemQuantity"}}, 1},
    {{"SevenDayConfig", {"Day"}}, 1, 7},
    {{"SevenDayConfig", {"Max", "TargetCount"}}, 1},
    {{"SkillConfig", {"MythRate"}}, 1},
    {{"SkillDivineAttrConfig", {"PercentRate"}}, 1},
    {{"TaskConfig", {"Type"}}, 1, 8},
    {{"TaskConfig", {"QuanlityList"}}, 1},
    {{"ValetModelConfig", {"SpeedRate"}}, kLowestSpeed},
    {{"ValetModelConfig", {"ModelType"}}, 1, 3},
    {{"WorldConfig", {"Id"}}, 1, 4},
};

// Each reader throws for a text that the game could not use.
void ReadBigNumber(std::string_view text) {
  // isfinite is false for infinity and for NaN, so both end in this message.
  if (!std::isfinite(StringHelper::StringToNumber(text))) throw std::invalid_argument("too large");
}

void ReadDecimal(std::string_view text) {
  // Tested before parsing so that an empty cell gets a message of its own. The parsed value is
  // dropped afterwards; only a failure of ParseCell matters.
  if (text.empty()) throw std::invalid_argument("a number is needed");
  double value = 0;
  ParseCell(text, &value);
}

// Drops the parsed date, which gives the function the plain signature that TextRule::read needs.
void ReadDate(std::string_view text) { ParseDate(text); }

void ReadTwoLineName(std::string_view text) {
  // One character is refused, exactly two are enough.
  if (Utf8::Length(text) < 2) throw std::invalid_argument("its line breaks after two characters");
}

// Tries a text by formatting it once and dropping the result. The numbers are mere fillers and
// their count is what matters: ReadTemplate<0, 1, 2> offers the text three arguments,
// ReadTemplate<0> a single one.
template <std::size_t... kArguments>
void ReadTemplate(std::string_view text) {
  StringHelper::Fmt(text, kArguments...);
}

// `read` is a bare function pointer, so a reader cannot carry settings. That is why the number of
// arguments is part of the type of ReadTemplate, with one instance for each count.
struct TextRule {
  Columns columns;
  void (*read)(std::string_view);
};

// Column names follow the spelling of each table, which varies: Parry or Parray, HP or Hp, Des,
// Desc or desc. Making them uniform here would ask the sheets for columns under other names.
const std::vector<TextRule> kTexts{
    {{"BossConfig", {"PhyAttr", "Def", "HP", "Strong", "Parry", "DamageMul"}}, ReadBigNumber},
    {{"DefendConfig", {"Attr", "Def", "HP", "Strong", "Parry", "DamageMul"}}, ReadBigNumber},
    {{"InfiniteConfig", {"Attr", "Def", "HP", "Strong", "Parry", "DamageMul"}}, ReadBigNumber},
    {{"MonsterBase", {"Attr", "Def", "HP", "Strong", "Parry", "DamageMul"}}, ReadBigNumber},
    {{"MonsterPillConfig", {"Attr", "Def", "HP", "Strong", "Parray", "DamageMul"}}, ReadBigNumber},
    {{"MonsterWorldConfig", {"Attr", "Def", "Hp", "Strong", "Parray", "DamageMul"}}, ReadBigNumber},
    {{"LegacyMonsterConfig", {"Attr", "Def", "HP"}}, ReadDecimal},
    {{"MonsterMythConfig", {"Attr", "Def", "HP"}}, ReadDecimal},
    {{"PhantomAttrConfig", {"Attr", "Def", "Hp"}}, ReadDecimal},
    {{"DropLimitConfig", {"StartDate", "EndDate"}}, ReadDate},
    {{"CompositeConfig", {"TargetName"}}, ReadTwoLineName},
    {{"ExchangeConfig", {"TargetName"}}, ReadTwoLineName},
    {{"SoulBoneConfig", {"Name"}}, ReadTwoLineName},
    {{"SoulRingConfig", {"Name"}}, ReadTwoLineName},
    {{"AchievementConfig", {"Memo"}}, ReadTemplate<0>},
    {{"DefendBuffConfig", {"Memo"}}, ReadTemplate<0>},
    {{"EffectConfig", {"Des"}}, ReadTemplate<0, 1, 2>},
    {{"MetalConfig", {"Des"}}, ReadTemplate<0>},
    {{"RelicGroupConfig", {"Des"}}, ReadTemplate<0, 1>},
    {{"SkillConfig", {"Des"}}, ReadTemplate<0, 1, 2, 3, 4, 5>},
    {{"SkillDivineAttrConfig", {"Desc"}}, ReadTemplate<0>},
    {{"SoulRingAttrConfig", {"LockMemo", "AurasMemo"}}, ReadTemplate<0>},
    {{"TalentConfig", {"desc"}}, ReadTemplate<0>},
};

// Rows form the outer loop, so the faults of one row stay next to each other for each rule.
void ForEachCell(GameData& data, const Columns& columns, const auto& check) {
  for (const SheetRow& row : data[columns.table]) {
    for (const std::string_view column : columns.names) check(row, column);
  }
}

// The leader is visited too and always agrees with itself. If AttrIdList has 3 entries and
// AttrValueList has 2, the fault reads "AttrValueList has 2 entries, but AttrIdList has 3".
void CheckParallel(GameData& data, const Columns& lists) {
  const std::string_view leader = lists.names.front();
  ForEachCell(data, lists, [&](const SheetRow& row, std::string_view column) {
    // Numbers does the counting even for columns of ids, so that both sides are split in the same
    // way.
    const std::size_t wanted = row.Numbers(leader).size();
    const std::size_t length = row.Numbers(column).size();
    if (length != wanted) {
      data.Fault(row,
                 fmt::format("{} has {} entries, but {} has {}", column, length, leader, wanted));
    }
  });
}

// `what` is a column or a phrase about it, which lets lengths and values share the wording. With
// limits of 0 and 5, both 0 and 5 pass and 6 is reported as above 5.
void CheckLimit(GameData& data, const SheetRow& row, std::string_view what, double value,
                const Limit& limit) {
  if (value < limit.lowest) {
    data.Fault(row, fmt::format("{} is {}, below {}", what, value, limit.lowest));
  } else if (value > limit.highest) {
    data.Fault(row, fmt::format("{} is {}, above {}", what, value, limit.highest));
  }
}

void CheckListLength(GameData& data, const Limit& limit) {
  ForEachCell(data, limit.columns, [&](const SheetRow& row, std::string_view column) {
    // Limits are doubles, so the length is converted to be compared by the same function.
    const auto length = static_cast<double>(row.Numbers(column).size());
    CheckLimit(data, row, fmt::format("the length of {}", column), length, limit);
  });
}

void CheckRange(GameData& data, const Limit& limit) {
  ForEachCell(data, limit.columns, [&](const SheetRow& row, std::string_view column) {
    // A list with several numbers out of range gives a fault for each of them.
    for (const double value : row.Numbers(column)) CheckLimit(data, row, column, value, limit);
  });
}

void CheckText(GameData& data, const TextRule& rule) {
  ForEachCell(data, rule.columns, [&](const SheetRow& row, std::string_view column) {
    const std::string text = row.Text(column);
    // `read` sees only a view, so this string has to outlive the call; the message below uses it
    // as well.
    try {
      rule.read(text);
    } catch (const std::exception& failure) {
      // Whatever standard exception the reader throws, its text ends up in the fault and the next
      // cell follows. Without the catch, the first bad text would end the whole run.
      data.Fault(row, fmt::format("{} cannot be '{}': {}", column, text, failure.what()));
    }
  });
}

}  // namespace

// The passes do not depend on each other, so one mistake can show up twice: a MapConfig row with
// no DropIdList entries but two rates breaks both the equal length and the minimum of 1.
void CheckValues(GameData& data) {
  for (const Columns& lists : kParallelLists) CheckParallel(data, lists);
  for (const Limit& limit : kListLengths) CheckListLength(data, limit);
  for (const Limit& limit : kRanges) CheckRange(data, limit);
  for (const TextRule& rule : kTexts) CheckText(data, rule);
}

}  // namespace idle::packer
