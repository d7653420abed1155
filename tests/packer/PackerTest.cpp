/*
 * Feeds short CSV texts to the packer and compares the faults it reports. FaultsOf reads all given
 * files into one GameData, runs a check over the whole if there is one, and returns the collected
 * list. Reading and checking therefore report through the same list, and a fault does not stop the
 * run. Messages carry file and line, so the line breaks inside the sample texts are part of what
 * is tested.
 */
#include <gmock/gmock.h>

#include <map>

#include "packer/Csv.h"
#include "packer/GameData.h"
#include "packer/checks/Checks.h"

namespace idle::packer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// File name to text.
using Files = std::map<std::string, std::string>;

std::vector<std::string> FaultsOf(const Files& files, void (*check)(GameData&) = nullptr) {
  GameData data;
  // The map hands the files over in order of name, not in the order written. The check runs after
  // the last of them, so a row may refer to a file read later.
  for (const auto& [name, text] : files) data.Read(name, text);
  // Without a check the list holds what reading alone found.
  if (check != nullptr) check(data);
  return data.Faults();
}

TEST(Csv, ReadsQuotesAndCountsLinesPastComments) {
  // The quote in the opening comment must not start a quoted field, nor the # inside quotes a
  // comment. The byte order mark, both kinds of line end, the blank line and the missing final
  // line end are all to be accepted.
  const auto records = ParseCsv("\xEF\xBB\xBF# \"note\r\na,b\r\n\n\"x,\"\"y\"\"\n#z\",\n1,2");
  ASSERT_EQ(records.size(), 3U);
  EXPECT_THAT(records[0].fields, ElementsAre("a", "b"));
  EXPECT_THAT(records[1].fields, ElementsAre("x,\"y\"\n#z", ""));
  EXPECT_EQ(records[1].line, 4);
  EXPECT_EQ(records[2].line, 6);
}

TEST(Packer, ALaterFileAppendsWithColumnsOfItsOwn) {
  GameData data;
  // The list holds a number beyond 32 bits, which is allowed in this column, unlike in DropIdList
  // below.
  data.Read("hand/CycleConfig.csv", "AttrValueList,Id\n5000000000|-2,7\n");
  data.Read("made/CycleConfig.csv", "Id,Cycle\n3,\n");
  EXPECT_THAT(data.Faults(), IsEmpty());
  const Sheet& cycles = data["CycleConfig"];
  EXPECT_THAT(cycles.Rows().at(0).Numbers("AttrValueList"), ElementsAre(5e9, -2));
  EXPECT_EQ(cycles.Rows().at(1).Origin(), "made/CycleConfig.csv:2");
  // The second file has no such column, so its row answers with an empty list instead of failing
  // or taking over the first file's columns.
  EXPECT_THAT(cycles.Find(3)->Numbers("AttrValueList"), IsEmpty());
}

TEST(Packer, NamesFileAndLineOfWhatItCannotRead) {
  const Files faultByText{
      {"Id,Nmae\n1,x", "1: MapConfig has no column 'Nmae'"},
      {"Id,Id\n1,2", "1: Id is named twice"},
      {"Id,Name\n1,a,b", "2: 3 fields under a header of 2"},
      {"Id\n1\n1", "3: id 1 is taken by MapConfig.csv:2"},
      {"Id\n3000000000", "2: Id: '3000000000' is not a 32-bit whole number"},
      {"Id,DropIdList\n1,2|1.5", "2: DropIdList: '1.5' is not a 32-bit whole number"},
      {"Id,Name\n1,\"open", "2: a quote is never closed"},
  };
  for (const auto& [text, fault] : faultByText) {
    // ElementsAre with one element also demands that a single mistake gives a single fault.
    EXPECT_THAT(FaultsOf({{"MapConfig.csv", text}}), ElementsAre("MapConfig.csv:" + fault));
  }
  EXPECT_THAT(FaultsOf({{"Maps.csv", "Id"}}), ElementsAre("Maps.csv: there is no table Maps"));
}

TEST(Packer, ChecksNameFileRowAndReason) {
  struct Case {
    // The text expected below may be a mere fragment of the message, as several cases leave out
    // the file and row.
    Files files;
    std::string fault;
  };
  // Each case holds just enough rows to break one rule. Bands of levels must join without a gap,
  // so after 1 to 10 a band starting at 12 is reported with 11 as next. A talent may ask for no
  // more levels than those before it offer: 6 is too many after a maximum of 5.
  const std::vector<Case> cases{
      {{{"MapConfig.csv", "Id,BoosId\n1000,4"}},
       "MapConfig.csv:2: row 1000: BoosId names 4, which is no BossConfig"},
      {{{"MapConfig.csv", "Id,DropIdList,DropRateList\n1,1|2,5"}},
       "DropRateList has 1 entries, but DropIdList has 2"},
      {{{"ItemConfig.csv", "Id,Type\n7,9"}, {"DropConfig.csv", "Id,ItemType,ItemIdList\n1,5,7"}},
       "item 7 has type 9, not 5"},
      {{{"StoneConfig.csv", "Id,AttrId\n1,999"}}, "AttrId names 999, which is no attribute"},
      {{{"LevelConfig.csv", "Id,StartLevel,EndLevel\n1,1,10\n2,12,400000"}},
       "row 2: starts at 12, but 11 is next"},
      {{{"TowerConfig.csv", "Id,StartLevel,EndLevel\n1,1,10"}},
       "TowerConfig.csv: no band holds 11 to 20000000"},
      {{{"EquipStrengthFeeConfig.csv", "Id,StartLevel,EndLevel,Fee\n1,1,10,1"}},
       "EquipStrengthFeeConfig.csv: no band holds 11 to 415000"},
      {{{"QualityConfig.csv", "Id\n1\n2\n3\n5"}}, "QualityConfig.csv: no row has Id 4"},
      {{{"WingConfig.csv", "Id,Fee\n1,0"}}, "Fee is 0, but a cost must stay above 0"},
      {{{"MonsterBase.csv", "Id,HP\n1,many"}}, "HP cannot be 'many'"},
      {{{"MonsterBase.csv", "Id,Speed\n1,-100"}}, "Speed is -100, below -99"},
      {{{"TalentConfig.csv", "Id,desc\n1,+{1}"}}, "desc cannot be '+{1}'"},
      {{{"TalentConfig.csv", "Id,RequireLevel,MaxLevel\n1,0,5\n2,6,9\n3,6,9"}},
       "row 2: asks for 6 levels, but the talents before it have 5"},
      {{{"ItemConfig.csv", "Id\n7"}, {"GiftPackConfig.csv", "Id\n7"}},
       "ItemConfig has the same id"},
      {{{"EquipConfig.csv", "Id,Cycle,Part\n11,1,1"}}, "its set partner is missing"},
      {{{"SkillConfig.csv", "Id,EffectList\n1,\"4,1,1,1\""}}, "'4,1,1,1' is not an effect's"},
      {{{"DefendBuffConfig.csv", "Id,EndCycle,MaxCount\n1,8,9\n2,8,99\n3,8,99"}},
       "the offers of level 1 can run short"},
      {{{"AurasAttrConfig.csv", "Id,AttrId\n1,201\n2,201"}}, "row 2: row 1 already has AttrId 201"},
      {{{"ItemConfig.csv", "Id,Type\n50000001,5"}},
       "its id asks for Type 5 and a tier in UseParam"},
      {{{"EquipConfig.csv", "Id,LevelRequired\n7,3"},
        {"DropConfig.csv", "Id,ItemType,ItemIdList\n102,2,7"}},
       "row 102: up to id 110, group 100 + n holds only special pieces of level n"},
      {{{"SkillConfig.csv", "Id\n1012"}}, "row 1012: needs a FromId"},
  };
  for (const Case& c : cases) {
    // CheckAll runs over tables that are nearly empty, so further faults may stand beside the
    // expected one. That is why the list has to contain it rather than equal it.
    EXPECT_THAT(FaultsOf(c.files, CheckAll), Contains(HasSubstr(c.fault)));
  }
}

TEST(Packer, AMaterialHasASourceOnlyIfItsWholeChainDoes) {
  // A ring costs item 1, which is crafted from item 2, which comes in pack 3, which group 4 drops.
  Files files{
      {"RingConfig.csv", "Id,ItemId\n1,1"},
      {"ItemConfig.csv", "Id,Type\n1,5\n2,5"},
      {"CompositeConfig.csv", "Id,ItemTypeList,ItemIdList,TargetType,TargetId\n1,5,2,5,1"},
      {"GiftPackConfig.csv", "Id,ItemTypeList,ItemIdList\n3,5,2"},
      {"DropConfig.csv", "Id,ItemType,ItemIdList\n4,4,3"},
  };
  // No map names group 4 yet, so nothing starts the chain and the fault appears at its far end,
  // the ring that needs item 1.
  EXPECT_THAT(FaultsOf(files, CheckCosts),
              Contains("RingConfig.csv:2: row 1: needs item 1, which has no source"));
  // A single map that drops group 4 gives the pack, item 2 and item 1 a source in turn. FaultsOf
  // builds its GameData anew, so no fault from the first run can remain.
  files["MapConfig.csv"] = "Id,DropIdList\n1000,4";
  EXPECT_THAT(FaultsOf(files, CheckCosts), IsEmpty());
}

}  // namespace
}  // namespace idle::packer
