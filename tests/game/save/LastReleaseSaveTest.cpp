#include <chrono>
#include <filesystem>

#include "core/AppHelper.h"
#include "core/TimeHelper.h"
#include "game/save/UserData.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The data folder of a late player of the release before, as day-old-save of that release left it:
// its save encrypted as a player has it, and its key.
const std::string kFolder = std::string(IDLE_SOURCE_DIR) + "/tests/game/save/late-game";
// When that player's income was last paid.
constexpr std::int64_t kLastPaid = 1'798'517'158;

class LastReleaseSave : public GameTest {
 protected:
  // The player comes back a day after quitting, to the folder of the last release.
  void ComeBack() {
    Kill();
    std::filesystem::copy(kFolder, Files().DataFolder(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock().Now()).time_since_epoch();
    Clock().Move(static_cast<double>(kLastPaid + TimeHelper::kSecondsPerDay - now.count()));
    Start();
  }
};

TEST_F(LastReleaseSave, ALateGameLoadsPlaysAndSavesAsItStands) {
  ComeBack();
  EXPECT_THAT(Toasts(), Not(Contains(HasSubstr("存档无法读取"))));
  EXPECT_EQ(Player().Cycle.Data, 24);
  EXPECT_EQ(Player().MapId, 1189);
  EXPECT_GE(Player().MagicTowerFloor.Data, 12'000'010);
  const double goldOnArrival = Player().MagicGold.Data;

  Advance(60);
  EXPECT_GT(Player().MagicGold.Data, goldOnArrival);
  Quit();
  const std::string played = UserData::ToJson(Player());
  const auto readBack = UserData::Load();
  ASSERT_NE(readBack, nullptr);
  readBack->VersionLog[AppHelper::kClientVersion] = Player().VersionLog[AppHelper::kClientVersion];
  EXPECT_EQ(UserData::ToJson(*readBack), played);

  Start();
  EXPECT_THAT(Toasts(), Not(Contains(HasSubstr("存档无法读取"))));
  EXPECT_EQ(Player().Cycle.Data, 24);
}

}  // namespace
}  // namespace idle
