#pragma once

#include "core/OrderedMap.h"
#include "core/enums/ItemEnums.h"
#include "items/ItemFwd.h"

namespace idle {

// The player's rules for automatic recycling. 0 switches a setting off. A recycle index n takes
// qualities up to n; a keep index k protects qualities from k + KeepStartQuality up.
class RecoverySettingNew {
 public:
  static constexpr int KeepStartQuality = 3;

  // True when the rules take the item. An item that a keep rule protects is marked IsKeep. They
  // never take a locked item, nor one that the player has graded, fed or levelled.
  bool CheckRecovery(Item& item, RecoveryType type) const;

  void Members(auto& visit) {
    visit("EquipQualityKeep", EquipQualityKeep);
    visit("GoldTotal", GoldTotal);
    visit("ExpTotal", ExpTotal);
    visit("LuckyTotal", LuckyTotal);
    visit("DropRate", DropRate);
    visit("DropQuality", DropQuality);
    visit("EquipQualityRecovery", EquipQualityRecovery);
    visit("EquipLevel", EquipLevel);
    visit("EquipRole", EquipRole);
    visit("RedRecovery", RedRecovery);
    visit("RedKeep", RedKeep);
    visit("RedExpTotal", RedExpTotal);
    visit("RedGoldTotal", RedGoldTotal);
    visit("RedDropRate", RedDropRate);
    visit("RedDropQuality", RedDropQuality);
    visit("EquipiGoldenRecovery", EquipiGoldenRecovery);
    visit("EquipiGoldenKeep", EquipiGoldenKeep);
    visit("EquipGoldenTotal", EquipGoldenTotal);
    visit("EquipiDarkRecovery", EquipiDarkRecovery);
    visit("EquipiDarkKeep", EquipiDarkKeep);
    visit("EquipDarkTotal", EquipDarkTotal);
    visit("Equip_Hundun_Recovery", Equip_Hundun_Recovery);
    visit("Equip_Hundun_Keep", Equip_Hundun_Keep);
    visit("Equip_Hundun_Total", Equip_Hundun_Total);
    visit("Exclusive_Recovery", Exclusive_Recovery);
    visit("Exclusive_Keep", Exclusive_Keep);
    visit("Exclusive_Recovery_Golden", Exclusive_Recovery_Golden);
    visit("Exclusive_Keep_Golden", Exclusive_Keep_Golden);
    visit("Exclusive_Recovery_Dark", Exclusive_Recovery_Dark);
    visit("Exclusive_Keep_Dark", Exclusive_Keep_Dark);
    visit("SpecailLevel", SpecailLevel);
    visit("HalidomLevel", HalidomLevel);
    visit("RedStoneLevel", RedStoneLevel);
    visit("PetQuality", PetQuality);
  }

  // Normal equipment. The totals are sums of entry values; they keep a piece only from the quality
  // of EquipQualityKeep up.
  int EquipQualityKeep = 0;
  int GoldTotal = 0;
  int ExpTotal = 0;
  int LuckyTotal = 0;
  int DropRate = 0;
  int DropQuality = 0;
  int EquipQualityRecovery = 0;
  int EquipLevel = 0;
  OrderedMap<int, bool> EquipRole;

  // Red equipment. The totals are numbers of entries.
  bool RedRecovery = false;
  bool RedKeep = false;
  int RedExpTotal = 0;
  int RedGoldTotal = 0;
  int RedDropRate = 0;
  int RedDropQuality = 0;

  // Golden, dark-gold and chaos equipment. The totals are numbers of multiplier entries.
  bool EquipiGoldenRecovery = false;
  bool EquipiGoldenKeep = false;
  int EquipGoldenTotal = 0;
  bool EquipiDarkRecovery = false;
  bool EquipiDarkKeep = false;
  int EquipDarkTotal = 0;
  int Equip_Hundun_Recovery = 0;
  bool Equip_Hundun_Keep = false;
  int Equip_Hundun_Total = 0;

  // The three families of exclusive items.
  int Exclusive_Recovery = 0;
  int Exclusive_Keep = 0;
  int Exclusive_Recovery_Golden = 0;
  int Exclusive_Keep_Golden = 0;
  int Exclusive_Recovery_Dark = 0;
  int Exclusive_Keep_Dark = 0;

  int SpecailLevel = 0;
  int HalidomLevel = 0;
  int RedStoneLevel = 0;
  int PetQuality = 0;
};

}  // namespace idle
