// What the player wears: plans, sets, and the skills with their runes and suits.
#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "items/Pet.h"
#include "items/SetViews.h"
#include "profile/SkillData.h"
#include "profile/User.h"

namespace idle {
namespace {

using enum EquipFamily;

// The families whose pieces carry runes and suits, by quality from red up.
constexpr std::array kSkillFamilies{Normal, Golden, DarkGold, Hundun};

// Bracelets and rings pair with a second copy; the rest with the neighbouring part.
int PartnerId(const EquipConfig& config) {
  // Relies on the table giving the two parts of a pair neighbouring ids, odd part first: id 103
  // with part 3 pairs with 104, and 104 with part 4 pairs back with 103. For the left bracelet and
  // left ring the piece's own id comes back, which GetEquipSuit takes as a need for two copies.
  const SlotType part{config.Part};
  if (part == SlotType::左手镯 || part == SlotType::左戒指) return config.Id;
  return config.Part % 2 == 1 ? config.Id + 1 : config.Id - 1;
}

// The runes or suits on worn equipment that apply to a skill. Those of dark-gold pieces go by the
// skill's layer, all others by its id.
template <class Row>
std::vector<const Row*> WornRows(User& user, const Row* Equip::*rowOf, int skillId, int layer) {
  // Runes and suits share this code: rowOf picks the pointer on the equipment, and column the
  // field of the row to compare. A piece without such a row has a null pointer and is skipped.
  std::vector<const Row*> rows;
  const auto collect = [&](EquipFamily family, int Row::*column, int wanted) {
    for (const auto& [slot, equip] : user.CurrentPlan(family)) {
      const Row* row = *equip.*rowOf;
      if (row != nullptr && row->*column == wanted) rows.push_back(row);
    }
  };
  for (const EquipFamily family : {Normal, Golden, Hundun}) collect(family, &Row::SkillId, skillId);
  // Layer 0 or below matches no dark-gold piece, so rows that carry 0 in that column are not
  // picked up by accident.
  if (layer > 0) collect(DarkGold, &Row::SkillLayer, layer);
  return rows;
}

int LayerOf(int skillId) { return SkillConfigCategory::Instance().Get(skillId).SkillLayer; }

}  // namespace

// Special equipment has a single plan; each other family has several, with its own index of the
// one in use. The result is a reference into the player's data, so it follows neither a later
// change of index nor a copy.
EquipPlan& User::CurrentPlan(EquipFamily family) {
  switch (family) {
    case Special:
      return EquipPanelSpecial;
    case Normal:
      return EquipPanelList[EquipPanelIndex];
    case Golden:
      return EquipPanelGoldenList[EquipGoldenIndex];
    case DarkGold:
      return EquipPanelDarkGoldList[EquipDarkGoldIndex];
    case Hundun:
      return EquipPanelHundunList[EquipHundunIndex];
  }
  throw std::out_of_range("unknown equipment family");
}

ExclusivePlan& User::CurrentExclusivePlan() { return ExclusivePanelList[ExclusiveIndex]; }

// Tells whether the partner of a piece is worn. The piece itself is taken as present and is not
// looked for, except when it is its own partner: then two copies must be worn.
EquipSuit User::GetEquipSuit(const EquipConfig& config) {
  const EquipConfig& partner = EquipConfigCategory::Instance().Get(PartnerId(config));
  const auto worn = std::ranges::count(CurrentPlan(Normal), partner.Id,
                                       [](const auto& slot) { return slot.second->ConfigId; });
  EquipSuit suit;
  suit.Active = worn >= (partner.Id == config.Id ? 2 : 1);
  suit.Self = {config.Id, config.Name, true};
  suit.ItemList = {suit.Self, {partner.Id, partner.Name, suit.Active}};
  // The lower part number makes both halves find the same row: parts 3 and 4 both ask for 3.
  suit.Config = EquipGroupConfigCategory::Instance().GetByLevelAndPart(
      config.LevelRequired, std::min(config.Part, partner.Part));
  return suit;
}

std::vector<const EquipGroupConfig*> User::GetEquipGroups() {
  std::vector<const EquipGroupConfig*> groups;
  // One slot of each pair, so that a set counts once.
  for (const int slot : {1, 3, 5, 7, 9}) {
    const EquipPtr equip = ValueOr(CurrentPlan(Normal), slot);
    if (!equip) continue;
    const EquipSuit suit = GetEquipSuit(*equip->EquipConfig);
    // The lookup can come back without a row, so an active pair may still add no group.
    if (suit.Active && suit.Config != nullptr) groups.push_back(suit.Config);
  }
  return groups;
}

// Qualities map to families by their distance from red: red reads the normal plan, the next one
// the golden plan. A quality outside the four makes at throw.
EquipRedSuit User::GetEquipRedConfig(int role, int quality) {
  std::vector<int> layers;
  for (const auto& [slot, equip] : CurrentPlan(kSkillFamilies.at(quality - kRedQuality))) {
    if (equip->GetQuality() == quality && equip->EquipConfig->Role == role) {
      layers.push_back(equip->Layer);
    }
  }
  // With the highest layer first, the element at Count - 1 is the highest layer that Count pieces
  // reach together.
  std::ranges::sort(layers, std::greater{});

  EquipRedSuit suit;
  for (const EquipRedConfig& row : EquipRedConfigCategory::Instance().GetAll()) {
    if (row.Role != role || row.Quality != quality) continue;
    // With layers 5, 4, 4, 2, a row that needs 2 pieces gets level 4, and one that needs 4 gets
    // level 2. A row that needs 5 gets level 0. Count in a row has to be at least 1, or at throws.
    const int level = std::ssize(layers) < row.Count ? 0 : layers.at(row.Count - 1);
    // May exceed what the row needs: in the example above, the row for 2 pieces has level 4 but
    // counts 3.
    const auto count = std::ranges::count_if(layers, [level](int layer) { return layer >= level; });
    suit.List.push_back({.Level = level, .Count = static_cast<int>(count), .Config = &row});
  }
  return suit;
}

ExclusiveSuit User::GetExclusiveSuit(const ExclusiveConfig& config) {
  ExclusiveSuit suit(config.Cycle);
  for (const auto* row : ExclusiveConfigCategory::Instance().GetByCycle(config.Cycle)) {
    const bool worn = CurrentExclusivePlan().contains(row->Part);
    suit.ItemList.push_back({row->Id, row->Name, worn});
    if (worn) ++suit.ActiveCount;
  }
  suit.Active = suit.ActiveCount == std::ssize(suit.ItemList);
  return suit;
}

// Gives null for a skill the player has no data for; GetCurrentSkill relies on this to drop such
// ids.
SkillDataPtr User::FindSkill(int skillId) const {
  const auto skill = std::ranges::find(SkillList, skillId, &SkillData::SkillId);
  return skill == SkillList.end() ? nullptr : *skill;
}

std::vector<int>& User::GetCurrentSkillList() { return SkillPanelList[SkillPanelIndex]; }

// Keeps the order of the panel and leaves out the ids in existsList.
std::vector<SkillDataPtr> User::GetCurrentSkill(const std::vector<int>& existsList) {
  std::vector<SkillDataPtr> skills;
  for (const int id : GetCurrentSkillList()) {
    if (std::ranges::find(existsList, id) != existsList.end()) continue;
    if (SkillDataPtr skill = FindSkill(id)) skills.push_back(std::move(skill));
  }
  return skills;
}

// Counts pieces over the four rune-bearing families, leaving special equipment out, and then adds
// what each worn exclusive item reports for itself.
int User::GetSuitCount(int suitId) {
  int count = 0;
  for (const EquipFamily family : kSkillFamilies) {
    for (const auto& [slot, equip] : CurrentPlan(family)) {
      if (equip->SkillSuitConfig != nullptr && equip->SuitConfigId == suitId) ++count;
    }
  }
  for (const auto& [part, item] : CurrentExclusivePlan()) count += item->GetSuitCount(suitId);
  return count;
}

// Merges three sources into one count per rune id: exclusive items, worn equipment and the runes
// passed in. The same rune from two sources adds up, so one on a ring and one in buffList make 2.
OrderedMap<int, int> User::CountRunes(int skillId,
                                      const std::vector<const SkillRuneConfig*>& buffList) {
  const int layer = LayerOf(skillId);
  OrderedMap<int, int> counts;
  for (const auto& [part, item] : CurrentExclusivePlan()) {
    item->GetRuneList(skillId, counts);
    // Exclusive items are asked twice, by skill id and by layer, and both calls add to the same
    // map.
    if (layer > 0) item->GetRuneListByLayer(layer, counts);
  }
  for (const auto* rune : WornRows(*this, &Equip::SkillRuneConfig, skillId, layer)) {
    ++counts[rune->Id];
  }
  for (const auto* rune : buffList) ++counts[rune->Id];
  return counts;
}

// Counts the suits that apply to this skill and keeps those with at least SuitMax pieces.
// Equipment and exclusive items share one tally, so a suit can be completed by a mix of both.
std::vector<int> User::ActiveSuitIds(int skillId) {
  const int layer = LayerOf(skillId);
  OrderedMap<int, int> counts;
  const auto count = [&counts](const std::vector<const SkillSuitConfig*>& suits) {
    for (const auto* suit : suits) ++counts[suit->Id];
  };
  count(WornRows(*this, &Equip::SkillSuitConfig, skillId, layer));
  for (const auto& [part, item] : CurrentExclusivePlan()) {
    count(item->GetSuitList(skillId));
    if (layer > 0) count(item->GetSuitListByLayer(layer));
  }

  std::vector<int> active;
  for (const auto& [id, pieces] : counts) {
    if (pieces >= SuitMax) active.push_back(id);
  }
  return active;
}

int User::GetPetSkillRate(int role) const {
  int percent = 0;
  for (const PetPtr& pet : PetList) {
    if (pet->Role == role) percent += pet->GetSkillPercent();
  }
  return percent;
}

// True if a skill marked with Recovery has this id or shares this layer; one match of either kind
// is enough.
bool User::CheckKeepSkill(int skillId, int skillLayer) const {
  return std::ranges::any_of(SkillList, [&](const SkillDataPtr& skill) {
    return skill->Recovery &&
           (skill->SkillId == skillId || skill->SkillConfig->SkillLayer == skillLayer);
  });
}

}  // namespace idle
