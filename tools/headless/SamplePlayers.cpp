/*
 * Turns the running game's new player into a sample from later in the game by writing its data
 * directly, with amounts taken from the loaded tables. A Stage holds the few numbers that set one
 * sample apart from another, and Builder applies them in a fixed order: progress first, then
 * levels, worn gear, pets, skills and the bag. Most amounts are a share of a cap, so they follow
 * the tables when those change. Pets and exclusive items are rolled, so they may differ from one
 * seed to another.
 */
#include "headless/SamplePlayers.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigHelper.h"
#include "config/Required.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ForgeTables.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/growth/CardTables.h"
#include "config/tables/growth/FashionTables.h"
#include "config/tables/growth/GoalTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "config/tables/growth/MineTables.h"
#include "config/tables/growth/PillTables.h"
#include "config/tables/growth/SoulTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/Numeric.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveHelper.h"
#include "items/ExclusiveItem.h"
#include "items/ItemHelper.h"
#include "items/Pet.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "profile/bag/Payment.h"
#include "profile/bag/Wearing.h"

namespace idle::SamplePlayers {
namespace {

constexpr int kRoleCount = 3;
constexpr int kNormalSlots = 10;
constexpr int kFirstRingSkillId = 4000;
constexpr int kBestPetQuality = 7;
constexpr int kBaseRingCap = 15;
// Every so many levels open one more layer, as the pet forge allows.
constexpr int kPetLevelsPerLayer = 20;

// How far a sample has come.
struct Stage {
  std::int64_t level;
  int rebirths;
  std::int64_t floor;
  double gold;
  double share;  // Of the maps, and of each feature's cap.
  // Plans are dressed and given skills from index 0 up to this count; the others are left as they
  // were.
  int plans;
  EquipTier topTier;
  // The highest Cycle of exclusive rows that is worn or put in the bag.
  int exclusiveFamilies;
  // Serves three ends: the layer of worn gear, the number of equal exclusive items merged into
  // one, and an upper bound for the layer of pets.
  int grade;
  // Items are cut to their own MaxNum, but metals without a RiseQuality take this number as it is.
  std::int64_t stack;
  double bagFill;
};

constexpr Stage kMiddleGame{.level = 60'000,
                            .rebirths = 0,
                            .floor = 200'000,
                            .gold = 3e13,
                            .share = 0.35,
                            .plans = 1,
                            .topTier = EquipTier::Red,
                            .exclusiveFamilies = 1,
                            .grade = 2,
                            .stack = 240,
                            .bagFill = 0.33};
constexpr Stage kLateGame{.level = 300'000,
                          .rebirths = 24,
                          .floor = 12'000'000,
                          .gold = 4e22,
                          .share = 0.9,
                          .plans = Wearing::kPlanCount,
                          .topTier = EquipTier::Hundun,
                          .exclusiveFamilies = 3,
                          .grade = 6,
                          .stack = 86'000,
                          .bagFill = 1};

template <class Category>
const auto& Rows() {
  return Category::Instance().GetAll();
}

// The last level that the table's bands cover, of those bands that match.
template <class Category>
std::int64_t LastBandLevel(auto matches) {
  // Bands may come in any order. When none matches the result is 0, and a Share capped by it
  // leaves the feature at level 0.
  std::int64_t last = 0;
  for (const auto& band : Rows<Category>()) {
    if (matches(band)) last = std::max<std::int64_t>(last, band.EndLevel);
  }
  return last;
}

template <class Category>
std::int64_t LastBandLevel() {
  return LastBandLevel<Category>([](const auto& /*band*/) { return true; });
}

int TopQuality(EquipTier tier) {
  // Normal gives orange, and each step of the enum above it gives one quality more, so this leans
  // on the order of EquipTier.
  return kOrangeQuality + static_cast<int>(tier) - static_cast<int>(EquipTier::Normal);
}

// Plans 0, 1 and 2 get roles 1, 2 and 3, and plan 3 would begin again at role 1.
int RoleOfPlan(int plan) { return plan % kRoleCount + 1; }

// Made for one Build on a new player. Skills and bag items are appended without a look at what is
// there, so a second Build on the same player would list every skill twice.
class Builder {
 public:
  explicit Builder(const Stage& stage) : stage_(stage) {}

  // The order counts. Limits are asked of the player as each step runs, so the progress they may
  // rest on comes first, and achievements are claimed after the levels they may measure. SetAttr
  // follows the gear and the pets, and comes before the skills, which read the player's skill
  // limits and SkillNumber.
  void Build() {
    SetProgress();
    RaiseForging();
    RaiseCollections();
    RaiseGrowth();
    RaiseModeRewards();
    if (stage_.rebirths > 0) RaiseRebirthFeatures();
    ClaimAchievements();
    for (int plan = 0; plan < stage_.plans; ++plan) Dress(plan);
    WearSpecialSet();
    KeepPets();
    user_.SetAttr();
    LearnSkills();
    FillBag();
    Game().UpdateInfo();
  }

 private:
  // Rounds up, so that any cap above 0 gives at least 1, while a share of at most 1 never passes
  // the cap. A cap of 3 gives 2 at a share of 0.35 and 3 at 0.9.
  int Share(std::int64_t cap) const {
    return Saturate<int>(std::ceil(static_cast<double>(cap) * stage_.share));
  }
  // For a level bound both by the player's limit and by the last band of its table: the smaller
  // one counts, so the level never lies beyond the rows.
  int Share(std::int64_t cap, std::int64_t otherCap) const {
    return Share(std::min(cap, otherCap));
  }

  void SetProgress() {
    const auto& maps = MapConfigCategory::Instance();
    user_.MagicLevel.Data = stage_.level;
    user_.Cycle.Data = stage_.rebirths;
    user_.MagicTowerFloor.Data = stage_.floor;
    user_.MagicGold.Data = stage_.gold;
    // The share is taken of the span between the ids, not of the id itself: over a span of 100 the
    // middle sample stands 35 above the lowest map.
    user_.MapId = maps.GetMinMapId() + Share(maps.GetMaxMapId() - maps.GetMinMapId());
    // One more than the number of tasks, which lies past the last task as long as their ids run
    // from 1 without gaps.
    user_.TaskId = static_cast<int>(Rows<TaskConfigCategory>().size()) + 1;
    user_.LegacyTikerCount.Data = Share(ConfigHelper::LegacyTiketMax);
    user_.BabelData.Data = Share(ConfigHelper::BabelMax);
    for (const auto& row : Rows<ArtifactConfigCategory>()) {
      user_.ArtifactData[row.Id].Data = Share(row.MaxCount);
    }
  }

  void RaiseForging() {
    for (int slot = 1; slot <= kNormalSlots; ++slot) {
      user_.MagicEquipStrength[slot].Data =
          Share(user_.GetStrengthLimit(), LastBandLevel<EquipStrengthFeeConfigCategory>());
      user_.MagicEquipRefine[slot].Data =
          Share(user_.GetRefineLimit(), LastBandLevel<EquipRefineConfigCategory>());
      // A negative limit counts as 0 here. Without that it would win as the smaller cap and could
      // put a level below zero on the slot.
      user_.MagicEquipReform[slot].Data = Share(std::max(user_.GetReformLimit(slot), 0),
                                                LastBandLevel<EquipReformFeeConfigCategory>());
    }
    for (const auto& slot : Rows<StoneSetConfigCategory>()) SetGems(slot);
  }

  void SetGems(const StoneSetConfig& slot) {
    StoneRecord& sockets = user_.GetStoneRecord(slot.Id);
    // At most three sockets: with three types on the slot the middle sample fills two and the late
    // one all three. TypeList counts from 0, but List from 1.
    for (int socket = 0; socket < Share(std::ssize(slot.TypeList), 3); ++socket) {
      const StoneConfig& gem = Required(StoneConfigCategory::Instance().Find(
          [&](const StoneConfig& row) { return row.Type == slot.TypeList[socket]; }));
      sockets.SetCount = socket;
      sockets.List[socket + 1].StoneId = gem.Id;
      sockets.List[socket + 1].StoneLevel.Data = Share(20);
    }
  }

  void RaiseCollections() {
    for (const auto& row : Rows<CardConfigCategory>()) {
      user_.CardData[row.Id].Data = Share(user_.GetCardLimit(row));
      user_.SaveItemMeterialCount(row.RiseId, Share(60));
    }
    for (const auto& row : Rows<CardSpecialConfigCategory>()) {
      user_.CardSpecialData[row.Id].Data = Share(10);
    }
    for (const auto& row : Rows<FashionConfigCategory>()) {
      const int suitCap = FashionSuitConfigCategory::Instance().Get(row.SuitId).MaxLevel;
      // The cap is the suit's own maximum plus what the player's limit adds, so both have to be
      // read for each row.
      user_.FashionData[row.SuitId][row.Part].Data = Share(suitCap + user_.GetFashionLimit());
      user_.SaveItemMeterialCount(row.ItemId, Share(30));
    }
    const auto& outfits = Rows<FashionSpecialConfigCategory>();
    for (int i = 0; i < Share(std::ssize(outfits)); ++i) {
      user_.SaveFashionSpecialLevel(outfits[i].Id);
      // Overwritten on each turn, so the last outfit granted is the one that stays here.
      user_.FashionUpId = outfits[i].Id;
    }
    for (const auto& row : Rows<HalidomConfigCategory>()) {
      user_.HalidomData[row.Id].Data = Share(user_.GetHolidomLimit());
    }
    for (const auto& row : Rows<MetalConfigCategory>()) {
      user_.MetalData[row.Id].Data = row.RiseQuality > 0 ? Share(20) : stage_.stack;
    }
  }

  void RaiseGrowth() {
    user_.WingData.Data = Share(user_.GetWingLimit(), LastBandLevel<WingConfigCategory>());
    for (const auto& row : Rows<SoulRingConfigCategory>()) {
      // The bands of all rings lie in one table. Without this filter each ring would be capped by
      // the longest of them.
      const auto ofRing = [&row](const auto& band) { return band.Sid == row.Id; };
      user_.SoulRingData[row.Id].Data =
          Share(user_.GetSoulRingLimit(), LastBandLevel<SoulRingAttrConfigCategory>(ofRing));
      user_.SoulBoneData[row.Id].Data = Share(10, LastBandLevel<SoulBoneConfigCategory>(ofRing));
    }
    for (const auto& row : Rows<RingConfigCategory>()) {
      // The artifact levels from SetProgress should be in place before this is asked. With an
      // artifact value of 0 the cap is 15, which gives 6 in the middle sample and 14 in the late
      // one.
      user_.RingData[row.Id].Data =
          Share(user_.GetArtifactValue(ArtifactType::RingLimit) + kBaseRingCap);
    }
  }

  void RaiseModeRewards() {
    for (const auto& row : Rows<LegacyConfigCategory>()) {
      user_.LegacyLevel[row.Id].Data = Share(ConfigHelper::Max_Legacy_Level);
      user_.SaveLegacyLayer(row.Id, Share(ConfigHelper::Max_Legacy_Level));
    }
    for (const auto& row : Rows<PhantomConfigCategory>()) {
      const auto ofPhantom = [&row](const auto& band) { return band.PhId == row.Id; };
      user_.PhantomRecord[row.Id] = Share(LastBandLevel<PhantomAttrConfigCategory>(ofPhantom));
    }
  }

  void RaiseRebirthFeatures() {
    // Widened before the multiplication, so that the product cannot overflow an int; Share then
    // brings the result back to one.
    user_.PillData.Data = Share(std::int64_t{ConfigHelper::PillMax} * PillSequence::kLength);
    user_.PillData2.Data = Share(std::int64_t{ConfigHelper::PillMax2} * PillSequence::kLength);
    user_.PillData3.Data = user_.PillData2.Data;
    for (const auto& row : Rows<RelicConfigCategory>()) {
      user_.RelicData[row.Id].Data = Share(stage_.rebirths);
    }
    for (const auto& row : Rows<TalentConfigCategory>()) {
      for (int level = 0; level < Share(row.MaxLevel); ++level)
        user_.AddTalentLevel(row.Id, row.Fee);
    }
    constexpr std::int64_t kTalentExpPerPoint = 10'000;
    // TalentPoint is read after the loop, since adding levels may change it. The late sample gets
    // 45 points on top, worth 450'000 experience.
    user_.TalentExp.Data = (user_.TalentPoint + Share(50)) * kTalentExpPerPoint;
  }

  void ClaimAchievements() {
    for (const auto& row : Rows<AchievementConfigCategory>()) {
      // Judged by the state at this moment, before gear, pets and skills are added, so a step that
      // should count here must run earlier in Build.
      if (user_.GetAchievementProgeress(AchievementSourceType{row.Type}) >= row.Condition) {
        user_.AchievementData[row.Id] = 1;
      }
    }
  }

  // The highest piece for the slot that the hero may wear, or else the lowest.
  EquipPtr Piece(EquipTier tier, int role, int slot, int quality) const {
    // A row with a Role of 0 or less fits every role. Passing role 0, as the special set does,
    // therefore leaves only such rows.
    const auto rows = EquipConfigCategory::Instance().FindAll([&](const EquipConfig& row) {
      return EquipTier{row.Cycle} == tier && (row.Role == role || row.Role <= 0) &&
             std::ranges::count(row.Position, slot) > 0;
    });
    // Throws when no row fits the slot. The search starts from the first row, which is taken to
    // have the lowest requirement: with rows for 100, 50'000 and 70'000, a level of 60'000 ends at
    // 50'000.
    const EquipConfig* best = rows.at(0);
    for (const EquipConfig* row : rows) {
      if (row->LevelRequired > best->LevelRequired && row->LevelRequired <= stage_.level)
        best = row;
    }
    EquipPtr piece = ItemHelper::BuildEquip(best->Id, quality, 1, -1);
    piece->IsNew = false;
    return piece;
  }

  // Fills ten slots in a row, numbered as in the Position lists of the table: a first slot of 21
  // covers 21 to 30. A tier above the sample's top leaves its panel untouched.
  void DressFamily(EquipPlan& worn, EquipTier tier, int role, int firstSlot) const {
    if (tier > stage_.topTier) return;
    for (int slot = firstSlot; slot < firstSlot + kNormalSlots; ++slot) {
      worn[slot] = Piece(tier, role, slot, TopQuality(tier));
      worn[slot]->Layer = stage_.grade;
    }
  }

  void Dress(int plan) {
    const int role = RoleOfPlan(plan);
    DressFamily(user_.EquipPanelList[plan], EquipTier::Red, role, 1);
    DressFamily(user_.EquipPanelGoldenList[plan], EquipTier::Golden, role, 21);
    DressFamily(user_.EquipPanelDarkGoldList[plan], EquipTier::DarkGold, role, 31);
    DressFamily(user_.EquipPanelHundunList[plan], EquipTier::Hundun, role, 41);
    for (const auto& row : Rows<ExclusiveConfigCategory>()) {
      if (row.Cycle > stage_.exclusiveFamilies) continue;
      ExclusiveItemPtr item = Exclusive(row);
      // The item itself is the first layer, so a grade of 6 merges five more copies into it. Each
      // copy is again the best of its own drops.
      for (int layer = 1; layer < stage_.grade; ++layer) item->Devour(*Exclusive(row));
      item->IsNew = false;
      user_.ExclusivePanelList[plan][row.Part] = std::move(item);
    }
  }

  // The best of a number of lucky drops.
  static ExclusiveItemPtr Exclusive(const ExclusiveConfig& row) {
    constexpr int kDrops = 20;
    constexpr int kQualityRate = 20'000;
    ExclusiveItemPtr best;
    for (int drop = 0; drop < kDrops; ++drop) {
      ExclusiveItemPtr item = ExclusiveHelper::Build(row.Id, kQualityRate, -1);
      // The first drop is always taken, so the result is never null; after that only a strictly
      // better one replaces it.
      if (!best || item->Quality > best->Quality) best = std::move(item);
    }
    return best;
  }

  void WearSpecialSet() {
    // Counts through the enum's values, so the slots between these two must stay contiguous. There
    // is one such panel for the player, not one for each plan.
    for (int slot = static_cast<int>(SlotType::斗笠); slot <= static_cast<int>(SlotType::魔石);
         ++slot) {
      user_.EquipPanelSpecial[slot] = Piece(EquipTier::Special, 0, slot, 0);
    }
  }

  void KeepPets() {
    // Pets already in the list count towards the maximum, so this only fills up what is missing.
    while (std::ssize(user_.PetList) < ConfigHelper::PetMax) {
      PetPtr pet = Pet::Roll(std::max(Share(kBestPetQuality), kOrangeQuality));
      pet->PetLevel.Data = Share(100);
      // A level opens only so many layers: the middle sample at level 35 may have 2 and gets 2,
      // while the late one at level 90 may have 5 and gets 5 in spite of its grade of 6.
      pet->PetLayer.Data =
          std::min<std::int64_t>(stage_.grade, pet->PetLevel.Data / kPetLevelsPerLayer + 1);
      user_.PetList.push_back(std::move(pet));
    }
  }

  void LearnSkills() {
    for (const SkillConfig& row : Rows<SkillConfigCategory>()) {
      if (row.Id >= kFirstRingSkillId) continue;
      auto skill = std::make_shared<SkillData>(row.Id, 0);
      skill->Status = SkillStatus::Learn;
      skill->MagicLevel.Data = Share(user_.GetSkillLimit(row));
      user_.SkillList.push_back(std::move(skill));
    }
    for (int plan = 0; plan < stage_.plans; ++plan) EquipSkills(plan);
  }

  void EquipSkills(int plan) {
    std::vector<int>& ids = user_.SkillPanelList[plan];
    std::vector<int> repeatGroups;
    for (const SkillDataPtr& skill : user_.SkillList) {
      const SkillConfig& row = *skill->SkillConfig;
      if (row.Role != RoleOfPlan(plan) || std::ssize(ids) >= user_.SkillNumber) continue;
      // Skills with the same positive Repet exclude one another, and the first in the list wins. A
      // Repet of 0 never excludes: of the values 5, 0, 5, 0 only the third is passed over.
      if (row.Repet > 0 && std::ranges::count(repeatGroups, row.Repet) > 0) continue;
      repeatGroups.push_back(row.Repet);
      ids.push_back(row.Id);
    }
  }

  int CellsToFill(int tab) const { return Saturate<int>(Bag::Capacity(tab) * stage_.bagFill); }

  void FillBag() {
    ItemList items;
    for (int role = 1; role <= kRoleCount; ++role) {
      // The tabs of the three roles come first in the bag, so role 1 fills tab 0.
      for (int i = 0; i < CellsToFill(role - 1); ++i) items.push_back(SparePiece(role, i));
    }
    for (int i = 0; i < CellsToFill(BoxItem::kExclusiveTab); ++i)
      items.push_back(SpareExclusive(i));
    AddStacks(items);
    user_.Bag().Receive(items);
    user_.Bag().Sort();
  }

  // Every quality in turn, up to red.
  ItemPtr SparePiece(int role, int index) const {
    // Ten pieces, one for each slot, share a quality before the next begins: index 13 gives
    // quality 2 in slot 4. After red it starts again at 1.
    const int quality = index / kNormalSlots % kRedQuality + 1;
    const EquipTier tier = quality == kRedQuality ? EquipTier::Red : EquipTier::Normal;
    return Piece(tier, role, index % kNormalSlots + 1, quality);
  }

  ItemPtr SpareExclusive(int index) const {
    constexpr int kOnePetIn = 10;
    // Indices 0, 10, 20 and so on are pets, with qualities from 1 to 7 in turn; index 70 is back
    // at 1.
    if (index % kOnePetIn == 0) return Pet::Roll(index / kOnePetIn % kBestPetQuality + 1);
    const auto rows = ExclusiveConfigCategory::Instance().FindAll(
        [this](const ExclusiveConfig& row) { return row.Cycle <= stage_.exclusiveFamilies; });
    return Exclusive(*rows.at(index % rows.size()));
  }

  // Some of every kind, and full stacks of a gift pack for the cells that are left.
  void AddStacks(ItemList& items) const {
    const int cells = CellsToFill(BoxItem::kMaterialTab);
    ItemList kinds;
    for (const ItemConfig& row : Rows<ItemConfigCategory>()) {
      const ItemType type{row.Type};
      if (!ItemHelper::IsStackable(type) || std::ssize(kinds) == cells) continue;
      ItemPtr item = ItemHelper::BuildItem(type, row.Id, 1, std::min(stage_.stack, row.MaxNum));
      // Items that take no cell are left out, so that the size of kinds equals the number of cells
      // used, which the filling below relies on.
      if (Payment::TakesCell(*item)) kinds.push_back(std::move(item));
    }
    items.insert(items.end(), kinds.begin(), kinds.end());
    const auto& packs = Rows<GiftPackConfigCategory>();
    // With 100 cells and 70 kinds this adds 30 packs, going round the pack table. The signed-aware
    // comparison keeps a negative cell count from turning into a huge one.
    for (std::size_t cell = kinds.size(); std::cmp_less(cell, cells); ++cell) {
      items.push_back(std::make_shared<GiftPack>(packs.at(cell % packs.size()).Id));
      // A full stack leaves no room for an equal pack to merge into it, so each keeps a cell of
      // its own.
      items.back()->Count = items.back()->MaxNum;
    }
  }

  const Stage& stage_;
  // Fetched once, when the Builder is made, so the game must have its player by then and must keep
  // it until Build returns.
  User& user_ = Player();
};

}  // namespace

void MakeMiddleGame() { Builder(kMiddleGame).Build(); }

void MakeLateGame() { Builder(kLateGame).Build(); }

}  // namespace idle::SamplePlayers
