/*
 * Runs the whole path from packed archive to filled tables, then checks how limited and map drops
 * are looked up. The Loader fixture swaps the usual engine for one that reads a temporary folder;
 * a test ships an archive there, calls Load and inspects the category instances. Those instances
 * are shared by the process, so the fixture restores them afterwards. Failures are checked by
 * their message, which has to name the table concerned.
 */
#include "config/ConfigComponentNew.h"
#include "config/archive/AssetsBundleHelper.h"
#include "config/archive/Catalog.h"
#include "config/archive/TableAsset.h"
#include "config/tables/combat/MapTables.h"
#include "config/tables/goods/DropTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/EncryptionHelper.h"
#include "core/TimeHelper.h"
#include "engine/system/JsonPreferences.h"
#include "packer/GameData.h"
#include "support/GameTest.h"
#include "support/Rows.h"

namespace idle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

// An engine whose shipped folder the test fills.
class Loader : public EngineTest {
 protected:
  // The engine started by the base fixture has to end before another is built on the same clock,
  // host and log.
  Loader() {
    Kill();
    engine_.emplace(Services{Clock(), files_, preferences_, Http(), Host(), Logged()}, 1);
  }

  // The private engine goes first, while the folder and files it refers to still exist. The reload
  // then replaces the test's rows, which would otherwise leak into later tests.
  void TearDown() override {
    engine_.reset();
    StartEngine();
    ConfigComponentNew::Load();
  }

  void Ship(const std::string& bytes, const std::string& subfolder = "") {
    files_.Write(folder_.Path() + subfolder + "/config.bundle", bytes);
  }

  static std::string ArchiveWithItem(const std::string& name) {
    packer::GameData data;
    data.Read("ItemConfig.csv", "Id,Name\n1," + name);
    return data.Pack(kKey);
  }

  // A table without rows is still a sealed text, not a blank asset, so opening it needs the right
  // key.
  static AssetMap EmptyTables() {
    AssetMap assets;
    for (const auto& table : MakeAllRowStores())
      assets[table->TableName()] = TableAsset::Seal("", kKey);
    return assets;
  }

  // An empty result means that the load succeeded. Exceptions other than runtime_error pass
  // through and fail the test.
  static std::string FailureOfLoad(std::string_view key = kKey) {
    try {
      ConfigComponentNew::Load(key);
    } catch (const std::runtime_error& failure) {
      return failure.what();
    }
    return "";
  }

 private:
  TemporaryFolder folder_;
  // Declaration order matters here: the files need the folder, the preferences need the files, and
  // the engine, declared last, is destroyed before all of them.
  DiskFileSystem files_{folder_.Path(), folder_.Path(), DiskFileSystem::Durability::NoSync};
  JsonPreferences preferences_{files_};
  std::optional<Engine> engine_;
};

TEST_F(Loader, ReadsWhatThePackerWroteAndPrefersTheHotfix) {
  Ship(ArchiveWithItem("旧"));
  ConfigComponentNew::Load(kKey);
  EXPECT_EQ(ItemConfigCategory::Instance().Get(1).Name, "旧");
  // The archive was packed from the item rows alone, yet the map table loads as an empty one
  // instead of ending the load.
  EXPECT_THAT(MapConfigCategory::Instance().GetAll(), IsEmpty());

  // The first archive stays in place, so the new name proves that the copy under /android is
  // preferred.
  Ship(ArchiveWithItem("新"), "/android");
  ConfigComponentNew::Load(kKey);
  EXPECT_EQ(ItemConfigCategory::Instance().Get(1).Name, "新");

  // The bundle is found although the name differs in case from the file.
  const std::string asset =
      AssetsBundleHelper::LoadBundle("Config.Bundle").at("ItemConfigCategory");
  // The inner bytes are one row of 7: 08 01 is the id, and 12 03 announces the three UTF-8 bytes
  // of the name.
  EXPECT_EQ(EncryptionHelper::FromBase64(EncryptionHelper::AesDecrypt(asset, kKey)),
            "\x0A\x07\x08\x01\x12\x03新");
}

TEST_F(Loader, AWrongOrMissingKeyFailsEvenForEmptyTables) {
  Ship(AssetsBundleHelper::Pack(EmptyTables()));
  EXPECT_THAT(FailureOfLoad("ffffffffffffffffffffffffffffffff"),
              HasSubstr("AchievementConfigCategory"));
  EXPECT_THAT(FailureOfLoad(""), HasSubstr("AchievementConfigCategory"));
  // The load failed on its first table, so the map rows loaded earlier are still there.
  EXPECT_FALSE(MapConfigCategory::Instance().GetAll().empty());
}

TEST_F(Loader, ADamagedTableIsNamed) {
  // The explicit length is needed because the text contains zero bytes. It encodes two empty rows,
  // which both get id 0.
  const std::string twoRowsWithOneId("\x0A\x00\x0A\x00", 4);
  // The damage moves inward: a blank asset, one that was never encrypted, one whose decrypted text
  // is not Base64, a row that announces 127 bytes and has none, and a repeated id.
  for (const std::string& text :
       {std::string(), std::string("not Base64!"),
        EncryptionHelper::AesEncrypt("not Base64!", kKey), TableAsset::Seal("\x0A\x7F", kKey),
        TableAsset::Seal(twoRowsWithOneId, kKey)}) {
    AssetMap assets = EmptyTables();
    assets["MapConfigCategory"] = text;
    Ship(AssetsBundleHelper::Pack(assets));
    EXPECT_THAT(FailureOfLoad(), HasSubstr("MapConfigCategory")) << text;
  }
}

TEST_F(Loader, AMissingTableEndsTheLoadAndAnUnknownAssetDoesNot) {
  AssetMap assets = EmptyTables();
  assets["Readme"] = TableAsset::Seal("hello", kKey);
  assets.erase("MapConfigCategory");
  Ship(AssetsBundleHelper::Pack(assets));
  EXPECT_EQ(FailureOfLoad(), "not config MapConfigCategory");
  ExpectError("not config MapConfigCategory");
  // The load is not undone: the item table has already been replaced by the empty one when the
  // missing table ends it.
  EXPECT_THAT(ItemConfigCategory::Instance().GetAll(), IsEmpty());
}

TEST_F(Loader, AMissingOrCutArchiveIsReported) {
  // With no archive the loader logs the absent bundle and then fails on the first table it asks
  // for. A truncated archive ends with the same message.
  EXPECT_EQ(FailureOfLoad(), "not config AchievementConfigCategory");
  EXPECT_TRUE(Logged().Has("assets bundle not found: config.bundle"));
  Ship(ArchiveWithItem("铁").substr(0, 5000));
  EXPECT_EQ(FailureOfLoad(), "not config AchievementConfigCategory");
  ExpectError("not config AchievementConfigCategory");
}

using DropTables = EngineTest;

TEST_F(DropTables, AMapsOddsShrinkWithTheDropRate) {
  UseRows<MapConfigCategory>({{.Id = 1000, .DropIdList = {7}, .DropRateList = {5}}});
  UseRows<DropConfigCategory>({{.Id = 7}});
  const auto& groups = DropConfigCategory::Instance();
  // The second argument divides the odds: 5 / 2 = 2.5.
  EXPECT_THAT(groups.GetByMapLevel(1000, 2), ElementsAre(Pair(2.5, &groups.Get(7))));
}

TEST_F(DropTables, ALimitedDropIsLiveOnItsMapsUntilItsLastSecond) {
  const auto drops = DropLimitConfigCategory::FromRows({{.Id = 1,
                                                         .Type = 98,
                                                         .StartMapId = 1000,
                                                         .EndMapId = 1001,
                                                         .StartDate = "2025-02-01",
                                                         .EndDate = "2025-02-03 12:00:00"}});
  // The end second itself still counts, as does the last map of the range, 1001. One second later
  // the drop is gone.
  Clock().SetLocalTime({2025, 2, 3, 12, 0, 0});
  EXPECT_THAT(drops.GetByMapId(98, 1001), ElementsAre(&drops.Get(1)));
  EXPECT_THAT(drops.GetByMapId(98, 1002), IsEmpty());
  EXPECT_THAT(drops.GetByMapId(0, 1001), IsEmpty());
  Clock().Move(1);
  EXPECT_THAT(drops.GetByMapId(98, 1001), IsEmpty());
}

}  // namespace
}  // namespace idle
