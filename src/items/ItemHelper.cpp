/*
 * Builds items by kind and config id, and copies or splits lists of them. BuildKind chooses the
 * builder for a kind, BuildItem puts the count on its result, and BuildItems decides between one
 * stack and separate pieces. BurstMul and SeparatePieces both get their new pieces from
 * RebuildPiece, which goes back through BuildItem for everything but pets.
 */
#include "items/ItemHelper.h"

#include "config/tables/goods/PetTables.h"
#include "core/AppHelper.h"
#include "items/Equip.h"
#include "items/EquipHelper.h"
#include "items/ExclusiveHelper.h"
#include "items/ExclusiveItem.h"
#include "items/Pet.h"

namespace idle::ItemHelper {
namespace {

// Only equipment and exclusives take the quality rate and the seed, and only equipment takes the
// rule; the other kinds ignore them.
ItemPtr BuildKind(ItemType type, int configId, int qualityRate, int seed, RuleType ruleType) {
  switch (type) {
    case ItemType::Equip:
      return EquipHelper::BuildEquip(configId, 0, qualityRate, seed, ruleType);
    case ItemType::SkillBox:
      return std::make_shared<SkillBook>(configId);
    case ItemType::GiftPack:
      return std::make_shared<GiftPack>(configId);
    case ItemType::Exclusive:
      return ExclusiveHelper::Build(configId, qualityRate, seed);
    case ItemType::Pet:
      return PetConfigCategory::Instance().BuildPet(configId);
    case ItemType::GiftPackEquip:
      return EquipHelper::BuildByPack(configId);
    case ItemType::GiftPackExclusive:
      return ExclusiveHelper::BuildByPack(configId);
    case ItemType::GiftPackPet:
      return PetConfigCategory::Instance().BuildByPack(configId);
    default:
      // The constructor is given the id alone, so the kind has to be set here.
      auto item = std::make_shared<Item>(configId);
      item->Type = type;
      return item;
  }
}

// Another piece like `piece`, rolled anew. A pet has no row to be made from, so its number of
// flairs stands in; an exclusive of no known family cannot be rolled, so it is repeated.
ItemPtr RebuildPiece(const Item& piece, int qualityRate, RuleType ruleType) {
  if (piece.Type == ItemType::Pet) return Pet::Roll(piece.GetQuality());
  if (ItemPtr rolled = BuildItem(piece.Type, piece.ConfigId, qualityRate, 1, ruleType)) {
    return rolled;
  }
  // The reference cast throws std::bad_cast should a null build ever come from a kind that is not
  // an exclusive.
  const auto& exclusive = dynamic_cast<const ExclusiveItem&>(piece);
  auto copy = std::make_shared<ExclusiveItem>(exclusive.ConfigId, exclusive.RuneConfigId,
                                              exclusive.SuitConfigId, exclusive.Quality,
                                              exclusive.DoubleHitId);
  // The source may still count several, as it does in SeparatePieces, but the copy is one piece.
  copy->Count = 1;
  return copy;
}

// A stack of 5 adds one entry with a count of 5, while a piece with a count of 3 adds three
// entries. A piece with a count of 0 adds none.
void AppendCopy(ItemList& list, const Item& item, int qualityRate, RuleType ruleType) {
  if (item.IsStackable()) {
    list.push_back(BuildItem(item.Type, item.ConfigId, qualityRate, item.Count, ruleType));
    return;
  }
  for (std::int64_t piece = 0; piece < item.Count; ++piece) {
    list.push_back(RebuildPiece(item, qualityRate, ruleType));
  }
}

}  // namespace

ItemPtr BuildItem(ItemType type, int configId, int qualityRate, std::int64_t number,
                  RuleType ruleType) {
  // A seed of -1 is not positive, so the rolls stay free.
  return BuildItem(type, configId, qualityRate, number, -1, ruleType);
}

ItemPtr BuildItem(ItemType type, int configId, int qualityRate, std::int64_t number, int seed,
                  RuleType ruleType) {
  ItemPtr item = BuildKind(type, configId, qualityRate, seed, ruleType);
  if (item) item->Count = number;
  return item;
}

ItemList BuildItems(ItemType type, int configId, int qualityRate, std::int64_t number, int seed,
                    RuleType ruleType) {
  // BuildKind makes the stackable kinds with make_shared, so this entry cannot be null and needs
  // no check. A number of 0 still gives a stack here, but no pieces below.
  if (IsStackable(type)) return {BuildItem(type, configId, qualityRate, number, seed, ruleType)};
  ItemList pieces;
  for (std::int64_t made = 0; made < number; ++made) {
    ItemPtr piece = BuildItem(type, configId, qualityRate, 1, seed, ruleType);
    if (piece) pieces.push_back(std::move(piece));
    // Without a new seed, the next piece would repeat the rolls of this one. Seeds of 0 or less
    // are passed on unchanged.
    if (seed > 0) seed = AppHelper::RefreshSeed(seed);
  }
  return pieces;
}

EquipPtr BuildEquip(int configId, int staticQuality, int qualityRate, int seed) {
  return EquipHelper::BuildEquip(configId, staticQuality, qualityRate, seed, RuleType::Normal);
}

ItemPtr BuildMaterial(int configId, std::int64_t count) {
  return BuildItem(ItemType::Material, configId, 1, count);
}

ItemPtr BuildSoulRingShard(std::int64_t quantity) {
  return BuildMaterial(SpecialId_SoulRingShard, quantity);
}

ItemPtr BuildRefineStone(std::int64_t quantity) {
  return BuildMaterial(SpecialId_EquipRefineStone, quantity);
}

ItemList BurstMul(const ItemList& items, int count, int qualityRate, RuleType ruleType) {
  ItemList copies;
  // An empty list ends the loop at once instead of idling through all the rounds.
  for (int round = 0; round < count && !items.empty(); ++round) {
    for (const ItemPtr& item : items) {
      if (item) AppendCopy(copies, *item, qualityRate, ruleType);
    }
  }
  return copies;
}

ItemList SeparatePieces(const ItemList& items) {
  ItemList separate;
  for (const ItemPtr& item : items) {
    if (!item) continue;
    separate.push_back(item);
    if (item->IsStackable()) continue;
    // The original stays in the result and is counted down in place, so the caller's item changes
    // too. A count of 3 ends as the original with a count of 1 and two new pieces.
    for (; item->Count > 1; --item->Count) {
      separate.push_back(RebuildPiece(*item, 1, RuleType::Normal));
    }
  }
  return separate;
}

}  // namespace idle::ItemHelper
