/*
 * Turns slot numbers into captions and lists the member names of two enums. A caption is found
 * through ranges of slot numbers, several of which share one list of names. Each EnumNames
 * overload ignores the value of its argument, whose type alone picks the table.
 */
#include <array>

#include "core/enums/BattleEnums.h"
#include "core/enums/ItemEnums.h"
#include "core/enums/ProgressEnums.h"

namespace idle {
namespace {

constexpr std::array kNormalSlots{"武器",   "衣服",   "项链",   "头盔", "左手镯",
                                  "右手镯", "左戒指", "右戒指", "腰带", "鞋子"};
constexpr std::array kSpecialSlots{"斗笠", "护盾", "神符", "魔石"};
constexpr std::array kExclusiveSlots{"专属一", "专属二", "专属三", "专属四", "专属五", "专属六"};

struct SlotSet {
  int first;
  std::span<const char* const> names;
};

// The ranges must not overlap, as the first match wins. Each ends where its names do: ten names
// from 21 cover 21-30.
constexpr SlotSet kSlotSets[] = {
    {1, kNormalSlots},  {11, kSpecialSlots}, {15, kExclusiveSlots},   {21, kNormalSlots},
    {31, kNormalSlots}, {41, kNormalSlots},  {1007, kExclusiveSlots}, {1013, kExclusiveSlots}};

}  // namespace

std::string SlotName(int slot) {
  for (const auto& [first, names] : kSlotSets) {
    // Slot 23 lies past the first three sets and matches the one from 21 at offset 2, which gives
    // "项链".
    if (slot >= first && slot - first < std::ssize(names)) return names[slot - first];
  }
  return std::to_string(slot);
}

std::string SlotName(SlotType slot) { return SlotName(static_cast<int>(slot)); }

EnumHelper::Names<AttackGeometryType> EnumNames(AttackGeometryType) {
  using enum AttackGeometryType;
  static constexpr EnumHelper::Member<AttackGeometryType> kMembers[] = {
      {FrontRow, "FrontRow"}, {Cross, "Cross"}, {Square, "Square"}, {Diamond, "Diamond"},
      {FullBox, "FullBox"},   {Arc, "Arc"},     {Chase, "Chase"},   {Circle, "Circle"}};
  return kMembers;
}

EnumHelper::Names<AchievementSourceType> EnumNames(AchievementSourceType) {
  using enum AchievementSourceType;
  // Saves hold these strings, so a renamed member must keep its old text here for existing saves
  // to match.
  static constexpr EnumHelper::Member<AchievementSourceType> kMembers[] = {
      {Advert, "Advert"},       {RealAdvert, "RealAdvert"}, {Strong, "Strong"},
      {Refine, "Refine"},       {Level, "Level"},           {BossFamily, "BossFamily"},
      {EquipCopy, "EquipCopy"}, {Defend, "Defend"},         {Infinite, "Infinite"},
      {Legacy, "Legacy"}};
  return kMembers;
}

}  // namespace idle
