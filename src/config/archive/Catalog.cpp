/*
 * Builds one empty row store for each table class named in a single list. The list is a pack of
 * template arguments, which MakeRowStores expands into one push_back per class, so that the caller
 * can loop over plain RowStore pointers without knowing a row class. The table headers are
 * included because RowStoreOf needs the complete Row type of its category. Calls share nothing:
 * each returns new stores that the caller owns, can fill through AddRow and can hand to their
 * tables with Install.
 */
#include "config/archive/Catalog.h"

#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/MonsterTables.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/DropTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/FestiveTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/goods/PetTables.h"
#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/growth/CardTables.h"
#include "config/tables/growth/FashionTables.h"
#include "config/tables/growth/GoalTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "config/tables/growth/LevelTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/growth/PillTables.h"
#include "config/tables/growth/SoulTables.h"
#include "config/tables/modes/DefendTables.h"
#include "config/tables/modes/InfiniteTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/MythTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "config/tables/modes/TowerTables.h"
#include "config/tables/modes/WorldTables.h"

namespace idle {
namespace {

// The categories cannot be deduced from an argument, so the call has to spell them out. Each must
// offer what RowStoreOf uses: a Row type with its name and columns, FromRows and Install. A class
// that lacks one of these fails to compile here rather than when its table is loaded.
template <class... Categories>
std::vector<std::unique_ptr<RowStore>> MakeRowStores() {
  // The fold runs over the comma operator, which works from left to right, so the stores stand in
  // the order of the arguments. They are pushed one by one because a unique_ptr cannot be copied
  // out of an initializer list.
  std::vector<std::unique_ptr<RowStore>> stores;
  (stores.push_back(std::make_unique<RowStoreOf<Categories>>()), ...);
  return stores;
}

}  // namespace

std::vector<std::unique_ptr<RowStore>> MakeAllRowStores() {
  // The position in this list is the position in the result: AchievementConfigCategory gives store
  // 0 and ArtifactConfigCategory store 1. A new table needs its header above and one entry here.
  // An entry written twice would give two separate stores for one table.
  return MakeRowStores<
      AchievementConfigCategory, ArtifactConfigCategory, AttrEntryConfigCategory,
      AurasAttrConfigCategory, BabelConfigCategory, BossConfigCategory, CardConfigCategory,
      CardSpecialConfigCategory, CompositeConfigCategory, CycleConfigCategory,
      DefendBuffConfigCategory, DefendConfigCategory, DefendDropConfigCategory, DropConfigCategory,
      DropLimitConfigCategory, EffectConfigCategory, EquipConfigCategory, EquipGradeConfigCategory,
      EquipGroupConfigCategory, EquipHoneConfigCategory, EquipQualityConfigCategory,
      EquipRedConfigCategory, EquipRefineConfigCategory, EquipReformConfigCategory,
      EquipReformFeeConfigCategory, EquipSpeicalConfigCategory, EquipStrengthConfigCategory,
      EquipStrengthFeeConfigCategory, ExchangeConfigCategory, ExclusiveAttrConfigCategory,
      ExclusiveConfigCategory, ExclusiveDevourConfigCategory, ExclusiveSuitConfigCategory,
      FashionConfigCategory, FashionSpecialConfigCategory, FashionSuitConfigCategory,
      FestiveConfigCategory, FestiveWeekConfigCategory, GameAttributeCategory,
      GiftPackConfigCategory, GiftPackEquipConfigCategory, GiftPackExclusiveConfigCategory,
      GiftPackPetCategory, HalidomConfigCategory, HeroPhatomConfigCategory, InfiniteConfigCategory,
      InfiniteDropConfigCategory, InfiniteModelConfigCategory, ItemConfigCategory,
      LegacyConfigCategory, LegacyCoreConfigCategory, LegacyMapConfigCategory,
      LegacyMonsterConfigCategory, LegacyPowerConfigCategory, LevelConfigCategory,
      MapConfigCategory, MetalConfigCategory, MineConfigCategory, MonsterBabelConfigCategory,
      MonsterBaseCategory, MonsterModelConfigCategory, MonsterMythConfigCategory,
      MonsterPillConfigCategory, MonsterSpecialConfigCategory, MonsterWorldConfigCategory,
      MythConfigCategory, OrbEffectConfigCategory, PetConfigCategory, PetFeeConfigCategory,
      PhantomAttrConfigCategory, PhantomConfigCategory, PillConfigCategory, PillConfig2Category,
      PillConfig3Category, PlayerModelCategory, QualityConfigCategory, RelicConfigCategory,
      RelicGroupConfigCategory, RewardConfigCategory, RingConfigCategory, SevenDayConfigCategory,
      SkillConfigCategory, SkillDivineAttrConfigCategory, SkillDivineConfigCategory,
      SkillDoubleHitConfigCategory, SkillModelConfigCategory, SkillRuneConfigCategory,
      SkillSuitConfigCategory, SoulBoneConfigCategory, SoulRingAttrConfigCategory,
      SoulRingConfigCategory, StoneConfigCategory, StoneSetConfigCategory, TalentConfigCategory,
      TaskConfigCategory, TowerConfigCategory, ValetModelConfigCategory, WingConfigCategory,
      WorldConfigCategory, WorldDropConfigCategory>();
}

}  // namespace idle
