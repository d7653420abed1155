#pragma once

#include <string>

namespace idle {

// The kind of an item.
enum class ItemType : int {
  Normal = 0,
  Gold = 1,
  Equip = 2,
  SkillBox = 3,
  GiftPack = 4,
  Material = 5,
  Buff = 6,
  GoldPack = 7,
  ExpPack = 8,
  Ticket = 9,
  Exclusive = 10,
  Card = 11,
  GiftPackExclusive = 12,
  Fashion = 13,
  Halidom = 14,
  Material_Usable = 15,
  Pet = 16,
  Artifact = 18,
  Ring = 19,
  GiftPackEquip = 20,
  GiftPackPet = 21,
  Metal = 98,
  Ad = 99,
};

// A place where a piece is worn: 1-10 the normal set, 11-14 the special set. The golden (21-30),
// dark-gold (31-40) and chaos (41-50) sets repeat the normal set's order; the exclusive sets stand
// at 15-20, 1007-1012 and 1013-1018.
enum class SlotType : int {
  武器 = 1,
  衣服 = 2,
  项链 = 3,
  头盔 = 4,
  左手镯 = 5,
  右手镯 = 6,
  左戒指 = 7,
  右戒指 = 8,
  腰带 = 9,
  鞋子 = 10,
  斗笠 = 11,
  护盾 = 12,
  神符 = 13,
  魔石 = 14,
};

// The caption of a slot, such as "武器". A number that is no slot gives its digits.
std::string SlotName(SlotType slot);
std::string SlotName(int slot);

// What an artifact raises.
enum class ArtifactType : int {
  BossBattleRate = 1,
  BossTicketAd = 2,
  EquipTicketCd = 3,
  EquipTicketAd = 4,
  MineCount = 5,
  CardLimit = 6,
  ExclusiveLimit = 7,
  SkillLimit = 8,
  HolidomLimit = 9,
  SoulRingLimit = 10,
  StrengthLimit = 11,
  RefintLimit = 12,
  FashionLimit = 13,
  EquipStoneAd = 14,
  ExpGoldAd = 15,
  WingLimit = 16,
  RefineStone = 17,
  SoulStone = 18,
  EquipBattleRate = 19,
  LegacyLimit = 20,
  RingLimit = 21,
  LegacyTicketAd = 22,
  MineCount2 = 30,
  FashinPercentLimit = 39,
  CardBaseLimit = 40,
};

// Whether the recycling rules judge a fresh drop or an item in the bag.
enum class RecoveryType : int {
  Drop = 1,
  Other = 2,
};

}  // namespace idle
