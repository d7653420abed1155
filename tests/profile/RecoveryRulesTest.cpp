/*
 * Checks which items the recovery rules take, keep or leave alone, and what is paid for those
 * taken. FateOf reduces a single CheckRecovery call on the rules to one of three outcomes, which
 * the table tests compare. The last tests go through the user instead, where CheckRecovery
 * rewrites a list of drops and Recycling works on the bag. Skills listed on the user also matter,
 * since a rune can make a piece worth keeping.
 */
#include "config/tables/goods/ItemTables.h"
#include "profile/SkillData.h"
#include "profile/bag/Recycling.h"
#include "support/ProfileTest.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::Pair;

using Rules = RecoverySettingNew;
enum class Fate { Left, Kept, Taken };

class RecoveryRules : public ProfileTest {
 protected:
  static Fate FateOf(const ItemPtr& item, const Rules& rules,
                     RecoveryType type = RecoveryType::Drop) {
    // The check has to run before IsKeep is read, because it is the check that marks an item as
    // kept. The mark stays on the item, so each case needs an item of its own.
    if (rules.CheckRecovery(*item, type)) return Fate::Taken;
    return item->IsKeep ? Fate::Kept : Fate::Left;
  }

  static EquipPtr With(EquipPtr piece, AttributeEnum attribute, std::initializer_list<int> values) {
    // Appends to the piece passed in and returns that same piece, so a call can stand inside a
    // table row.
    for (const int value : values)
      piece->AttrEntryList.emplace_back(static_cast<int>(attribute), value);
    return piece;
  }
};

TEST_F(RecoveryRules, FreshRulesTakeNothing) {
  for (const ItemPtr& item :
       ItemList{Piece(kSword), Piece(kHat), Piece(kRedSword, 6), Piece(kGoldenSword, 7),
                Piece(kDarkSword, 8), Seal(1), PetOf(1), Stack(kOre, 1)}) {
    // Left, not Kept: rules without any setting do not even mark an item.
    EXPECT_EQ(FateOf(item, {}), Fate::Left);
  }
}

TEST_F(RecoveryRules, EachTierHasItsOwnTests) {
  using enum AttributeEnum;
  user.SkillList.push_back(std::make_shared<SkillData>(kSkill, 0));
  // Runes of this skill protect a piece only where the rules ask for it, as the normal, red and
  // exclusive rules below do.
  user.SkillList.back()->Recovery = true;
  // A keep test wins over recovery. Entries of 20 and 15 sum to 35 and reach 30, so the quality 4
  // piece is kept; a single 20 does not. At quality 3 even 99 does not save it.
  const Rules normal{.EquipQualityKeep = 1, .GoldTotal = 30, .EquipQualityRecovery = 5};
  // Here the total is a number of entries, not a sum: 1 and 1 pass as two entries, while a single
  // 50 is only one and the piece is taken.
  const Rules red{.RedRecovery = true, .RedKeep = true, .RedGoldTotal = 2};
  const Rules golden{.EquipiGoldenRecovery = true, .EquipGoldenTotal = 2};
  const Rules exclusive{.Exclusive_Recovery = 4, .Exclusive_Keep = 1};
  const struct {
    const char* what;
    ItemPtr item;
    Rules rules;
    Fate fate;
  } cases[] = {
      {"entries add up", With(Piece(kSword, 4), GoldIncrea, {20, 15}), normal, Fate::Kept},
      {"too little", With(Piece(kSword, 4), GoldIncrea, {20}), normal, Fate::Taken},
      {"too poor to keep", With(Piece(kSword, 3), GoldIncrea, {99}), normal, Fate::Taken},
      {"kept skill", Piece(kSword, 4, kSkill), normal, Fate::Kept},
      {"outgrown skill",
       Piece(kSword, 4, kSkill),
       {.EquipQualityKeep = 1, .EquipLevel = 4},
       Fate::Taken},
      {"suit without rune", std::make_shared<Equip>(kSword, 0, kSkill, 4), normal, Fate::Taken},
      {"role", Piece(kSword, 5), {.EquipRole = {{1, true}}}, Fate::Taken},
      {"special", Piece(kHat), {.SpecailLevel = 4}, Fate::Taken},
      {"red counts entries", With(Piece(kRedSword, 6), GoldIncrea, {1, 1}), red, Fate::Kept},
      {"one red entry", With(Piece(kRedSword, 6), GoldIncrea, {50}), red, Fate::Taken},
      {"skill by layer", Piece(kRedSword, 6, 2), red, Fate::Kept},
      {"multipliers", With(Piece(kGoldenSword, 7), MulAttr, {1, 1}), golden, Fate::Kept},
      {"skill keep is off", Piece(kGoldenSword, 7, kSkill), golden, Fate::Taken},
      {"another tier", Piece(kDarkSword, 8), golden, Fate::Left},
      {"exclusive", Seal(4), exclusive, Fate::Taken},
      {"exclusive skill", Seal(4, kSkill), exclusive, Fate::Kept},
      {"another family", Seal(1), {.Exclusive_Recovery_Golden = 5}, Fate::Left},
      {"pet", PetOf(3), {.PetQuality = 3}, Fate::Taken},
  };
  for (const auto& [what, item, rules, fate] : cases) EXPECT_EQ(FateOf(item, rules), fate) << what;
}

TEST_F(RecoveryRules, OnlyUntouchedItemsAreTaken) {
  const Rules rules{.EquipQualityRecovery = 5, .Exclusive_Recovery = 5, .PetQuality = 5};
  // The same rules take these plain items, which shows that the items further down are left
  // because of their one change and not because no rule fits them.
  for (const ItemPtr& item : ItemList{Piece(kSword), Seal(1), PetOf(1)}) {
    EXPECT_EQ(FateOf(item, rules, RecoveryType::Other), Fate::Taken);
  }

  const auto locked = Piece(kSword);
  const auto graded = Piece(kSword);
  const auto devoured = Seal(1);
  const auto levelled = Seal(1);
  const auto fed = PetOf(1);
  const auto grown = PetOf(1);
  const auto raised = PetOf(1);
  // Each item gets exactly one sign of use, so every sign must be enough on its own to protect it.
  locked->IsLock = true;
  graded->Grade();
  devoured->Devour(*Seal(1));
  levelled->UpNew();
  fed->LevelExp.Data = 1;
  grown->PetLevel.Data = 20;
  raised->PetLayer.Data = 2;
  for (const ItemPtr& item : ItemList{locked, graded, devoured, levelled, fed, grown, raised}) {
    EXPECT_EQ(FateOf(item, rules, RecoveryType::Other), Fate::Left);
  }
}

TEST_F(RecoveryRules, HalidomsAreTakenOnlyAsTheyDrop) {
  const int halidom = static_cast<int>(ItemType::Halidom);
  // The rows differ only in UseParam. The one without it is left even as a drop, and the one with
  // 2 lies within HalidomLevel 3.
  AddRows<ItemConfigCategory>(
      {{.Id = 40'000'050, .Type = halidom}, {.Id = 40'000'051, .Type = halidom, .UseParam = 2}});
  const Rules rules{.HalidomLevel = 3};
  EXPECT_EQ(FateOf(Stack(40'000'050, 1), rules), Fate::Left);
  EXPECT_EQ(FateOf(Stack(40'000'051, 1), rules), Fate::Taken);
  EXPECT_EQ(FateOf(Stack(40'000'051, 1), rules, RecoveryType::Other), Fate::Left);
}

TEST_F(RecoveryRules, TakenDropsAreReplacedByTheirSummedMaterials) {
  user.RecoveryNew = {.SpecailLevel = 9, .PetQuality = 6};
  ItemList drops{Piece(kHat), Piece(kSword), PetOf(6), Piece(kHat)};
  std::int64_t gold = 0;
  int recycled = 0;
  // The two threes count different things: this one is the kinds of material paid out, while
  // recycled is the number of items taken.
  EXPECT_EQ(user.CheckRecovery(drops, gold, recycled).size(), 3);
  EXPECT_EQ(gold, 200);
  EXPECT_EQ(recycled, 3);

  std::vector<std::pair<int, std::int64_t>> left;
  for (const ItemPtr& item : drops) left.emplace_back(item->ConfigId, item->Count);
  using namespace ItemHelper;
  // The sword keeps its place and the materials follow it. The two hats share one entry of 2 x 8
  // stones, and their gold goes to the out parameter instead of the list.
  EXPECT_THAT(left, ElementsAre(Pair(kSword, testing::_), Pair(SpecialId_Equip_Speical_Stone, 16),
                                Pair(SpecialId_Pet_Exp, 600), Pair(Specail_Pet_Layer[1], 1)));
}

TEST_F(RecoveryRules, AStackPaysPerUnitAsItDropsAsInTheBag) {
  constexpr int kRedStone = 50'000'001;
  AddRows<ItemConfigCategory>({{.Id = kRedStone,
                                .Type = static_cast<int>(ItemType::Material),
                                .MaxNum = 99,
                                .Quality = 1,
                                .UseParam = 1,
                                .RecoveryItemId = kOre,
                                .RecoveryCount = 3}});
  user.RecoveryNew.RedStoneLevel = 2;
  ItemList drops{Stack(kRedStone, 5)};
  std::int64_t gold = 0;
  int recycled = 0;
  // Five stones at three ores each give 15. The ores are only returned here and do not reach the
  // bag, or the count after RecoveryAll would be 30 instead of 15.
  const ItemList materials = user.CheckRecovery(drops, gold, recycled);
  ASSERT_EQ(materials.size(), 1);
  EXPECT_EQ(materials[0]->ConfigId, kOre);
  EXPECT_EQ(materials[0]->Count, 15);

  EXPECT_TRUE(Recycling::RecoveryAll(user, {Put(Stack(kRedStone, 5))}, RuleType::Normal));
  EXPECT_EQ(user.GetMaterialCount(kOre), 15);
}

}  // namespace
}  // namespace idle
