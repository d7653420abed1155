#pragma once

#include <array>
#include <cstdint>

#include "core/enums/BattleEnums.h"
#include "core/enums/ItemEnums.h"
#include "items/ItemFwd.h"

// The one place where items come into being. A `qualityRate` of 1 leaves the quality rolls as they
// are; a positive `seed` makes the rolls repeatable. An id without a row throws.
namespace idle::ItemHelper {

inline constexpr int SpecialId_SoulRingShard = 4001;
inline constexpr int SpecialId_EquipRefineStone = 4002;
inline constexpr int SpecialId_Copy_Ticket = 4003;
inline constexpr int SpecialId_Boss_Ticket = 4004;
inline constexpr int SpecialId_Exclusive_Stone = 4005;
inline constexpr int SpecialId_Shuye1 = 4006;
inline constexpr int SpecialId_Equip_Speical_Stone = 4007;
inline constexpr int SpecialId_Wing_Stone = 4008;
inline constexpr int SpecialId_Exclusive_Heart = 4010;
inline constexpr int SpecialId_Red_Stone = 4011;
inline constexpr int SpecialId_Legacy_Stone = 4012;
inline constexpr int SpecialId_Legacy_Ticket = 4013;
inline constexpr int SpecialId_Level_Stone = 4014;
inline constexpr int SpecialId_Red_Chip = 4015;
inline constexpr int SpecialId_Pill = 4016;
inline constexpr int SpecialId_Pill_Ticket = 4017;
inline constexpr int SpecialId_Halidom_Chip = 4018;
inline constexpr int SpecialId_Golden_Stone = 4019;
inline constexpr int SpecialId_Talent_Book = 4020;
inline constexpr int SpecialId_Reform_Stone = 4021;
inline constexpr int SpecialId_Pet_Exp = 4022;
inline constexpr int SpecialId_Dark_Stone = 4026;
inline constexpr int SpecialId_Stone_Set = 4027;
inline constexpr int SpecialId_Pill2 = 4033;
inline constexpr int SpecialId_Fashion = 4034;
inline constexpr int SpecialId_Exclusive_Golden = 4035;
inline constexpr int SpecialId_Exclusive_New = 4037;
inline constexpr int SpecialId_Equip_Hundun = 4038;
inline constexpr int SpecialId_Exclusive_Dark = 4039;
inline constexpr int SpecialId_Pill3 = 4040;
inline constexpr int SpecialId_Card_Stone = 4101;
inline constexpr int SpecialId_Shuye2 = 4102;
inline constexpr int SpecialId_Chunjie = 4111;
inline constexpr int SpecialId_Shuye3 = 4112;
inline constexpr int SpecailEquipRefreshId = 4201;
// The materials of a pet's layer-up steps.
inline constexpr std::array<int, 3> Specail_Pet_Layer{4023, 4024, 4025};

// Whether the items of a kind are all alike, so that one of them can stand for many.
constexpr bool IsStackable(ItemType type) {
  switch (type) {
    case ItemType::Equip:
    case ItemType::Exclusive:
    case ItemType::Pet:
    case ItemType::GiftPackEquip:
    case ItemType::GiftPackExclusive:
    case ItemType::GiftPackPet:
      return false;
    default:
      return true;
  }
}

// One item whose `Count` is `number`; null for an exclusive of no known family.
ItemPtr BuildItem(ItemType type, int configId, int qualityRate, std::int64_t number,
                  RuleType ruleType = RuleType::Normal);
ItemPtr BuildItem(ItemType type, int configId, int qualityRate, std::int64_t number, int seed,
                  RuleType ruleType);
// What a reward of `number` pays: one stack, or that many separate pieces. Never holds null.
ItemList BuildItems(ItemType type, int configId, int qualityRate, std::int64_t number,
                    int seed = -1, RuleType ruleType = RuleType::Normal);

// A `staticQuality` above 0 forces the quality.
EquipPtr BuildEquip(int configId, int staticQuality, int qualityRate, int seed);
ItemPtr BuildMaterial(int configId, std::int64_t count);
ItemPtr BuildSoulRingShard(std::int64_t quantity);
ItemPtr BuildRefineStone(std::int64_t quantity);

// `count` fresh copies of the whole list; pieces are rolled anew.
ItemList BurstMul(const ItemList& items, int count, int qualityRate, RuleType ruleType);
// The list without nulls, and with each piece whose `Count` is n followed by n - 1 fresh ones.
ItemList SeparatePieces(const ItemList& items);

}  // namespace idle::ItemHelper
