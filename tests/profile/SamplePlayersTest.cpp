/*
 * Builds the ready-made middle and late games and checks that they are strong, playable and
 * unchanged by a restart.
 */
#include "headless/SamplePlayers.h"

#include <cmath>

#include "items/Pet.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using SamplePlayer = GameTest;

TEST_F(SamplePlayer, TheMiddleGameHasRoomToPlayOn) {
  // Read first, because MakeMiddleGame changes this same player.
  const double newPower = Player().AttributeBonus.GetPower();
  SamplePlayers::MakeMiddleGame();
  EXPECT_GT(Player().AttributeBonus.GetPower(), newPower);
  EXPECT_GT(Player().GetBagIdleCount(0), 0);
  EXPECT_EQ(Player().GetCurrentSkill().size(), Player().SkillNumber);
}

TEST_F(SamplePlayer, TheLateGameIsJustAsStrongAfterARestart) {
  SamplePlayers::MakeLateGame();
  const double power = Player().AttributeBonus.GetPower();
  EXPECT_TRUE(std::isfinite(power));
  // Checked before the restart, so it covers the messages raised while the sample was being built.
  EXPECT_THAT(Toasts(), testing::IsEmpty());
  Restart();
  EXPECT_EQ(Player().Bags.size(), 1600);
  EXPECT_EQ(Player().AttributeBonus.GetPower(), power);
}

// The pet forge opens one more layer every twenty levels; a sample must be a game one could play.
TEST_F(SamplePlayer, TheLateGamesPetsHoldNoLayerTheirLevelsHaveNotOpened) {
  constexpr int kLevelsPerLayer = 20;
  SamplePlayers::MakeLateGame();
  // An empty pet list would let the loop pass without checking anything.
  ASSERT_THAT(Player().PetList, testing::Not(testing::IsEmpty()));
  for (const auto& pet : Player().PetList) {
    // Integer division: a pet at level 45 may have at most layer 45 / 20 + 1 = 3.
    EXPECT_LE(pet->PetLayer.Data, pet->PetLevel.Data / kLevelsPerLayer + 1) << pet->Name;
  }
}

}  // namespace
}  // namespace idle
