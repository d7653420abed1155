/*
 * Decides for one item whether automatic recycling takes it. CheckRecovery asks Judge, which
 * leaves locked items alone, picks a rule set by the item's class or Type and returns one of three
 * verdicts. Taken makes the call return true; Kept marks the item and returns false, as Left does.
 * Where a rule set has keep rules, they are tested before the rules that take, so a protected item
 * stays even if its quality would have it recycled.
 */
#include "profile/RecoverySettingNew.h"

#include <algorithm>
#include <array>

#include "config/tables/combat/RuneTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ItemTables.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ExclusiveItem.h"
#include "items/IdRanges.h"
#include "items/Pet.h"
#include "profile/User.h"

namespace idle {
namespace {

using Rules = RecoverySettingNew;

// Kept differs from Left in that the item is marked.
enum class Verdict { Left, Kept, Taken };

Verdict TakenIf(bool taken) { return taken ? Verdict::Taken : Verdict::Left; }

// The first test makes 0 mean off: without it, an amount of 0 or more would reach a setting of 0
// and the item would be kept.
bool Reaches(std::int64_t amount, int setting) { return setting > 0 && amount >= setting; }

// Index 2 asks for quality 5 or more, as 5 - 3 = 2. Index 0 is never reached, which also disables
// the keep rules that a caller joins to this test.
bool ReachesKeepQuality(const Item& item, int keepIndex) {
  return Reaches(item.GetQuality() - Rules::KeepStartQuality, keepIndex);
}

// Entries of the same attribute add up: 20 and 15 give 35.
std::int64_t SumOfEntries(const Equip& equip, AttributeEnum attribute) {
  std::int64_t sum = 0;
  for (const auto& [id, value] : equip.AttrEntryList) {
    if (AttributeEnum{id} == attribute) sum += value;
  }
  return sum;
}

// Ignores the values: entries of 20 and 15 count as 2 here, against 35 in SumOfEntries.
std::int64_t CountOfEntries(const Equip& equip, AttributeEnum attribute) {
  return std::ranges::count(equip.AttrEntryList, static_cast<int>(attribute), &AttrEntry::first);
}

// A piece needs both a suit and a rune, yet the skill and layer looked up are the rune's alone.
bool CarriesKeptSkill(const Equip& equip) {
  const SkillRuneConfig* rune = equip.SkillRuneConfig;
  return equip.SkillSuitConfig != nullptr && rune != nullptr &&
         Player().CheckKeepSkill(rune->SkillId, rune->SkillLayer);
}

// Here the skill and layer come from the suit, and no rune is needed.
bool CarriesKeptSkill(const ExclusiveItem& item) {
  const SkillSuitConfig* suit = item.SkillSuitConfig;
  return suit != nullptr && Player().CheckKeepSkill(suit->SkillId, suit->SkillLayer);
}

Verdict JudgeNormal(const Rules& rules, const Equip& equip) {
  using enum AttributeEnum;
  // A piece below EquipLevel loses the protection of its skill, but its entry totals can still
  // keep it. With EquipLevel 300, a level 250 piece with a kept skill is taken unless, say, its
  // gold sum reaches GoldTotal.
  const bool outgrown = equip.EquipConfig->LevelRequired < rules.EquipLevel;
  if (ReachesKeepQuality(equip, rules.EquipQualityKeep) &&
      (Reaches(SumOfEntries(equip, GoldIncrea), rules.GoldTotal) ||
       Reaches(SumOfEntries(equip, ExpIncrea), rules.ExpTotal) ||
       Reaches(SumOfEntries(equip, Lucky), rules.LuckyTotal) ||
       Reaches(SumOfEntries(equip, BurstIncrea), rules.DropRate) ||
       Reaches(SumOfEntries(equip, QualityIncrea), rules.DropQuality) ||
       (!outgrown && CarriesKeptSkill(equip)))) {
    return Verdict::Kept;
  }
  // One reason is enough: too low a level, a role chosen for recycling, or a quality within the
  // limit.
  return TakenIf(outgrown || ValueOr(rules.EquipRole, equip.EquipConfig->Role) ||
                 equip.GetQuality() <= rules.EquipQualityRecovery);
}

// With RedRecovery on, a red piece goes unless a keep rule holds it; its level and quality play no
// part. With it off, the return comes before the keep rules, so nothing is marked either.
Verdict JudgeRed(const Rules& rules, const Equip& equip) {
  using enum AttributeEnum;
  if (!rules.RedRecovery) return Verdict::Left;
  const bool kept = Reaches(CountOfEntries(equip, GoldIncrea), rules.RedGoldTotal) ||
                    Reaches(CountOfEntries(equip, ExpIncrea), rules.RedExpTotal) ||
                    Reaches(CountOfEntries(equip, BurstIncrea), rules.RedDropRate) ||
                    Reaches(CountOfEntries(equip, QualityIncrea), rules.RedDropQuality) ||
                    (rules.RedKeep && CarriesKeptSkill(equip));
  return kept ? Verdict::Kept : Verdict::Taken;
}

// Either enough multiplier entries or, if bySkill is set, a kept skill protects the piece. Failing
// both, the caller's verdict stands.
Verdict KeptByMultipliersOrSkill(const Equip& equip, int multipliers, bool bySkill,
                                 Verdict otherwise) {
  const bool kept =
      Reaches(equip.GetAttrRateCount(), multipliers) || (bySkill && CarriesKeptSkill(equip));
  return kept ? Verdict::Kept : otherwise;
}

Verdict JudgeEquip(const Rules& rules, const Equip& equip) {
  // Comes before the tier rules, so a graded piece is neither taken nor marked.
  if (equip.Layer > 1) return Verdict::Left;
  switch (EquipTier{equip.EquipConfig->Cycle}) {
    case EquipTier::Special:
      return TakenIf(equip.EquipConfig->LevelRequired < rules.SpecailLevel);
    case EquipTier::Normal:
      return JudgeNormal(rules, equip);
    case EquipTier::Red:
      return JudgeRed(rules, equip);
    case EquipTier::Golden:
      if (!rules.EquipiGoldenRecovery) return Verdict::Left;
      return KeptByMultipliersOrSkill(equip, rules.EquipGoldenTotal, rules.EquipiGoldenKeep,
                                      Verdict::Taken);
    case EquipTier::DarkGold:
      if (!rules.EquipiDarkRecovery) return Verdict::Left;
      return KeptByMultipliersOrSkill(equip, rules.EquipDarkTotal, rules.EquipiDarkKeep,
                                      Verdict::Taken);
    // This tier has no separate switch. Its recycle setting is a quality limit, so the keep rules
    // run, and can mark a piece, even when that limit is 0.
    case EquipTier::Hundun:
      return KeptByMultipliersOrSkill(equip, rules.Equip_Hundun_Total, rules.Equip_Hundun_Keep,
                                      TakenIf(equip.GetQuality() <= rules.Equip_Hundun_Recovery));
  }
  // Reached when Cycle matches none of the tiers above.
  return Verdict::Left;
}

// The rules give up only what the player has put nothing into: what holds feeding, devoured
// items or levels goes back by restoring, which returns them.
bool IsUntouched(const ExclusiveItem& item) { return item.GetLayer() <= 1 && item.GetLevel() <= 0; }

// All three must hold: a pet at level 1 and layer 1 that has gained some experience already counts
// as touched.
bool IsUntouched(const Pet& pet) {
  return pet.PetLevel.Data <= 1 && pet.LevelExp.Data <= 0 && pet.PetLayer.Data <= 1;
}

Verdict JudgeExclusive(const Rules& rules, const ExclusiveItem& item) {
  // Each pair is the keep index, then the recycle index. Cycle counts from 1, hence the family - 1
  // below; a Cycle outside 1 to 3 leaves the item alone.
  const std::array byFamily{std::pair{rules.Exclusive_Keep, rules.Exclusive_Recovery},
                            std::pair{rules.Exclusive_Keep_Golden, rules.Exclusive_Recovery_Golden},
                            std::pair{rules.Exclusive_Keep_Dark, rules.Exclusive_Recovery_Dark}};
  const int family = item.ExclusiveConfig->Cycle;
  if (!IsUntouched(item)) return Verdict::Left;
  if (family < 1 || family > std::ssize(byFamily)) return Verdict::Left;
  const auto [keep, recycle] = byFamily.at(family - 1);
  // Quality and skill are both required: with keep index 2, a quality 5 item whose skill is not
  // kept can still be recycled.
  if (ReachesKeepQuality(item, keep) && CarriesKeptSkill(item)) return Verdict::Kept;
  return TakenIf(recycle > 0 && item.GetQuality() <= recycle);
}

// Acts only on drops. UseParam serves as the tier: with lowestTierKept at 3, tiers 1 and 2 are
// taken and 3 stays; at 0, no tier from 0 up is taken.
Verdict JudgeTieredDrop(const Item& item, RecoveryType type, IdRange ids, int lowestTierKept) {
  return TakenIf(type == RecoveryType::Drop && ids.Holds(item.ConfigId) &&
                 item.ItemConfig->UseParam < lowestTierKept);
}

Verdict Judge(const Rules& rules, const Item& item, RecoveryType type) {
  // Tested first, so that a locked item is not even marked IsKeep.
  if (item.IsLock) return Verdict::Left;
  if (const auto* equip = dynamic_cast<const Equip*>(&item)) return JudgeEquip(rules, *equip);
  if (const auto* exclusive = dynamic_cast<const ExclusiveItem*>(&item)) {
    return JudgeExclusive(rules, *exclusive);
  }
  if (const auto* pet = dynamic_cast<const Pet*>(&item)) {
    return TakenIf(pet->GetQuality() <= rules.PetQuality && IsUntouched(*pet));
  }
  if (item.Type == ItemType::Halidom) {
    return JudgeTieredDrop(item, type, kHalidomIds, rules.HalidomLevel);
  }
  if (item.Type == ItemType::Material) {
    return JudgeTieredDrop(item, type, kRedStoneIds, rules.RedStoneLevel);
  }
  return Verdict::Left;
}

}  // namespace

// The mark is set here but not cleared, so an item marked under earlier settings keeps it when the
// verdict changes.
bool RecoverySettingNew::CheckRecovery(Item& item, RecoveryType type) const {
  const Verdict verdict = Judge(*this, item, type);
  if (verdict == Verdict::Kept) item.IsKeep = true;
  return verdict == Verdict::Taken;
}

}  // namespace idle
