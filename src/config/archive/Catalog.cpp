#include "config/archive/Catalog.h"

#include "config/tables/ArtifactTables.h"
#include "config/tables/CardTables.h"
#include "config/tables/CraftTables.h"
#include "config/tables/DefendTables.h"
#include "config/tables/DropTables.h"
#include "config/tables/EquipTables.h"
#include "config/tables/ExclusiveTables.h"
#include "config/tables/FashionTables.h"
#include "config/tables/FestiveTables.h"
#include "config/tables/ForgeTables.h"
#include "config/tables/GoalTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/InfiniteTables.h"
#include "config/tables/ItemTables.h"
#include "config/tables/LegacyTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/MapTables.h"
#include "config/tables/MineTables.h"
#include "config/tables/MonsterTables.h"
#include "config/tables/MythTables.h"
#include "config/tables/PetTables.h"
#include "config/tables/PhantomTables.h"
#include "config/tables/PillTables.h"
#include "config/tables/RuneTables.h"
#include "config/tables/SkillTables.h"
#include "config/tables/SoulTables.h"
#include "config/tables/TowerTables.h"
#include "config/tables/WorldTables.h"

namespace idle {
namespace {

template <class... Categories>
std::vector<std::unique_ptr<RowStore>> MakeRowStores() {
  std::vector<std::unique_ptr<RowStore>> stores;
  (stores.push_back(std::make_unique<RowStoreOf<Categories>>()), ...);
  return stores;
}

}  // namespace

std::vector<std::unique_ptr<RowStore>> MakeAllRowStores() {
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
