/*
 * Describes each pill track as a row of constants and function pointers, so that the dialog can
 * treat them alike although each has its own config table. The templates StepFrom and TotalsAt are
 * instantiated once per table and hide the differences between the row types behind one signature.
 */
#include "ui/features/pills/PillTrack.h"

#include "config/ConfigHelper.h"
#include "config/tables/growth/PillTables.h"
#include "items/ItemHelper.h"
#include "profile/UserDocument.h"

namespace idle {
namespace {

// Stages count from 0.
constexpr std::int64_t StepsThrough(int lastStage) {
  // The last stage counts too: StepsThrough(4) is five times kLength.
  return (lastStage + std::int64_t{1}) * PillSequence::kLength;
}

// For a PillConfig this plain overload wins over the template below, so its gain depends on the
// stage; the other row types have one fixed value.
double GainOf(const PillConfig& row, std::int64_t stage) { return row.GetAttr(stage); }
double GainOf(const auto& row, std::int64_t /*stage*/) { return row.AttrValue; }

template <class Category>
PillStep StepFrom(std::int64_t level) {
  const auto& row = Category::Instance().GetByLevel(level);
  // Level kLength - 1 is still in stage 0, and level kLength is the first of stage 1.
  const auto stage = level / PillSequence::kLength;
  return {.attrId = row.AttrId, .gain = GainOf(row, stage), .fee = row.GetFee(stage)};
}

template <class Category>
OrderedMap<int, double> TotalsAt(std::int64_t level) {
  OrderedMap<int, double> totals;
  for (const auto& [attrId, total] : Category::Instance().ParseLevel(level)) {
    totals[attrId] = static_cast<double>(total);
  }
  return totals;
}

// The order here is the order of the tabs. Each list needs all 20 names, as a shorter one would
// compile and leave null pointers at its end. Some names begin with the invisible U+200C, so they
// don't equal the same characters typed plainly.
constexpr PillTrack kTracks[] = {
    {.name = "淬体",
     .pillName = "淬体丹",
     .pillId = ItemHelper::SpecialId_Pill,
     .level = &UserDocument::PillData,
     .fullLevel = StepsThrough(ConfigHelper::PillMax),
     .stepFrom = StepFrom<PillConfigCategory>,
     .totalsAt = TotalsAt<PillConfigCategory>,
     .PillNameList = {"手太阴", "手阳明", "足阳明", "足太阴", "手少阴", "手太阳", "足太阳",
                      "足少阴", "手厥阴", "手少阳", "足少阳", "足厥阴", "任脉",   "督脉",
                      "冲脉",   "带脉",   "阴跷脉", "阳跷脉", "阴维脉", "阳维脉"}},
    {.name = "行气",
     .pillName = "行气丹",
     .pillId = ItemHelper::SpecialId_Pill2,
     .level = &UserDocument::PillData2,
     .fullLevel = StepsThrough(ConfigHelper::PillMax2),
     .stepFrom = StepFrom<PillConfig2Category>,
     .totalsAt = TotalsAt<PillConfig2Category>,
     .PillNameList = {"百会", "天目", "玉枕", "涌泉",       "命门", "膻中",       "关元",
                      "夹脊", "劳宫", "龈交", "神阙",       "会阴", "\u200C泥丸", "绛宫",
                      "玄关", "命宫", "紫府", "\u200C祖炁", "混沌", "\u200C造化"}},
    {.name = "炼神",
     .pillName = "炼神丹",
     .pillId = ItemHelper::SpecialId_Pill3,
     .level = &UserDocument::PillData3,
     .fullLevel = StepsThrough(ConfigHelper::PillMax2),
     .stepFrom = StepFrom<PillConfig3Category>,
     .totalsAt = TotalsAt<PillConfig3Category>,
     .PillNameList = {"凡胎", "启灵",       "灵台", "入微",       "凝形", "千念",       "入梦",
                      "刻印", "神火",       "时光", "众生",       "真灵", "\u200C归真", "天命",
                      "万象", "\u200C归墟", "法则", "\u200C因果", "终焉", "创世"}},
};

}  // namespace

// The table has static storage, so callers may keep pointers to its entries, as Panel_Pill does.
std::span<const PillTrack> PillTracks() { return kTracks; }

}  // namespace idle
