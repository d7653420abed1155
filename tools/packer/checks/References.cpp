/*
 * Proves that ids written in one table's cells lead somewhere: to a row of another table, to an
 * attribute, or to goods of the right kind. Lists of rules say which columns to read, and
 * CheckReferences hands each rule to CheckIds with a test for what counts as existing. Goods take
 * their own path through CheckGoods, because the table to search depends on the good and not on
 * the column. A failed lookup becomes a fault on the row that names the id, and the loop goes on
 * to the next one.
 */
#include <fmt/format.h>

#include "core/PlayerHelper.h"
#include "packer/checks/Checks.h"
#include "packer/checks/Goods.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

// Whether 0 may stand for "none".
enum Need { kRequired, kOptional };

// The entries of kReferences fill these members by position, so their order matters. The columns
// of an entry share one target and one need; where these differ, a table takes several entries, as
// EquipConfig does for RecoveryItemId, RuneId and SuitId. An entry that leaves out need is
// kRequired.
struct Reference {
  std::string_view table;
  Names columns;
  std::string_view target;
  Need need = kRequired;
};

// The materials that costs name are checked with the costs.
const std::vector<Reference> kReferences{
    {"ArtifactConfig", {"ItemId"}, "ItemConfig"},
    {"BossConfig", {"MapId"}, "MapConfig"},
    {"DefendDropConfig", {"DropId"}, "DropConfig"},
    {"DropLimitConfig", {"DropId"}, "DropConfig"},
    {"EquipConfig", {"RecoveryItemId"}, "ItemConfig", kOptional},
    {"EquipConfig", {"RuneId"}, "SkillRuneConfig", kOptional},
    {"EquipConfig", {"SuitId"}, "SkillSuitConfig", kOptional},
    {"EquipSpeicalConfig", {"ItemId"}, "EquipConfig"},
    {"ExclusiveConfig", {"RuneId"}, "SkillRuneConfig", kOptional},
    {"ExclusiveConfig", {"SuitId"}, "SkillSuitConfig", kOptional},
    {"FashionConfig", {"SuitId"}, "FashionSuitConfig"},
    {"GiftPackEquipConfig", {"EquipId"}, "EquipConfig"},
    {"GiftPackEquipConfig", {"RuneId"}, "SkillRuneConfig", kOptional},
    {"GiftPackEquipConfig", {"SuitId"}, "SkillSuitConfig", kOptional},
    {"GiftPackExclusiveConfig", {"ExclusiveId"}, "ExclusiveConfig"},
    {"GiftPackExclusiveConfig", {"RuneId"}, "SkillRuneConfig", kOptional},
    {"GiftPackExclusiveConfig", {"SuitId"}, "SkillSuitConfig", kOptional},
    {"GiftPackExclusiveConfig", {"DoubeId"}, "SkillDoubleHitConfig", kOptional},
    {"HeroPhatomConfig", {"SkillList"}, "SkillConfig"},
    {"InfiniteDropConfig", {"DropId"}, "DropConfig"},
    {"ItemConfig", {"RecoveryItemId"}, "ItemConfig", kOptional},
    {"LegacyMonsterConfig", {"SkillIdList"}, "SkillConfig"},
    {"MapConfig", {"BoosId"}, "BossConfig"},
    {"MapConfig", {"DropIdList"}, "DropConfig"},
    {"MineConfig", {"Id"}, "MetalConfig"},
    {"MonsterBabelConfig", {"SkillIdList"}, "SkillConfig"},
    {"MonsterBase", {"MapId"}, "MapConfig"},
    {"MonsterMythConfig", {"MapId"}, "MythConfig"},
    {"MonsterMythConfig", {"SkillIdList"}, "SkillConfig"},
    {"MonsterPillConfig", {"SkillIdList"}, "SkillConfig"},
    {"MonsterSpecialConfig", {"DropIdList"}, "DropConfig"},
    {"MonsterWorldConfig", {"MapId"}, "WorldConfig"},
    {"MonsterWorldConfig", {"SkillIdList"}, "SkillConfig"},
    {"PhantomAttrConfig", {"PhId"}, "PhantomConfig"},
    {"PhantomAttrConfig", {"SkillIdList", "PhanSkillIdList"}, "SkillConfig"},
    {"PlayerModel", {"SkillList"}, "SkillConfig"},
    {"RelicConfig", {"Type"}, "RelicGroupConfig"},
    {"RingConfig", {"SkillId"}, "SkillConfig", kOptional},
    {"SkillConfig", {"FromId"}, "SkillConfig", kOptional},
    {"SkillDivineAttrConfig", {"SkillId"}, "SkillConfig"},
    {"SkillDoubleHitConfig", {"SkillId"}, "SkillConfig"},
    {"SkillRuneConfig", {"EffectId"}, "EffectConfig", kOptional},
    {"SkillRuneConfig", {"SkillId"}, "SkillConfig", kOptional},
    {"SkillSuitConfig", {"EffectId"}, "EffectConfig", kOptional},
    {"SkillSuitConfig", {"SkillId"}, "SkillConfig", kOptional},
    {"SoulBoneConfig", {"Sid"}, "SoulRingConfig"},
    {"SoulRingAttrConfig", {"AurasId"}, "AurasAttrConfig", kOptional},
    {"SoulRingAttrConfig", {"Sid"}, "SoulRingConfig"},
    {"ValetModelConfig", {"FromSkillId", "SkillList"}, "SkillConfig"},
    {"WorldDropConfig", {"ItemId"}, "ItemConfig"},
    {"WorldDropConfig", {"MapId"}, "WorldConfig", kOptional},
};

// Uses the same member names as Reference for table, columns and need, because CheckIds reads them
// from either type. It has no target: the function that CheckReferences passes along decides what
// counts as an attribute. PhantomAttrConfig has two entries among the shown attributes, since
// RequireId is optional there and RewardId is not.
struct AttributeColumns {
  std::string_view table;
  Names columns;
  Need need = kRequired;
};

// A screen names these, so they need a display name.
const std::vector<AttributeColumns> kShownAttributes{
    {"AchievementConfig", {"AttrId"}, kOptional},
    {"AttrEntryConfig", {"AttrId"}},
    {"CardConfig", {"AttrId"}, kOptional},
    {"CardSpecialConfig", {"AttrIdList"}},
    {"CycleConfig", {"AttrIdList"}},
    {"EquipConfig", {"BaseArray"}},
    {"EquipGroupConfig", {"AttrIdList"}},
    {"EquipQualityConfig", {"AttrIdList"}},
    {"EquipRedConfig", {"AttrId"}},
    {"EquipReformConfig", {"AttrList"}},
    {"EquipStrengthConfig", {"AttrList"}},
    {"ExclusiveAttrConfig", {"AttrIdList"}},
    {"FashionConfig", {"AttrIdList"}},
    {"FashionSpecialConfig", {"AttrIdList", "UpAttrId"}},
    {"FashionSuitConfig", {"AttrIdList"}},
    {"HalidomConfig", {"AttrId"}},
    {"LegacyConfig", {"AttrIdList", "LayerIdList"}},
    {"MetalConfig", {"AttrId"}, kOptional},
    {"PetConfig", {"AttrId"}},
    {"PhantomAttrConfig", {"RequireId"}, kOptional},
    {"PhantomAttrConfig", {"RewardId"}},
    {"PillConfig", {"AttrId"}},
    {"PillConfig2", {"AttrId"}},
    {"PillConfig3", {"AttrId"}},
    {"RelicConfig", {"AttrIdList"}},
    {"RingConfig", {"AttrIdList"}},
    {"SoulBoneConfig", {"AttrIdList"}},
    {"SoulRingAttrConfig", {"AttrIdList"}},
    {"StoneConfig", {"AttrId"}},
    {"WingConfig", {"AttrIdList"}},
};

// These come with a description of their own, or are never shown.
const std::vector<AttributeColumns> kUnnamedAttributes{
    {"AurasAttrConfig", {"AttrId"}},
    {"DefendBuffConfig", {"AttrId"}},
    {"EffectConfig", {"TargetAttr"}, kOptional},
    {"ExclusiveSuitConfig", {"AttrId"}},
    {"PhantomAttrConfig", {"AttrIdList"}},
    {"RelicGroupConfig", {"AttrId"}},
    {"TalentConfig", {"AttrId"}},
};

// The rule is a template parameter so that one loop serves both kinds of rule. `exists` maps an id
// to a bool, and `kind` only completes the message.
void CheckIds(GameData& data, const auto& rule, const auto& exists, std::string_view kind) {
  for (const SheetRow& row : data[rule.table]) {
    for (const std::string_view column : rule.columns) {
      for (const int id : row.Ints(column)) {
        // `exists` is asked first, so a 0 that it accepts passes even under kRequired; the second
        // half matters only for a 0 that it turns down. Each entry of a list is judged alone. In
        // the optional SuitId column a 0 is skipped, while a 77 without a row gives "SuitId names
        // 77, which is no SkillSuitConfig".
        if (exists(id) || (id == 0 && rule.need == kOptional)) continue;
        data.Fault(row, fmt::format("{} names {}, which is no {}", column, id, kind));
      }
    }
  }
}

// One row can yield several goods, and each picks its own table, so a single row may be checked
// against different sheets.
void CheckGoods(GameData& data, const GoodsColumns& columns) {
  for (const SheetRow& row : data[columns.table]) {
    for (const Good& good : columns.In(row)) {
      const SheetRow* item = data[good.Table()].Find(good.id);
      const int type = static_cast<int>(good.type);
      // The null test must come first, as the other branch reads from the item. Only rows of
      // ItemConfig have their Type compared; for goods of other tables it is enough to exist. A
      // good of type 3 whose item row says 5 is reported as having type 5, not 3.
      if (item == nullptr) {
        data.Fault(row,
                   fmt::format("{} names {}, which is no {}", columns.ids, good.id, good.Table()));
      } else if (good.Table() == "ItemConfig" && item->Int("Type") != type) {
        // A saved item comes back with its row's type, whatever it was built as.
        data.Fault(row,
                   fmt::format("item {} has type {}, not {}", good.id, item->Int("Type"), type));
      }
    }
  }
}

}  // namespace

void CheckReferences(GameData& data) {
  for (const Reference& reference : kReferences) {
    // CheckIds records faults while this reference is in use, so recording one must leave the
    // sheets where they are.
    const Sheet& target = data[reference.target];
    CheckIds(
        data, reference, [&](int id) { return target.Find(id) != nullptr; }, reference.target);
  }
  // The list that holds a column decides its test: moving one from kUnnamedAttributes to
  // kShownAttributes replaces IsAttribute with HasDisplayName.
  for (const AttributeColumns& columns : kShownAttributes) {
    CheckIds(data, columns, PlayerHelper::HasDisplayName, "attribute with a display name");
  }
  for (const AttributeColumns& columns : kUnnamedAttributes) {
    CheckIds(data, columns, PlayerHelper::IsAttribute, "attribute");
  }
  // A braced list has no type of its own, so the element type of this range is deduced from the
  // two calls, which must return the same type. The five named goods are then gathered into that
  // type too.
  for (const auto& group :
       {{kDropGroupGoods, kGiftPackGoods, kIngredients, kProducts, kExchangeGoods},
        TokenOffers(),
        DirectRewards()}) {
    for (const GoodsColumns& columns : group) CheckGoods(data, columns);
  }
}

}  // namespace idle::packer
