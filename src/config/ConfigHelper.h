#pragma once

#include <array>
#include <cstdint>

#include "core/AppHelper.h"
#include "core/PlayerHelper.h"

// The constants and names that are fixed in code, not in the tables. Times are in seconds.
namespace idle::ConfigHelper {

// The release.
inline constexpr int Channel = 1;
inline constexpr int Channel_Store = 1;
inline constexpr int Version = AppHelper::kClientVersion;

// Growth. The level cap is Max_Level + rebirths x Cycle_Level.
inline constexpr std::int64_t Max_Level = 120'000;
inline constexpr std::int64_t Cycle_Level = 10'000;
inline constexpr std::int64_t Cycle_Max = 28;
inline constexpr std::int64_t Max_Legacy_Level = 20;
inline constexpr std::int64_t RestoreGold = 5'000'000'000'000'000;
inline constexpr std::int64_t MaxOfflineTime = 86'400;
inline constexpr int EquipRefreshCount = 10;
inline constexpr int PetMax = 2;
inline constexpr std::array BagCount{200, 200, 200, 450, 550};

// The level caps grow with the hero's tier: one more for every so many levels.
inline constexpr std::int64_t kLevelsPerTier = 5000;
constexpr std::int64_t TierOf(std::int64_t level) { return level / kLevelsPerTier + 1; }

struct TierCap {
  // Before artifacts raise it.
  constexpr std::int64_t At(std::int64_t tier) const { return base + perTier * tier; }

  int base;
  int perTier;
};
inline constexpr TierCap kStrengthCap{10'000, 5000};
inline constexpr TierCap kRefineCap{50, 25};
inline constexpr TierCap kSoulRingCap{25, 2};
inline constexpr TierCap kWingCap{30, 2};
inline constexpr TierCap kHalidomCap{4, 0};
inline constexpr TierCap kMineAllowance{-4, 1};

// Roles count from 1. A role's skills have the ids role x 1000 + rank.
inline constexpr int kRoleCount = 3;
inline constexpr int kSkillIdsPerRole = 1000;
constexpr bool IsRoleSkill(int skillId) { return skillId < (kRoleCount + 1) * kSkillIdsPerRole; }

// Skills, before any bonus.
inline constexpr int SkillSuitMax = 4;
inline constexpr int SkillSuitMin = 2;
inline constexpr int SkillNumber = 5;

// Battle.
inline constexpr double Def_Rate = 3.0;
inline constexpr float PvpRate = 200.0F;
inline constexpr float ValetPvpRate = 30.0F;
inline constexpr float DelayShowTime = 0.75F;
inline constexpr int AutoExitMapTime = 2;
inline constexpr int AutoStartMapTime = 2;
inline constexpr int AutoResurrectionTime = 10;

// Tickets.
inline constexpr int CopyTicketCd = 900;
inline constexpr int CopyTicketCdMin = 120;
inline constexpr int CopyTicketMax = 5000;
inline constexpr int CopyTicketFirstCount = 300;
inline constexpr int LegacyTicketCd = 5400;
inline constexpr int LegacyTiketMax = 200;

// Modes.
inline constexpr int MapStartId = 1000;
inline constexpr int DefendHp = 2000;
inline constexpr int DefendMaxLevel = 8;
inline constexpr int kDefendWaves = 100;
inline constexpr int PillDefaultTime = 60;
inline constexpr int PillMax = 20;
inline constexpr int PillMax2 = 10;
inline constexpr int BabelCount = 300;
inline constexpr int BabelMax = 50'000;
inline constexpr int Mine_Time = 60;
inline constexpr int Infinit_Max = 5000;
inline constexpr int MaxWorld = 800;

// The tower.
inline constexpr std::int64_t Max_Floor = 20'000'000;
inline constexpr int FastFloor = 10'000'000;

// The tower's reward factor: doubled after the first hundred floors, until FastFloor.
constexpr int GetFloorRate(std::int64_t floor) { return floor > 100 && floor < FastFloor ? 2 : 1; }

// Thresholds of the rune rolls. The last is the range of the draw; the smaller the draw, the higher
// the skill.
inline constexpr std::array RuneRate{1, 3, 8, 18, 39, 85};
inline constexpr std::array RuneRate1{1, 3, 6, 10, 15, 20, 25};
inline constexpr std::array RuneRate2{1, 4, 9, 15, 25, 35, 45, 55};
inline constexpr std::array RuneRate3{1, 4, 9, 15, 25, 35, 45, 55, 60};
inline constexpr std::array RuneRate99{1, 3, 6, 9, 15, 24, 39, 59, 85};

// The attributes whose values are shown with "%".
using PlayerHelper::PercentAttrIdList;

// Halidom layers, from layer 1.
inline constexpr std::array LayerNameList{"黄", "玄", "地", "天", "荒", "洪",
                                          "宙", "宇", "极", "道", "虚", "始"};

// Grade numerals, from 0.
inline constexpr std::array LayerChinaList{
    "零",   "一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",   "十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十", "二一",
    "二二", "二三", "二四", "二五", "二六", "二七", "二八", "二九", "三十"};

// Titles by rebirth count, from 0.
inline constexpr std::array CycleList{
    "零转",     "一转",           "二转",          "三转",     "四转",     "五转",     "六转",
    "七转",     "八转",           "九转",          "十转",     "练气",     "筑基",     "金丹",
    "元婴",     "化神",           "练虚",          "合体",     "大乘",     "渡劫",     "散仙初期",
    "散仙中期", "\u200C散仙后期", "人仙初期",      "人仙中期", "人仙后期", "地仙初期", "地仙中期",
    "地仙后期", "真仙初期",       "\u200C真仙中期"};

// By role - 1.
inline constexpr std::array RoleName{"战士", "法师", "道士"};
inline constexpr std::array PetName{"战魂", "法魂", "道魂"};

}  // namespace idle::ConfigHelper
