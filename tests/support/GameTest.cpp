/*
 * Starts the game to the depth a fixture needs, gives the player goods and levels, and kills units
 * on request. Errors gather in the log while a test runs; ExpectError removes those it names, and
 * the base destructor turns the rest into failures.
 */
#include "support/GameTest.h"

#include "battle/DamageResult.h"
#include "battle/PlayerManager.h"
#include "battle/units/APlayer.h"
#include "core/events/PlayerEvents.h"
#include "items/Item.h"
#include "items/ItemHelper.h"

namespace idle {

EngineTest::EngineTest() { StartEngine(); }

EngineTest::~EngineTest() {
  constexpr std::size_t kErrorsShown = 3;
  // Comes before the log is read, so that errors logged during the shutdown count too.
  Kill();
  const auto& errors = Logged().Errors;
  for (std::size_t i = 0; i < std::min(errors.size(), kErrorsShown); ++i) {
    ADD_FAILURE() << "Unexpected error " << i + 1 << " of " << errors.size() << ": " << errors[i];
  }
}

void EngineTest::ExpectError(std::string_view text) {
  const auto forgiven = std::erase_if(
      Logged().Errors, [&](const std::string& error) { return error.find(text) != error.npos; });
  if (forgiven == 0) ADD_FAILURE() << "No error was logged that holds: " << text;
}

GameTest::GameTest() { StartWithoutWindows(); }

void GameTest::GiveGold(double gold) { Player().AddExpAndGold(0, gold); }

void GameTest::GiveItem(const ItemPtr& item) {
  Player().EventCenter.Raise(HeroBagUpdateEvent{.ItemList = {item}});
}

void GameTest::GiveMaterial(int id, std::int64_t count) {
  GiveItem(ItemHelper::BuildMaterial(id, count));
}

void GameTest::SetLevel(std::int64_t level) {
  User& user = Player();
  user.MagicLevel.Data = level;
  user.SetUpExp();
  user.EventCenter.Raise(SetPlayerLevelEvent{.Cycle = user.Cycle.Data, .Level = level});
  Game().UpdateInfo();
}

// The tag keeps GameTest from starting the game without windows first.
PlayTest::PlayTest() : GameTest(NotStarted{}) { Start(); }

void PlayTest::Slay(APlayer& unit) {
  // The limit ends the loop for a unit that no number of blows would kill.
  for (int blows = 0; blows < 5000 && unit.IsSurvice(); ++blows) {
    DamageResult blow = DamageResult::From(0, unit.MaxHP() * 1e6, MsgType::Damage, RoleType::All);
    unit.OnHit(blow);
  }
}

void PlayTest::SlayOpponents() {
  for (APlayer* unit : Units().GetAllPlayers(false)) {
    if (unit->Camp == PlayerType::Enemy || unit->Camp == PlayerType::HeroPhatom) Slay(*unit);
  }
}

}  // namespace idle
