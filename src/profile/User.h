#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/enums/ItemEnums.h"
#include "engine/Ref.h"
#include "items/LootOwner.h"
#include "profile/AttributeBonus.h"
#include "profile/UserDocument.h"

namespace idle {

class Routine;
class SkillRune;
class SkillSuit;
struct CardConfig;
struct EquipConfig;
struct EquipGroupConfig;
struct EquipRedSuit;
struct EquipSuit;
struct ExclusiveConfig;
struct ExclusiveSuit;
struct HeroChangeEvent;
struct HeroUnUseEquipEvent;
struct HeroUseEquipEvent;
struct HeroUseSkillBookEvent;
struct SkillConfig;
struct SkillRuneConfig;
struct UserAttrChangeEvent;

// The sets of slots that equipment is worn in. From Golden on, the numbers are the equipment tiers.
enum class EquipFamily { Special = 0, Normal = 1, Golden = 3, DarkGold = 4, Hundun = 5 };

// Material counts by item id.
using MaterialCounts = OrderedMap<int, std::int64_t>;

// The player: the saved game (UserDocument) with the rules that read and change it.
// A getter that is not const leaves an entry of 0 for an id it has not met, and some totals count
// such entries.
class User : public UserDocument, public LootOwner, public Tracked {
 public:
  User();
  ~User() override;
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  // Makes a loaded or new player ready for play.
  void Init();

  // Attributes.

  // Rebuilds AttributeBonus and the derived counters from everything the player owns.
  void SetAttr();
  double GetRealDropRate() const;
  int GetRealQualityRate() const;

  // Experience and gold. Amounts of 0 or less are ignored.

  void AddExpAndGold(double exp, double gold);
  // Does not test the balance: pay through the bag, which does.
  void SubGold(double gold);
  void SubExp(double exp);
  std::int64_t GetMaxLevel() const;
  void SetUpExp();
  // Turns the gathered experience into levels, one every fifth of a second.
  Routine LevelUp();
  // Back to level 1 under a higher cap. False, and nothing changes, below the cap or after the
  // last rebirth.
  bool Rebirth();
  int GetDzRate() const { return 1; }

  // Artifacts and caps.

  int GetArtifactLevel(int artifactId) override;
  void SaveArtifactLevel(int itemId, int level);
  int GetArtifactValue(ArtifactType type);
  // The tier that the caps grow with: one more every 5000 levels.
  std::int64_t GetLimitLevel() const;
  int GetSkillLimit(const SkillConfig& skillConfig);
  int GetSoulRingLimit();
  int GetWingLimit();
  int GetStrengthLimit();
  int GetRefineLimit();
  int GetReformLimit(int position);
  int GetExclusiveLimit();
  int GetFashionLimit();
  int GetHolidomLimit();
  int GetCardLimit(const CardConfig& cardConfig);
  int GetLimitMineCount() override;
  int GetLimitMineCount2() override;

  // What is worn, and the sets it completes.

  EquipPlan& CurrentPlan(EquipFamily family);
  ExclusivePlan& CurrentExclusivePlan();
  EquipSuit GetEquipSuit(const EquipConfig& config);
  std::vector<const EquipGroupConfig*> GetEquipGroups();
  // Qualities 6 to 9 look at the normal, golden, dark-gold and chaos plan.
  EquipRedSuit GetEquipRedConfig(int role, int quality);
  ExclusiveSuit GetExclusiveSuit(const ExclusiveConfig& config);

  // Skills, and what worn items add to them.

  SkillDataPtr FindSkill(int skillId) const;
  std::vector<int>& GetCurrentSkillList();
  std::vector<SkillDataPtr> GetCurrentSkill(const std::vector<int>& existsList = {});
  int GetSuitCount(int suitId);
  OrderedMap<int, int> CountRunes(int skillId,
                                  const std::vector<const SkillRuneConfig*>& buffList = {});
  std::vector<int> ActiveSuitIds(int skillId);
  // The same two as the objects that a skill's numbers are built from; defined in skills/.
  std::vector<SkillRune> GetRuneList(int skillId,
                                     const std::vector<const SkillRuneConfig*>& buffList = {});
  std::vector<SkillSuit> GetSuitList(int skillId);
  int GetPetSkillRate(int role) const;
  bool CheckKeepSkill(int skillId, int skillLayer) const;

  // Goods.

  // Gaining, paying and moving goods: see profile/bag/Bag.h.
  idle::Bag& Bag() { return *bag_; }
  std::int64_t GetBagItemCount(int id) const;
  std::int64_t GetMaterialCount(int id) const;
  // Negative when the tab holds more entries than it has cells.
  int GetBagIdleCount(int index) const;
  bool RemoveBagItem(const BoxItemPtr& boxItem);
  std::int64_t GetItemMeterialCount(int configId);
  void SaveItemMeterialCount(int configId, std::int64_t count);
  // Throws unless the count is positive and in stock.
  void UseItemMeterialCount(int configId, std::int64_t count);
  int GetPetCount(int configId);
  void SetPetCount(int configId);

  // What recycling yields.

  int CalStone(const Equip& equip);
  std::int64_t CalSpecailStone(const Equip& equip) const;
  // For one of the item, whatever its Count.
  MaterialCounts UnitRecovery(const Item& item, std::int64_t& recoveryGold);
  // For a drop, the materials and the gold follow its Count, as they do for a stack in the bag.
  MaterialCounts Recovery(const Item& item, std::int64_t& recoveryGold);
  // Replaces the drops that the rules take by their materials, and returns those materials. The
  // caller pays the gold.
  ItemList CheckRecovery(ItemList& items, std::int64_t& gold, int& recoveryCount);

  // Levels by id.

  std::int64_t GetStrengthLevel(int position);
  std::int64_t GetRefineLevel(int position);
  std::int64_t GetReformLevel(int position);
  StoneRecord& GetStoneRecord(int id);
  std::int64_t GetLegacyLevel(int id);
  void SaveLegacyLevel(int id);
  std::int64_t GetLegacyLayer(int id);
  void SaveLegacyLayer(int id, int layer);
  std::int64_t GetRingLevel(int ringId);
  void AddRingLevel(int ringId);
  std::int64_t GetSoulRingLevel(int sid);
  std::int64_t GetSoulBoneLevel(int sid);
  void AddSoulBoneLevel(int sid);
  int GetRelicLevel(int rid);
  void AddRelicLevel(int rid);
  std::int64_t GetTalentLevel(int tid);
  void AddTalentLevel(int tid, int fee);
  std::int64_t GetHalidomLevel(int id);
  void SaveHalidom(int id);
  std::int64_t GetFashionSpecialLevel(int id);
  void SaveFashionSpecialLevel(int id);
  std::int64_t GetMetalLevel(int id);
  std::int64_t GetCardLevel(int cardId);
  void SaveCardLevel(int cardId, std::int64_t level);
  int GetCardSpecialLevel(int cardId);
  void SaveCardSpecialLevel(int cardId, int level);

  // Levels that follow from other levels.

  std::int64_t GetRefineStrenthPercetn(int position);
  int GetCardSpecialGroupLevel();
  std::int64_t GetCardRiseLevel(int quality, std::int64_t cardLevel, int groupLevel) const;
  int GetRelicGroupLevel(int gid) const;
  std::int64_t GetMetalQualityLevel(int quality) const;
  // Aura levels by aura id.
  OrderedMap<int, std::int64_t> GetAurasList() const;

  // Counters. SaveRecordData sets; the others add.

  std::int64_t GetAchievementProgeress(AchievementSourceType type);
  void SetAchievementProgeress(AchievementSourceType type, std::int64_t count);
  int GetRecordData(int type);
  void SaveRecordData(int type, int data);
  double GetKillRecord(int dropId);
  void SaveKillRecord(int dropId, double kc);
  int GetFestiveCount(int id);
  void SaveFestiveCount(int configId, int count);
  int GetSevenDayCount(int id);
  void SaveSevenDayCount(int configId, int count);
  // The first festive stage with an offer left; 99 when all are taken.
  int GetFestiveStep();

  // For the loot rules.

  const std::string& SaveId() const override { return DeviceId; }
  std::vector<DropData>& PityRecords() override { return DropDataList; }
  idle::RandomRecord& DigitCursor() override { return RandomRecord; }

  // Not saved.

  EventManager EventCenter;
  idle::AttributeBonus AttributeBonus;
  OrderedMap<int, int> EquipRecord;  // Wearings by part, so that rings and bracelets alternate.
  int SuitMax = 0;                   // Pieces that a skill suit needs.
  int SkillNumber = 0;               // Slots of a skill plan.
  int StoneNumber = 0;               // Bonus to the refine stones of recycling.
  int SoulRingNumber = 0;            // Bonus to the soul-ring shards of kills.
  int TowerNumber = 0;               // Seconds saved on each floor climbed offline.

 private:
  void HeroChange(const HeroChangeEvent& event);
  void HeroUseEquip(const HeroUseEquipEvent& event);
  void HeroUnUseEquip(const HeroUnUseEquipEvent& event);
  void HeroUseSkillBook(const HeroUseSkillBookEvent& event);
  void UserAttrChange(const UserAttrChangeEvent& event);

  std::unique_ptr<idle::Bag> bag_;
  bool isInLevelUp = false;
};

}  // namespace idle
