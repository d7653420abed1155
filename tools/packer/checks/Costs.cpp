/*
 * Checks that costs are above zero and that what they ask for can be obtained. The tables at the
 * top say which columns hold amounts and materials. Supply works out once which goods a player can
 * reach, starting from direct rewards and following packs, recycling and trades until nothing new
 * turns up. CheckCosts then holds the cost tables, recipes and items against that set and records
 * a fault on each row that falls short.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "items/ItemHelper.h"
#include "packer/checks/Checks.h"
#include "packer/checks/Goods.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

using namespace ItemHelper;

// Amounts and materials are checked apart and not paired by position, so either list may be empty.
struct CostColumns {
  std::string_view table;
  Names amounts;
  // The columns that name the materials, unless the code does.
  Names materials{};
};

// A new cost column has to be entered here to be checked. The names must match the table's columns
// letter for letter, odd spellings included, since an unknown one throws.
const std::vector<CostColumns> kCosts{
    {"CardConfig", {"StartNubmer"}, {"RiseId"}},
    {"CardSpecialConfig", {}, {"ItemId"}},
    {"CompositeConfig", {"ItemCountList"}},
    {"EquipGradeConfig", {"MetailCount", "MetailCount1"}, {"MetailId", "MetailId1"}},
    {"EquipReformFeeConfig", {"BaseFee", "StoneFee"}},
    {"EquipSpeicalConfig", {"Fee"}, {"FeeItemId"}},
    {"EquipStrengthFeeConfig", {"Fee"}},
    {"ExchangeConfig", {"ItemCount"}, {"ItemId"}},
    {"ExclusiveDevourConfig", {"ItemCountList", "UpItemCountList"}, {"ItemIdList", "UpItemIdList"}},
    {"FashionConfig", {}, {"ItemId"}},
    {"FashionSpecialConfig", {"Fee"}},
    {"FestiveConfig", {"Cost"}},
    {"FestiveWeekConfig", {"Cost"}},
    {"HalidomConfig", {}, {"ItemId"}},
    {"LevelConfig", {"Exp"}},
    {"PillConfig", {"FeeRise"}},
    {"PillConfig2", {"Fee"}},
    {"PillConfig3", {"Fee"}},
    {"RelicConfig", {}, {"ItemId"}},
    {"RingConfig", {}, {"ItemId"}},
    {"SevenDayConfig", {"Cost"}},
    {"SkillConfig", {"Exp"}},
    {"SkillDivineConfig", {}, {"ItemId"}},
    {"SoulBoneConfig", {}, {"ItemId"}},
    {"SoulRingAttrConfig", {"Fee"}},
    {"StoneConfig", {}, {"ItemId"}},
    {"TalentConfig", {"Fee"}},
    {"WingConfig", {"Fee"}},
};

// What a cost grows by. A negative one would reach 0 further up its band.
const std::vector<CostColumns> kCostRises{
    {"CardConfig", {"RiseNumber"}},        {"EquipRefineConfig", {"RiseFee"}},
    {"EquipReformFeeConfig", {"RiseFee"}}, {"SoulRingAttrConfig", {"RiseFee"}},
    {"WingConfig", {"FeeRise"}},
};

// Bosses, the pill and legacy dungeons, and recycling pay these without any row saying so.
const Values kPaidByCode{SpecialId_SoulRingShard,
                         SpecialId_EquipRefineStone,
                         SpecialId_Exclusive_Stone,
                         SpecialId_Equip_Speical_Stone,
                         SpecialId_Legacy_Stone,
                         SpecialId_Pet_Exp,
                         SpecialId_Pill2,
                         SpecialId_Pill3,
                         SpecialId_Exclusive_Golden,
                         SpecialId_Exclusive_Dark,
                         SpecialId_Equip_Hundun,
                         SpecailEquipRefreshId,
                         Specail_Pet_Layer[0],
                         Specail_Pet_Layer[1],
                         Specail_Pet_Layer[2]};

// Screens charge these without any row saying so.
const Values kChargedByCode{SpecialId_Boss_Ticket,  SpecialId_Wing_Stone,   SpecialId_Red_Stone,
                            SpecialId_Pill,         SpecialId_Halidom_Chip, SpecialId_Talent_Book,
                            SpecialId_Reform_Stone, SpecialId_Stone_Set,    SpecialId_Fashion,
                            SpecialId_Chunjie};

// Everything that a player can come by, directly or through packs, recipes and recycling.
class Supply {
 public:
  // Direct sources have to be in before the trades, which only build on what is already held.
  explicit Supply(const GameData& data) : data_(data) {
    for (const int id : kPaidByCode) Add(Plain(id));
    for (const int id : ValuesOf(data["WorldDropConfig"], "ItemId")) Add(Plain(id));
    for (const GoodsColumns& rewards : DirectRewards()) AddAll(rewards);
    AddRolledGroups();
    // One trade can make another possible, so passes repeat until one adds nothing. If C needs B,
    // B needs A, and C's recipe stands first, the first pass adds B, the second C, and the third
    // ends the loop. It must end, since held_ only grows and takes only goods that have a row.
    for (std::size_t before = 0; before != held_.size();) {
      before = held_.size();
      AddTrades();
    }
  }

  // For columns and constants that give a bare id without a type.
  static Good Plain(int id) { return {ItemType::Material, id}; }
  // The table is part of the key, so equal ids in two tables remain different goods.
  bool Offers(const Good& good) const { return held_.contains({good.Table(), good.id}); }

 private:
  // A drop group counts only if one of these columns names it; a group that nothing rolls is no
  // source. An id without a group is passed over here.
  void AddRolledGroups() {
    const std::vector<std::pair<std::string_view, std::string_view>> rollers{
        {"DefendDropConfig", "DropId"},
        {"DropLimitConfig", "DropId"},
        {"InfiniteDropConfig", "DropId"},
        {"MapConfig", "DropIdList"},
        {"MonsterSpecialConfig", "DropIdList"}};
    for (const auto& [table, column] : rollers) {
      for (const int id : ValuesOf(data_[table], column)) {
        if (const SheetRow* group = data_["DropConfig"].Find(id)) Add(kDropGroupGoods.In(*group));
      }
    }
  }

  void AddTrades() {
    for (const SheetRow& recipe : data_[kProducts.table]) {
      const auto offered = [this](const Good& good) { return Offers(good); };
      // A recipe needs its whole list of ingredients, not just one of them. One without
      // ingredients passes at once, as all_of holds for an empty list.
      if (std::ranges::all_of(kIngredients.In(recipe), offered)) Add(kProducts.In(recipe));
    }
    for (const SheetRow& offer : data_[kExchangeGoods.table]) {
      // What an offer gives counts only once the item that it charges can be had.
      if (Offers(Plain(offer.Int("ItemId")))) Add(kExchangeGoods.In(offer));
    }
    // The token offers are paid with this item. They stay last, because the return skips whatever
    // follows.
    if (!Offers(Plain(SpecialId_Chunjie))) return;
    for (const GoodsColumns& offers : TokenOffers()) AddAll(offers);
  }

  void AddAll(const GoodsColumns& columns) {
    for (const SheetRow& row : data_[columns.table]) Add(columns.In(row));
  }

  void Add(const std::vector<Good>& goods) {
    for (const Good& good : goods) Add(good);
  }

  // Takes a good in and follows what it leads to: the contents of a gift pack and what recycling
  // an item or a piece of equipment returns.
  void Add(const Good& good) {
    const std::string_view table = good.Table();
    const SheetRow* row = data_[table].Find(good.id);
    // Recorded before its contents are followed, so a pack that holds itself, or two items that
    // recycle into each other, end here on the second visit. An id without a row ends here too and
    // never counts as held.
    if (row == nullptr || !held_.emplace(table, good.id).second) return;
    if (good.type == ItemType::GiftPack) Add(kGiftPackGoods.In(*row));
    if (table == "ItemConfig" || table == "EquipConfig") Add(Plain(row->Int("RecoveryItemId")));
  }

  // A reference, so the data must outlive the Supply.
  const GameData& data_;
  // The table names are views, so the text behind them must live as long as the set.
  std::set<std::pair<std::string_view, int>> held_;
};

void CheckAmounts(GameData& data, const CostColumns& cost, bool mayBeZero) {
  for (const SheetRow& row : data[cost.table]) {
    for (const std::string_view column : cost.amounts) {
      for (const double amount : row.Numbers(column)) {
        // A Fee of 0 is a fault, while a RiseFee of 0 passes, as that cost merely stays level. A
        // negative amount fails in both cases.
        if (amount > 0 || (amount == 0 && mayBeZero)) continue;
        data.Fault(row, fmt::format("{} is {}, but a cost must stay above 0", column, amount));
      }
    }
  }
}

void CheckSource(GameData& data, const Supply& supply, const SheetRow& row, const Good& good) {
  if (supply.Offers(good)) return;
  // Supply refuses both unknown ids and goods out of reach; looking the row up again tells a wrong
  // id from a missing source.
  const bool exists = data[good.Table()].Find(good.id) != nullptr;
  data.Fault(row, fmt::format("needs item {}, which {}", good.id,
                              exists ? "has no source" : "does not exist"));
}

void CheckMaterials(GameData& data, const Supply& supply, const CostColumns& cost) {
  for (const SheetRow& row : data[cost.table]) {
    for (const std::string_view column : cost.materials) {
      for (const int id : row.Ints(column)) CheckSource(data, supply, row, Supply::Plain(id));
    }
  }
}

// Covers needs that the cost tables cannot express: ingredients with a type of their own, ids that
// may be 0, and items that only code charges.
void CheckOtherNeeds(GameData& data, const Supply& supply) {
  for (const SheetRow& recipe : data[kIngredients.table]) {
    for (const Good& good : kIngredients.In(recipe)) CheckSource(data, supply, recipe, good);
  }
  for (const SheetRow& skill : data["SkillConfig"]) {
    const int pages = skill.Int("UpItemId");
    // 0 means that the skill asks for no item.
    if (pages != 0) CheckSource(data, supply, skill, Supply::Plain(pages));
  }
  for (const SheetRow& artifact : data["ArtifactConfig"]) {
    CheckSource(data, supply, artifact, Supply::Plain(artifact.Int("ItemId")));
  }
  for (const SheetRow& item : data["ItemConfig"]) {
    // Goes through the rows of ItemConfig, so a constant in kChargedByCode that has no row there
    // raises no fault here.
    const bool isNeeded =
        Has(kChargedByCode, item.Id()) || item.Int("Type") == static_cast<int>(ItemType::SkillBox);
    Expect(data, item, !isNeeded || supply.Offers(Supply::Plain(item.Id())), "has no source");
  }
}

}  // namespace

void CheckCosts(GameData& data) {
  // Built once and shared: the checks below add faults but change no rows, so it stays true
  // throughout.
  const Supply supply(data);
  for (const CostColumns& cost : kCosts) {
    CheckAmounts(data, cost, /*mayBeZero=*/false);
    CheckMaterials(data, supply, cost);
  }
  for (const CostColumns& rise : kCostRises) CheckAmounts(data, rise, /*mayBeZero=*/true);
  for (const SheetRow& band : data["EquipRefineConfig"]) {
    // Either part may be 0, but not both: a BaseFee of 0 with a RiseFee of 5 passes. That is why
    // BaseFee is missing from kCosts, which would refuse the 0.
    Expect(data, band, band.Number("BaseFee") > 0 || band.Number("RiseFee") > 0,
           "refining is free");
  }
  CheckOtherNeeds(data, supply);
}

}  // namespace idle::packer
