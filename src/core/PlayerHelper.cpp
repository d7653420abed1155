/*
 * Answers questions about attribute numbers from one constant table: whether a number is known,
 * what its display name is and whether it counts as a percentage. Single lookups scan the table
 * through Find, while the lists and the name map are built from it on first use and then kept
 * until the program ends. A new attribute therefore needs one new row and no other change here.
 * Unknown numbers are answered with false, except by DisplayName, which throws.
 */
#include "core/PlayerHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace idle::PlayerHelper {
namespace {

// Plain is the default in AttributeInfo, so a row names its unit just when it is a percentage.
enum class Unit { Plain, Percent };

// One row of the table. Name and unit are independent: InheritAdvance is a percentage without a
// display name, while HP has a display name and is no percentage.
struct AttributeInfo {
  AttributeEnum id;
  // Serves as the key of PlayerAttributeMap. As a plain C string it converts to std::string by
  // itself in the map's lookup, which a string_view would not do.
  const char* member;
  // Empty means that there is no name to show: PlayerAttributeMap leaves the row out, and
  // DisplayName throws for it.
  std::string_view displayName;
  Unit unit = Unit::Plain;
};

// AllAttributes and PercentAttrIdList give their entries in the order of these rows, so moving a
// row reorders them too. Ids and member names must stay unique: Find stops at the first matching
// id, and the map keeps the first entry under a repeated member name.
constexpr AttributeInfo kAttributes[] = {
    {AttributeEnum::SkillDamage, "SkillDamage", ""},
    {AttributeEnum::Color, "Color", "颜色"},
    {AttributeEnum::Name, "Name", "名称"},
    {AttributeEnum::Level, "Level", "等级"},
    {AttributeEnum::Exp, "Exp", "经验值"},
    {AttributeEnum::Power, "Power", "战力"},
    {AttributeEnum::CurrentHp, "CurrentHp", ""},
    {AttributeEnum::HP, "HP", "生命值"},
    {AttributeEnum::PhyAtt, "PhyAtt", "物理攻击"},
    {AttributeEnum::MagicAtt, "MagicAtt", "魔法攻击"},
    {AttributeEnum::SpiritAtt, "SpiritAtt", "道术攻击"},
    {AttributeEnum::Def, "Def", "防御"},
    {AttributeEnum::Speed, "Speed", "攻速", Unit::Percent},
    {AttributeEnum::Lucky, "Lucky", "幸运"},
    {AttributeEnum::CritRate, "CritRate", "暴击率", Unit::Percent},
    {AttributeEnum::CritDamage, "CritDamage", "暴伤加成", Unit::Percent},
    {AttributeEnum::CritRateResist, "CritRateResist", "抗暴率", Unit::Percent},
    {AttributeEnum::CritDamageResist, "CritDamageResist", "爆伤减免", Unit::Percent},
    {AttributeEnum::DamageIncrea, "DamageIncrea", "伤害增加", Unit::Percent},
    {AttributeEnum::DamageResist, "DamageResist", "伤害减少", Unit::Percent},
    {AttributeEnum::AttIncrea, "AttIncrea", "攻击加成", Unit::Percent},
    {AttributeEnum::HpIncrea, "HpIncrea", "生命加成", Unit::Percent},
    {AttributeEnum::DefIncrea, "DefIncrea", "防御加成", Unit::Percent},
    {AttributeEnum::InheritIncrea, "InheritIncrea", "继承加成", Unit::Percent},
    {AttributeEnum::ExpIncrea, "ExpIncrea", "经验加成", Unit::Percent},
    {AttributeEnum::BurstIncrea, "BurstIncrea", "爆率加成", Unit::Percent},
    {AttributeEnum::GoldIncrea, "GoldIncrea", "金币加成", Unit::Percent},
    {AttributeEnum::SecondExp, "SecondExp", "经验收益"},
    {AttributeEnum::RestoreHp, "RestoreHp", "固定回血"},
    {AttributeEnum::RestoreHpPercent, "RestoreHpPercent", "比例回血", Unit::Percent},
    {AttributeEnum::QualityIncrea, "QualityIncrea", "品质加成", Unit::Percent},
    {AttributeEnum::SecondGold, "SecondGold", "金币收益"},
    {AttributeEnum::PhyAttIncrea, "PhyAttIncrea", "物攻加成", Unit::Percent},
    {AttributeEnum::MagicAttIncrea, "MagicAttIncrea", "魔法加成", Unit::Percent},
    {AttributeEnum::SpiritAttIncrea, "SpiritAttIncrea", "道术加成", Unit::Percent},
    {AttributeEnum::MoveSpeed, "MoveSpeed", "移动速度", Unit::Percent},
    {AttributeEnum::DefIgnore, "DefIgnore", "忽视防御", Unit::Percent},
    {AttributeEnum::Miss, "Miss", "闪避", Unit::Percent},
    {AttributeEnum::Accuracy, "Accuracy", "命中", Unit::Percent},
    {AttributeEnum::PhyDamage, "PhyDamage", "物伤加成", Unit::Percent},
    {AttributeEnum::MagicDamage, "MagicDamage", "魔伤加成", Unit::Percent},
    {AttributeEnum::SpiritDamage, "SpiritDamage", "道伤加成", Unit::Percent},
    {AttributeEnum::InheritAdvance, "InheritAdvance", "", Unit::Percent},
    {AttributeEnum::Protect, "Protect", "绝对减伤", Unit::Percent},
    {AttributeEnum::BurstMul, "BurstMul", "多次掉落", Unit::Percent},
    {AttributeEnum::Miss2, "Miss2", ""},
    {AttributeEnum::Strong, "Strong", "韧性"},
    {AttributeEnum::WarriorSkillPercent, "WarriorSkillPercent", "", Unit::Percent},
    {AttributeEnum::WarriorSkillDamage, "WarriorSkillDamage", ""},
    {AttributeEnum::MageSkillPercent, "MageSkillPercent", "", Unit::Percent},
    {AttributeEnum::MageSkillDamage, "MageSkillDamage", ""},
    {AttributeEnum::WarlockSkillPercent, "WarlockSkillPercent", "", Unit::Percent},
    {AttributeEnum::WarlockSkillDamage, "WarlockSkillDamage", ""},
    {AttributeEnum::ExpFinal, "ExpFinal", "经验增幅", Unit::Percent},
    {AttributeEnum::GoldFinal, "GoldFinal", "金币增幅", Unit::Percent},
    {AttributeEnum::BurstFinal, "BurstFinal", "爆率增幅", Unit::Percent},
    {AttributeEnum::QualityFinal, "QualityFinal", "品质增幅", Unit::Percent},
    {AttributeEnum::CritFinal, "CritFinal", "暴击增幅", Unit::Percent},
    {AttributeEnum::LuckyFinal, "LuckyFinal", "幸运增幅", Unit::Percent},
    {AttributeEnum::CritDamageFinal, "CritDamageFinal", "爆伤增幅"},
    {AttributeEnum::Parry, "Parry", "", Unit::Percent},
    {AttributeEnum::MythAttr, "MythAttr", ""},
    {AttributeEnum::MythDef, "MythDef", ""},
    {AttributeEnum::MythHp, "MythHp", ""},
    {AttributeEnum::EquipBaseIncrea, "EquipBaseIncrea", "装备基础属性", Unit::Percent},
    {AttributeEnum::EquipRandomIncrea, "EquipRandomIncrea", "装备随机属性", Unit::Percent},
    {AttributeEnum::EquipStrengthIncrea, "EquipStrengthIncrea", "装备强化属性", Unit::Percent},
    {AttributeEnum::MonsterFaster, "MonsterFaster", ""},
    {AttributeEnum::DropFinal, "DropFinal", "特殊爆率", Unit::Percent},
    {AttributeEnum::MetailFinal, "MetailFinal", "挖矿速度", Unit::Percent},
    {AttributeEnum::SoulPercent, "SoulPercent", "炼魂", Unit::Percent},
    {AttributeEnum::Talent, "Talent", ""},
    {AttributeEnum::DefendRate, "DefendRate", ""},
    {AttributeEnum::SpRate, "SpRate", "护盾固防"},
    {AttributeEnum::RealHpDamage, "RealHpDamage", "血量真伤"},
    {AttributeEnum::RealMulDamageResist, "RealMulDamageResist", "完全减伤"},
    {AttributeEnum::RealCritRate, "RealCritRate", "弱点暴击"},
    {AttributeEnum::LuckyHit, "LuckyHit", ""},
    {AttributeEnum::Relic2, "Relic2", ""},
    {AttributeEnum::Relic3, "Relic3", ""},
    {AttributeEnum::Relic4, "Relic4", ""},
    {AttributeEnum::Relic5, "Relic5", ""},
    {AttributeEnum::AurasDamageResist, "AurasDamageResist", "最终减伤", Unit::Percent},
    {AttributeEnum::AurasDamageIncrea, "AurasDamageIncrea", "最终增伤", Unit::Percent},
    {AttributeEnum::AurasAttrIncrea, "AurasAttrIncrea", "最终攻击", Unit::Percent},
    {AttributeEnum::SkillUpCount, "SkillUpCount", ""},
    {AttributeEnum::SkillPhyDamage, "SkillPhyDamage", ""},
    {AttributeEnum::SkillMagicDamage, "SkillMagicDamage", ""},
    {AttributeEnum::SkillSpiritDamage, "SkillSpiritDamage", ""},
    {AttributeEnum::SkillAllDamage, "SkillAllDamage", ""},
    {AttributeEnum::SkillValetCount, "SkillValetCount", "召唤数量"},
    {AttributeEnum::SkillValetSpeed, "SkillValetSpeed", "宠物攻速"},
    {AttributeEnum::SkillValetHp, "SkillValetHp", ""},
    {AttributeEnum::SkillDivine2010, "SkillDivine2010", ""},
    {AttributeEnum::SkillDivine3010, "SkillDivine3010", ""},
    {AttributeEnum::ExtraDamage, "ExtraDamage", ""},
    {AttributeEnum::PanelHp, "PanelHp", ""},
    {AttributeEnum::PanelPhyAtt, "PanelPhyAtt", ""},
    {AttributeEnum::PanelMagicAtt, "PanelMagicAtt", ""},
    {AttributeEnum::PanelSpiritAtt, "PanelSpiritAtt", ""},
    {AttributeEnum::PanelDef, "PanelDef", ""},
    {AttributeEnum::PanelAtt, "PanelAtt", ""},
    {AttributeEnum::MulAttr, "MulAttr", "攻击倍率", Unit::Percent},
    {AttributeEnum::MulDef, "MulDef", "防御倍率", Unit::Percent},
    {AttributeEnum::MulHp, "MulHp", "生命倍率", Unit::Percent},
    {AttributeEnum::MulAttrPhy, "MulAttrPhy", "物攻倍率", Unit::Percent},
    {AttributeEnum::MulAttrMagic, "MulAttrMagic", "魔法倍率", Unit::Percent},
    {AttributeEnum::MulAttrSpirit, "MulAttrSpirit", "道术倍率", Unit::Percent},
    {AttributeEnum::MulPhyDamageRise, "MulPhyDamageRise", "物伤倍率", Unit::Percent},
    {AttributeEnum::MulMagicDamageRise, "MulMagicDamageRise", "魔伤倍率", Unit::Percent},
    {AttributeEnum::MulSpiritDamageRise, "MulSpiritDamageRise", "道伤倍率", Unit::Percent},
    {AttributeEnum::MulDamageIncrea, "MulDamageIncrea", "增伤倍率", Unit::Percent},
    {AttributeEnum::MulDamageResist, "MulDamageResist", "减伤倍率", Unit::Percent},
    {AttributeEnum::StrongMul, "StrongMul", "韧性倍率", Unit::Percent},
    {AttributeEnum::Shatter, "Shatter", "破韧倍率", Unit::Percent},
};

// Gives the row with this number, or null when there is none, so a caller must check before
// reading it. The row belongs to the constant table and stays valid.
const AttributeInfo* Find(int attrId) {
  // A number that names no enum member converts as well; it equals no id, and the search ends at
  // the end of the table.
  const auto* info = std::ranges::find(kAttributes, AttributeEnum{attrId}, &AttributeInfo::id);
  return info == std::end(kAttributes) ? nullptr : info;
}

}  // namespace

const std::vector<AttributeEnum>& AllAttributes() {
  // The lambda runs on the first call alone. Later calls return the same vector, so a caller may
  // keep the reference.
  static const auto all = [] {
    std::vector<AttributeEnum> ids;
    for (const auto& info : kAttributes) ids.push_back(info.id);
    return ids;
  }();
  return all;
}

// Says yes to rows without a display name too, such as SkillDamage; ask HasDisplayName before
// showing one.
bool IsAttribute(int attrId) { return Find(attrId) != nullptr; }

// Maps member names to display names. It is sorted by member name, not in table order: Accuracy
// comes first here, although Color is the first named row of the table.
const std::map<std::string, std::string>& PlayerAttributeMap() {
  static const auto names = [] {
    std::map<std::string, std::string> byMember;
    for (const auto& info : kAttributes) {
      // Without this test the unnamed rows would appear with an empty text. The entries are
      // copies, as the map owns its strings.
      if (!info.displayName.empty()) byMember.emplace(info.member, info.displayName);
    }
    return byMember;
  }();
  return names;
}

bool HasDisplayName(int attrId) {
  const auto* info = Find(attrId);
  // The null check must stand first, since an unknown number has no row to read.
  return info != nullptr && !info->displayName.empty();
}

// Goes from number to row, from the row to its member name, and from there to the map: the number
// of HP leads to "HP" and then to "生命值". The detour is needed because the row holds just a
// string_view, while the map has a std::string that outlives the call and can be returned by
// reference.
const std::string& DisplayName(int attrId) {
  // Covers both an unknown number and a row with an empty name. Callers that can't rule these out
  // should ask HasDisplayName first.
  if (!HasDisplayName(attrId)) {
    throw std::out_of_range(fmt::format("Attribute {} has no display name", attrId));
  }
  // Past the check above, Find can't give null and the map has the key, because it was filled from
  // the same rows under the same condition.
  return PlayerAttributeMap().at(Find(attrId)->member);
}

// The same choice as IsPercent, as a list of plain numbers in table order, which begins with
// Speed. To test a single number, IsPercent does it without searching this list.
const std::vector<int>& PercentAttrIdList() {
  static const auto percentIds = [] {
    std::vector<int> ids;
    for (const auto& info : kAttributes) {
      // Rows without a display name are kept, so an id from this list may still make DisplayName
      // throw; Parry is one.
      if (info.unit == Unit::Percent) ids.push_back(static_cast<int>(info.id));
    }
    return ids;
  }();
  return percentIds;
}

bool IsPercent(int attrId) {
  const auto* info = Find(attrId);
  // An unknown number counts as no percentage, so false does not prove that the attribute exists.
  return info != nullptr && info->unit == Unit::Percent;
}

}  // namespace idle::PlayerHelper
