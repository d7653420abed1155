/*
 * Checks the behaviour that all config tables share, using a few real tables as samples, and the
 * Protobuf bytes they are stored as. Rows keep their file order, while lookups go through an index
 * that is built separately and rejects repeated ids. The encoding tests compare or feed literal
 * bytes, which fixes the format independently of the code that writes it. Since field numbers
 * follow the column order, one test compares that order with the memory layout of every row type.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "config/archive/Catalog.h"
#include "config/archive/ProtobufHelper.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/EquipTables.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/growth/LevelTables.h"
#include "config/tables/growth/SoulTables.h"
#include "support/Rows.h"

namespace idle {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Table, KeepsFileOrderAndNamesAMissingRow) {
  const auto items = ItemConfigCategory::FromRows({{.Id = 9}, {.Id = 3, .Name = "铁"}, {.Id = 5}});
  EXPECT_THAT(items.GetAll(), ElementsAre(Field(&ItemConfig::Id, 9), Field(&ItemConfig::Id, 3),
                                          Field(&ItemConfig::Id, 5)));
  EXPECT_EQ(items.Get(3).Name, "铁");
  EXPECT_FALSE(items.Contain(4));
  // The message gives the row type and the id that was asked for, so a broken reference can be
  // traced from the log.
  EXPECT_THAT([&] { items.Get(4); },
              ThrowsMessage<std::runtime_error>("配置找不到，配置表名: ItemConfig，配置id: 4"));
}

TEST(Table, RefusesTwoRowsWithOneId) {
  EXPECT_THAT(
      [] {
        ItemConfigCategory::FromRows({{.Id = 7}, {.Id = 7}});
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("id 7")));
}

TEST(Table, AnIndexedSearchGivesTheFirstMatchInFileOrder) {
  // Ids 3 and 2 match equally and 3 stands first in the rows, so an index that reorders equal
  // keys, or sorts them by id, would fail here.
  const auto sets = EquipGroupConfigCategory::FromRows({{.Id = 4, .Level = 200, .Position = 1},
                                                        {.Id = 3, .Level = 100, .Position = 1},
                                                        {.Id = 2, .Level = 100, .Position = 1}});
  EXPECT_EQ(sets.GetByLevelAndPart(100, 1)->Id, 3);
  EXPECT_EQ(sets.GetByLevelAndPart(100, 2), nullptr);
  EXPECT_EQ(sets.GetByLevelAndPart(300, 1), nullptr);
}

TEST(Table, ACloneIsNotTheInstanceAndMergedRowsWaitForEndInit) {
  UseRows<ItemConfigCategory>({{.Id = 1}});
  auto clone = ItemConfigCategory::Instance().Clone();
  // Merged rows appear in GetAll at once, but lookup by id finds them only after EndInit has
  // rebuilt the index. The shared instance keeps its single row throughout.
  clone.Merge(ItemConfigCategory::FromRows({{.Id = 2}}));
  EXPECT_EQ(clone.GetAll().size(), 2U);
  EXPECT_FALSE(clone.Contain(2));
  clone.EndInit();
  EXPECT_TRUE(clone.Contain(2));
  EXPECT_EQ(ItemConfigCategory::Instance().GetAll().size(), 1U);
}

// A field that TABLE_COLUMNS skipped, or listed out of turn, would shift the field numbers.
TEST(Table, EveryRowListsItsColumnsAsItDeclaresThem) {
  const auto stores = MakeAllRowStores();
  // The count has to be changed together with the set of tables.
  EXPECT_EQ(stores.size(), 100U);
  for (const auto& store : stores) {
    EXPECT_EQ(store->ColumnNames().front(), "Id");
    std::uintptr_t next = 0;
    for (const CellRef cell : store->AddRow()) {
      const auto checkAdjoins = [&]<class Value>(const Value* value) {
        const auto address = reinterpret_cast<std::uintptr_t>(value);
        // A column may start only where the previous one ended, plus padding smaller than its own
        // alignment: after a 4-byte field at offset 0, an 8-byte one at 8 leaves a gap of 4 and
        // passes. The subtraction is unsigned, so a column lying before its predecessor gives a
        // huge gap and fails. The first column has nothing to compare with.
        EXPECT_TRUE(next == 0 || address - next < alignof(Value)) << store->RowName();
        next = address + sizeof(Value);
      };
      std::visit(checkAdjoins, cell);
    }
  }
}

TEST(Protobuf, WritesListsUnpackedAndLeavesDefaultsOut) {
  const auto table =
      CycleConfigCategory::FromRows({{.Id = 1, .Cycle = -1, .AttrIdList = {0, 300}}, {}});
  // The row takes 18 bytes (hex 12). A negative number fills ten bytes, 300 becomes AC 02, and
  // each list value repeats its tag 20. A 0 inside a list is written, although a plain field of 0
  // is not; the second row is therefore just 0A 00.
  EXPECT_EQ(
      ProtobufHelper::ToBytes(table),
      "\x0A\x12\x08\x01\x18\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01\x20\x00\x20\xAC\x02\x0A\x00"s);
}

TEST(Protobuf, ReadsPackedListsAndSkipsUnknownFields) {
  // The list arrives in both forms, packed as 7 and 300 and then 9 by itself, and the parts are
  // joined. Unknown numbers are skipped both beside the row (10 05) and inside it (48 01).
  const auto cycles = ProtobufHelper::FromBytes<CycleConfigCategory>(
      "\x10\x05\x0A\x0B\x08\x01\x22\x03\x07\xAC\x02\x20\x09\x48\x01"s);
  EXPECT_THAT(cycles.Get(1).AttrIdList, ElementsAre(7, 300, 9));
  const auto bones =
      ProtobufHelper::FromBytes<SoulBoneConfigCategory>("\x0A\x0A\x3A\x08\0\0\0\0\0\0\xF8\x3F"s);
  // The row carries no id, so it is found under 0. The eight bytes are the little-endian double
  // 1.5.
  EXPECT_THAT(bones.Get(0).AttrValueList, ElementsAre(1.5));
}

TEST(Protobuf, CarriesTextsAndFractionsThroughAStream) {
  std::stringstream stream;
  ProtobufHelper::ToStream(
      SkillConfigCategory::FromRows(
          {{.Id = 1, .Name = "斩", .RiseMaxLevel = 0.1, .EffectList = {"1,2", ""}}}),
      stream);
  const SkillConfig skill = ProtobufHelper::FromStream<SkillConfigCategory>(stream).Get(1);
  EXPECT_EQ(skill.Name, "斩");
  // Exact equality is right here: the fraction travels as its binary value, not as decimal text.
  // The empty list entry must survive too, or later entries would move up.
  EXPECT_EQ(skill.RiseMaxLevel, 0.1);
  EXPECT_THAT(skill.EffectList, ElementsAre("1,2", ""));

  const auto bytes =
      ProtobufHelper::ToBytes(GameAttributeCategory::FromRows({{.PowerCoef = 0.3F}}));
  EXPECT_EQ(ProtobufHelper::FromBytes<GameAttributeCategory>(bytes).Get(0).PowerCoef, 0.3F);
}

TEST(Protobuf, RejectsDamagedMessages) {
  // Cut short, a number in place of a row, and a text in place of the id.
  for (const std::string& bytes : {"\x0A\x05\x08"s, "\x08\x01"s, "\x0A\x03\x0A\x01x"s}) {
    EXPECT_ANY_THROW(ProtobufHelper::FromBytes<ItemConfigCategory>(bytes));
  }
}

}  // namespace
}  // namespace idle
