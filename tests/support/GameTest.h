#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "headless/HeadlessGame.h"
#include "items/ItemFwd.h"
#include "profile/User.h"

// The fixtures of all tests that need more than a pure function; take the lightest that serves.
// Each is a HeadlessGame (see there for time, restarts, taps and the fake outside) and is started
// by the time a derived fixture is constructed. An error in the log fails the test unless the test
// expects it.
namespace idle {

class APlayer;

// The shipped tables and an engine with an empty scene: no controller, no player.
class EngineTest : public testing::Test, public HeadlessGame {
 protected:
  EngineTest();
  ~EngineTest() override;

  // At least one error with this text has been logged by now. All such are forgiven.
  void ExpectError(std::string_view text);
};

// The controller and a new player, but no windows and no battle.
class GameTest : public EngineTest {
 protected:
  GameTest();

  // Adds to what the player has, in the ways the game does.
  static void GiveGold(double gold);
  static void GiveItem(const ItemPtr& item);
  static void GiveMaterial(int id, std::int64_t count);
  static void SetLevel(std::int64_t level);

  struct NotStarted {};
  explicit GameTest(NotStarted) {}
};

// The whole game with all its windows, a new player standing in the tower.
class PlayTest : public GameTest {
 protected:
  PlayTest();

  // Some monsters lose only a share of their life to one blow, or a single point.
  static void Slay(APlayer& unit);
  // Every monster and phantom on the field.
  static void SlayOpponents();
};

// Keeps every event of one class that is raised on a bus while it lives:
//
//   Heard<BattleMsgEvent> lines(GlobalBus());
template <class Event>
class Heard : public Tracked, public std::vector<Event> {
 public:
  explicit Heard(EventManager& bus) {
    bus.AddListener<Event>(this, [this](const Event& event) { this->push_back(event); });
  }
};

}  // namespace idle
