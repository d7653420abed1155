/*
 * Holds the table of dungeon modes, with their texts, artwork names and exit behaviour, and finds
 * a rule's row by a linear search through Covers.
 */
#include "ui/features/dungeons/ModeInfo.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "battle/modes/duels/BattleRule_World.h"
#include "battle/modes/waves/BattleRule_Myth.h"

namespace idle {
namespace {

using enum RuleType;

constexpr std::string_view kConfirmExit = "是否确认退出？";

// Each row fills ModeInfo's fields in their declaration order. Rows that stop after the summary
// get an empty exitQuestion and a runToken of 0; Myth and World pass {} for the question to reach
// the token.
constexpr std::array<ModeInfo, 13> kModes{{
    {EquipCopy, "EquipCopy", "装备副本", "清空地图，夺取装备", kConfirmExit},
    {Phantom, "Phantom", "幻影挑战", "击破真身，永增属性", kConfirmExit},
    {BossFamily, "BossFamily", "首领之家", "群魔齐聚，掉落翻倍", kConfirmExit},
    {AnDian, "AnDian", "未知暗殿", "怪物不绝，可离线挂机", kConfirmExit},
    {Defend, "Defend", "守卫沙城", "守住百波，每日一战", "还剩{0}次退出次数,是否退出？"},
    {HeroPhantom, "HeroPhantom", "镜像挑战", "与镜中的自己对决", kConfirmExit},
    {Mine, "Mine", "矿场", "矿工日夜开采矿石"},
    {Infinite, "Infinite", "无尽闯关", "每日重来，波波有赏", "退出会消耗一次重生次数,是否退出？"},
    {Legacy, "Legacy", "传世副本", "寻访传世之宝"},
    {Pill, "Pill", "修炼秘境", "限时修炼，采集丹材"},
    {Babel, "Babel", "通天塔", "逐层登高，层层有赏"},
    {Myth, "Myth", "神话之路", "闯过五关，每周一赏", {}, BattleRule_Myth::kExitKey},
    {World, "World", "世界挑战", "讨伐一方霸主，十日一轮", {}, BattleRule_World::kExitKey},
}};

}  // namespace

const ModeInfo& ModeInfo::Of(RuleType type) {
  const auto* mode =
      std::ranges::find_if(kModes, [type](const ModeInfo& info) { return info.Covers(type); });
  if (mode == kModes.end()) throw std::out_of_range("the rule is no dungeon mode");
  return *mode;
}

bool ModeInfo::Covers(RuleType type) const {
  // Pill2 and Pill3 have no rows, so they are folded into Pill before the comparison; otherwise Of
  // would throw for them.
  return rule == (type == Pill2 || type == Pill3 ? Pill : type);
}

}  // namespace idle
