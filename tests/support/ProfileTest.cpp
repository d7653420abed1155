/*
 * Replaces the shipped tables with a few small ones and offers builders for items made from them.
 * Both constructors end in UseSmallWorld, which installs its rows through UseRows, so they are
 * undone after the test. Stack, Piece, Seal and PetOf only build; Put and LeaveFreeCells hand
 * things to the player's bag. Ids used with Stack must have a row in the item table installed
 * here.
 */
#include "support/ProfileTest.h"

#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ExclusiveTables.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/goods/PetTables.h"
#include "config/tables/growth/ArtifactTables.h"
#include "config/tables/growth/LevelTables.h"
#include "game/save/UserData.h"

namespace idle {
namespace {

// Its row has a MaxNum of 1, so that two pieces never share a cell.
constexpr int kJunk = 9;

// The high MaxNum lets large counts fit into one stack.
ItemConfig ItemRow(int id, ItemType type, int useParam = 0) {
  return {.Id = id,
          .Name = "物",
          .Type = static_cast<int>(type),
          .MaxNum = 1'000'000,
          .Quality = 1,
          .UseParam = useParam};
}

// Slots must not be empty, since the first one becomes the Part. The ring, with {7, 8}, has Part 7
// and may take either position.
EquipConfig EquipRow(int id, int tier, std::vector<int> slots, int role = 1) {
  return {.Id = id,
          .Cycle = tier,
          .LevelRequired = 3,
          .Name = "装",
          .Part = slots.front(),
          .Position = slots,
          .BaseArray = {static_cast<int>(AttributeEnum::PhyAtt)},
          .AttributeBase = {100},
          .RandomAttr = 1,
          .Quality = 1,
          .Price = 100,
          .Role = role};
}

}  // namespace

ProfileTest::ProfileTest() { UseSmallWorld(); }

// The initializer replaces the default one of user, so the game is started before Player() is
// asked for. As bag is declared after user, it too is taken from the started game.
ProfileTest::ProfileTest(WithWindows) : GameTest(NotStarted{}), user(StartWithEmptyField()) {
  UseSmallWorld();
}

User& ProfileTest::StartWithEmptyField() {
  Start();
  // Done while the shipped tables are still in place; the small world is installed only after this
  // function returns.
  Game().ClearBattle();
  Step();
  return Player();
}

void ProfileTest::UseSmallWorld() {
  using enum ItemType;
  using namespace ItemHelper;
  constexpr int kMaterial = static_cast<int>(Material);
  std::vector<ItemConfig> items{
      {.Id = kOre, .Name = "矿", .Type = kMaterial, .Price = 10, .MaxNum = 5, .Quality = 1},
      {.Id = kHerb,
       .Name = "草",
       .Type = kMaterial,
       .MaxNum = 99,
       .Quality = 1,
       .RecoveryItemId = kOre,
       .RecoveryCount = 3},
      {.Id = kJunk, .Type = kMaterial, .MaxNum = 1, .Quality = 1},
      ItemRow(kCard, Card),
      ItemRow(kCharm, Artifact),
      ItemRow(kBuff, Buff),
      ItemRow(kGoldPack, GoldPack, 2),
      ItemRow(kSkill, SkillBox, 50),
      ItemRow(SpecialId_Copy_Ticket, Ticket),
      ItemRow(SpecialId_Level_Stone, Material_Usable)};
  // ItemHelper names these ids, and UseRows drops the shipped rows, so they need rows here to be
  // found.
  for (const int id :
       {SpecialId_EquipRefineStone, SpecialId_Exclusive_Stone, SpecialId_Exclusive_Heart,
        SpecialId_Equip_Speical_Stone, SpecialId_Red_Stone, SpecialId_Pet_Exp, SpecialId_Card_Stone,
        SpecailEquipRefreshId, Specail_Pet_Layer[1]}) {
    items.push_back(ItemRow(id, Material));
  }
  UseRows<ItemConfigCategory>(items);

  UseRows<EquipConfigCategory>({EquipRow(kSword, 1, {1}), EquipRow(kRobe, 1, {2}),
                                EquipRow(kRing, 1, {7, 8}), EquipRow(kRedSword, 2, {1}),
                                EquipRow(kGoldenSword, 3, {21}), EquipRow(kDarkSword, 4, {31}),
                                EquipRow(kHat, 0, {11}, 0)});
  std::vector<EquipQualityConfig> qualities;
  std::vector<ExclusiveConfig> seals;
  for (int quality = 1; quality <= 9; ++quality) qualities.push_back({.Id = quality});
  // Ids run on from kSeal: part 1 gets 61 and part 6 gets 66.
  for (int part = 1; part <= 6; ++part)
    seals.push_back({.Id = kSeal + part - 1, .Cycle = 1, .Part = part});
  UseRows<EquipQualityConfigCategory>(qualities);
  UseRows<ExclusiveConfigCategory>(seals);
  // Emptied rather than left alone, so that no shipped attribute, suit or group row mixes with the
  // pieces above.
  UseRows<ExclusiveAttrConfigCategory>({});
  UseRows<ExclusiveSuitConfigCategory>({});
  UseRows<EquipGroupConfigCategory>({});
  UseRows<EquipRedConfigCategory>({});

  UseRows<ArtifactConfigCategory>({{.Id = 1,
                                    .ItemId = kCharm,
                                    .Type = static_cast<int>(ArtifactType::WingLimit),
                                    .AttrValue = 10,
                                    .MaxCount = 3}});
  // One row covers the levels from 1 to 999,999, so tests can count on the same Exp throughout.
  UseRows<LevelConfigCategory>({{.Id = 1, .StartLevel = 1, .EndLevel = 999'999, .Exp = 10}});
  UseRows<PetConfigCategory>(
      {{.Id = 1, .AttrId = static_cast<int>(AttributeEnum::HpIncrea), .AttrValue = 10}});
  UseRows<SkillConfigCategory>(
      {{.Id = kSkill, .SkillId = kSkill, .SkillLayer = 1, .MaxLevel = 4, .Exp = 5}});
  // Of the two runes, and likewise the two suits below, one belongs to kSkill while the other
  // names no skill.
  UseRows<SkillRuneConfigCategory>(
      {{.Id = kSkill, .SkillId = kSkill, .Max = 9}, {.Id = 2, .Max = 9, .SkillLayer = 1}});
  UseRows<SkillSuitConfigCategory>({{.Id = kSkill, .SkillId = kSkill}, {.Id = 2, .SkillLayer = 1}});
  // Has to follow the tables, so that the player's attributes are worked out from the new rows.
  user.SetAttr();
}

ItemPtr ProfileTest::Stack(int id, std::int64_t count) {
  return ItemHelper::BuildItem(ItemType{ItemConfigCategory::Instance().Get(id).Type}, id, 1, count);
}

// One number serves as both rune and suit id, which works because kSkill has a row under the same
// id in both tables.
EquipPtr ProfileTest::Piece(int id, int quality, int runeAndSuit) {
  return std::make_shared<Equip>(id, runeAndSuit, runeAndSuit, quality);
}

ExclusiveItemPtr ProfileTest::Seal(int quality, int runeAndSuit, int id) {
  return std::make_shared<ExclusiveItem>(id, runeAndSuit, runeAndSuit, quality, 0);
}

// The quality is the number of flairs: 3 gives a pet with three copies of HpIncrea 30.
PetPtr ProfileTest::PetOf(int quality) {
  const std::pair flair{static_cast<int>(AttributeEnum::HpIncrea), 30};
  return Pet::Hatch(1, std::vector(quality, flair));
}

BoxItemPtr ProfileTest::Put(const ItemPtr& item) {
  bag.Receive({item});
  // Compares pointers, so an item that was merged into an existing stack instead of getting its
  // own cell fails here.
  EXPECT_EQ(user.Bags.back()->Item, item);
  return user.Bags.back();
}

void ProfileTest::LeaveFreeCells(int tab, int cells) {
  ItemList filler;
  // With 50 cells free and 3 asked for, 47 fillers are made. When no more than the wanted number
  // are free, nothing is added.
  for (int free = user.GetBagIdleCount(tab); free > cells; --free) {
    filler.push_back(tab == BoxItem::kMaterialTab ? Stack(kJunk, 1)
                                                  : Piece(tab == 0 ? kRobe : kHat));
  }
  bag.Receive(filler);
}

std::string ProfileTest::Saved() const { return UserData::ToJson(user); }

}  // namespace idle
