#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Records.h"
#include "core/enums/ProgressEnums.h"
#include "items/ItemFwd.h"
#include "items/random/RandomTableHelper.h"
#include "profile/Ledger.h"
#include "profile/ProfileFwd.h"
#include "profile/RecoverySettingNew.h"
#include "profile/records/CalendarRecords.h"
#include "profile/records/ModeRecords.h"
#include "profile/records/StoneRecord.h"

namespace idle {

// What is worn, by slot.
using EquipPlan = OrderedMap<int, EquipPtr>;
using ExclusivePlan = OrderedMap<int, ExclusiveItemPtr>;

// Everything about the player that is saved. User adds the rules.
struct UserDocument {
  // Identity and clocks. Times are seconds of the game's clock since 1970-01-01 UTC, DataDate is
  // local date-time ticks.
  std::string DeviceId;
  std::string Account;
  std::string Name;
  std::int64_t First_Create_Time = 0;
  std::int64_t SecondExpTick = 0;  // The per-second income is paid up to here.
  std::int64_t GameClockTime = 0;  // The game's clock at the last save; a run starts no earlier.
  std::int64_t LastResetTime = 0;  // The last daily reset.
  std::int64_t DataDate = 0;       // The same, as it was kept before there was LastResetTime.
  std::int64_t SaveTicketTime = 0;
  std::int64_t SaveTickeTimeHand = 0;  // The last upload tried, which starts its cool-down.
  std::int64_t LoadTicketTime = 0;
  std::int64_t CloudSaveTime = 0;  // The last upload that the server took.
  OrderedMap<int, std::int64_t> VersionLog;

  // Level and currencies.
  MagicData Cycle;  // Rebirths.
  MagicData MagicLevel;
  MagicDouble MagicGold;
  MagicDouble MagicExp;
  MagicDouble MagicUpExp;

  // Belongings. An item is in one place at a time, and only the bag's operations move it.
  std::vector<BoxItemPtr> Bags;  // Oldest entry first, which is the order of payment.
  Ledger ItemMeterialData;       // Cards, fashion pieces and card stones, which take no cell.
  std::vector<PetPtr> PetList;   // The pets in battle.
  OrderedMap<int, int> PetCountData;

  // Plans by index. A set Setting makes that family follow the normal plan.
  OrderedMap<int, EquipPlan> EquipPanelList;
  OrderedMap<int, EquipPlan> EquipPanelGoldenList;
  OrderedMap<int, EquipPlan> EquipPanelDarkGoldList;
  OrderedMap<int, EquipPlan> EquipPanelHundunList;
  EquipPlan EquipPanelSpecial;
  OrderedMap<int, ExclusivePlan> ExclusivePanelList;
  OrderedMap<int, std::string> PlanNameList;
  int EquipPanelIndex = 0;
  int EquipGoldenIndex = 0;
  int EquipDarkGoldIndex = 0;
  int EquipHundunIndex = 0;
  int ExclusiveIndex = 0;
  bool EquipGoldenSetting = false;
  bool EquipDarkGoldSetting = false;
  bool EquipHundunSetting = false;
  bool ExclusiveSetting = false;

  // Skills.
  std::vector<SkillDataPtr> SkillList;
  OrderedMap<int, std::vector<int>> SkillPanelList;
  int SkillPanelIndex = 0;

  // Forging, by equipment slot: the levels stay with the slot when its piece changes.
  Ledger MagicEquipStrength;
  Ledger MagicEquipRefine;
  Ledger MagicEquipReform;
  OrderedMap<int, StoneRecord> StoneData;
  MagicData RedRefreshCount;

  // Growth features.
  Ledger ArtifactData;
  Ledger CardData;
  Ledger CardSpecialData;
  OrderedMap<int, Ledger> FashionData;  // By suit, then by part.
  Ledger FashionSpecialData;
  int FashionUpId = 0;
  Ledger HalidomData;
  Ledger LegacyLevel;
  Ledger LegacyLayer;
  MagicData LegacyPoint;
  Ledger MetalData;
  MagicData PillData;
  MagicData PillData2;
  MagicData PillData3;
  Ledger RelicData;
  Ledger RingData;
  OrderedMap<int, int> RingSelect;
  Ledger SoulRingData;
  Ledger SoulBoneData;
  Ledger TalentData;
  MagicData TalentExp;
  int TalentPoint = 0;  // Points spent.
  MagicData WingData;

  // Progress in the modes.
  MagicData MagicTowerFloor;
  int MapId = 1000;      // The first map not yet cleared.
  int OffLineMapId = 0;  // 0: time away is spent in the tower.
  MagicData BabelData;
  MagicData BabelCount;
  MagicData MagicCopyTikerCount;
  std::int64_t CopyTicketTime = 0;
  MagicData LegacyTikerCount;
  std::int64_t LegacyTicketTime = 0;
  OrderedMap<int, int> PhantomRecord;  // The next level to beat, by phantom.
  idle::DefendData DefendData;
  idle::InfiniteData InfiniteData;
  idle::LegacyData LegacyData;
  idle::HeroPhatomData HeroPhatomData;
  idle::MythData MythData;
  idle::WorldData WorldData;
  idle::PillTime PillTime;
  int MinerSeed = 1;
  std::int64_t MinerTime = 0;

  // Luck that a reload must not roll again.
  idle::RandomRecord RandomRecord;
  std::vector<DropData> DropDataList;
  OrderedMap<int, double> KillRecord;

  // Tasks, achievements, rewards and exchanges.
  int TaskId = 1;
  OrderedMap<int, bool> TaskLog;
  OrderedMap<int, int> AchievementData;
  OrderedMap<AchievementSourceType, MagicData> MagicRecord;
  OrderedMap<int, int> RecordData;
  idle::RecordData Record;
  idle::ADShowData ADShowData;
  std::int64_t AdLastTime = 0;
  FestiveWeekData WeekData;
  OrderedMap<int, int> FestiveData_1002;
  OrderedMap<int, int> SevenDayData;

  // Settings.
  RecoverySettingNew RecoveryNew;
  bool ShowMonsterSkill = true;
  bool ShowMonsterDamage = true;
  bool ShowPlayerEffect = true;
  int InfoColor = 1;  // The lowest drop colour that the battle log reports.

  // Part of the save format; the game only carries them along.
  std::int64_t Essence = 0;
  int LastCityId = 0;
  std::int64_t Power = 0;
  int ID = 0;
  int DataProgeress = 0;
  OrderedMap<int, ExclusivePlan> ExclusivePanelGoldenList;
  OrderedMap<int, ExclusivePlan> ExclusivePanelDarkList;
  ExclusivePlan ExclusiveList;
  std::int64_t LastUploadTime = 0;
  std::int64_t LastSaveTime = 0;
  OrderedMap<int, std::int64_t> MapBossTime;
  OrderedMap<int, int> FestiveData_1102;
  OrderedMap<int, int> FestiveData_1202;
  OrderedMap<int, int> FestiveData_0902;
  bool isClear = false;

  void Members(auto& visit) {
    visit("Essence", Essence);
    visit("LastCityId", LastCityId);
    visit("Power", Power);
    visit("SecondExpTick", SecondExpTick);
    visit("GameClockTime", GameClockTime);
    visit("ID", ID);
    visit("DeviceId", DeviceId);
    visit("Account", Account);
    visit("Name", Name);
    visit("DataDate", DataDate);
    visit("LastResetTime", LastResetTime);
    visit("DataProgeress", DataProgeress);
    visit("OffLineMapId", OffLineMapId);
    visit("RandomRecord", RandomRecord);
    visit("Cycle", Cycle);
    visit("MagicLevel", MagicLevel);
    visit("MagicGold", MagicGold);
    visit("MagicExp", MagicExp);
    visit("MagicUpExp", MagicUpExp);
    visit("MagicTowerFloor", MagicTowerFloor);
    visit("BabelData", BabelData);
    visit("BabelCount", BabelCount);
    visit("RedRefreshCount", RedRefreshCount);
    visit("KillRecord", KillRecord);
    visit("RingData", RingData);
    visit("RingSelect", RingSelect);
    visit("EquipPanelList", EquipPanelList);
    visit("EquipPanelGoldenList", EquipPanelGoldenList);
    visit("EquipPanelDarkGoldList", EquipPanelDarkGoldList);
    visit("EquipPanelHundunList", EquipPanelHundunList);
    visit("EquipPanelSpecial", EquipPanelSpecial);
    visit("ExclusivePanelList", ExclusivePanelList);
    visit("ExclusivePanelGoldenList", ExclusivePanelGoldenList);
    visit("ExclusivePanelDarkList", ExclusivePanelDarkList);
    visit("ExclusiveList", ExclusiveList);
    visit("EquipPanelIndex", EquipPanelIndex);
    visit("PlanNameList", PlanNameList);
    visit("ExclusiveSetting", ExclusiveSetting);
    visit("ExclusiveIndex", ExclusiveIndex);
    visit("EquipGoldenSetting", EquipGoldenSetting);
    visit("EquipDarkGoldSetting", EquipDarkGoldSetting);
    visit("EquipHundunSetting", EquipHundunSetting);
    visit("EquipGoldenIndex", EquipGoldenIndex);
    visit("EquipDarkGoldIndex", EquipDarkGoldIndex);
    visit("EquipHundunIndex", EquipHundunIndex);
    visit("SkillPanelIndex", SkillPanelIndex);
    visit("MagicEquipStrength", MagicEquipStrength);
    visit("MagicEquipRefine", MagicEquipRefine);
    visit("MagicEquipReform", MagicEquipReform);
    visit("LegacyLevel", LegacyLevel);
    visit("LegacyLayer", LegacyLayer);
    visit("StoneData", StoneData);
    visit("LegacyPoint", LegacyPoint);
    visit("RecoveryNew", RecoveryNew);
    visit("ShowMonsterSkill", ShowMonsterSkill);
    visit("ShowMonsterDamage", ShowMonsterDamage);
    visit("ShowPlayerEffect", ShowPlayerEffect);
    visit("InfoColor", InfoColor);
    visit("SkillList", SkillList);
    visit("SkillPanelList", SkillPanelList);
    visit("MagicRecord", MagicRecord);
    visit("RecordData", RecordData);
    visit("DefendData", DefendData);
    visit("InfiniteData", InfiniteData);
    visit("LegacyData", LegacyData);
    visit("HeroPhatomData", HeroPhatomData);
    visit("PetList", PetList);
    visit("Bags", Bags);
    visit("VersionLog", VersionLog);
    visit("LastUploadTime", LastUploadTime);
    visit("LastSaveTime", LastSaveTime);
    visit("MapId", MapId);
    visit("TaskId", TaskId);
    visit("TaskLog", TaskLog);
    visit("CopyTicketTime", CopyTicketTime);
    visit("LegacyTicketTime", LegacyTicketTime);
    visit("LegacyTikerCount", LegacyTikerCount);
    visit("SaveTicketTime", SaveTicketTime);
    visit("SaveTickeTimeHand", SaveTickeTimeHand);
    visit("LoadTicketTime", LoadTicketTime);
    visit("First_Create_Time", First_Create_Time);
    visit("MagicCopyTikerCount", MagicCopyTikerCount);
    visit("MapBossTime", MapBossTime);
    visit("PhantomRecord", PhantomRecord);
    visit("ADShowData", ADShowData);
    visit("Record", Record);
    visit("AdLastTime", AdLastTime);
    visit("SoulRingData", SoulRingData);
    visit("SoulBoneData", SoulBoneData);
    visit("RelicData", RelicData);
    visit("TalentExp", TalentExp);
    visit("TalentData", TalentData);
    visit("TalentPoint", TalentPoint);
    visit("MythData", MythData);
    visit("WorldData", WorldData);
    visit("WingData", WingData);
    visit("PillData", PillData);
    visit("PillData2", PillData2);
    visit("PillData3", PillData3);
    visit("PillTime", PillTime);
    visit("FashionData", FashionData);
    visit("FashionUpId", FashionUpId);
    visit("ItemMeterialData", ItemMeterialData);
    visit("AchievementData", AchievementData);
    visit("CardData", CardData);
    visit("CardSpecialData", CardSpecialData);
    visit("HalidomData", HalidomData);
    visit("FashionSpecialData", FashionSpecialData);
    visit("ArtifactData", ArtifactData);
    visit("PetCountData", PetCountData);
    visit("DropDataList", DropDataList);
    visit("WeekData", WeekData);
    visit("FestiveData_1002", FestiveData_1002);
    visit("FestiveData_1102", FestiveData_1102);
    visit("FestiveData_1202", FestiveData_1202);
    visit("FestiveData_0902", FestiveData_0902);
    visit("SevenDayData", SevenDayData);
    visit("MinerSeed", MinerSeed);
    visit("MinerTime", MinerTime);
    visit("MetalData", MetalData);
    visit("isClear", isClear);
    visit("CloudSaveTime", CloudSaveTime);
  }
};

}  // namespace idle
