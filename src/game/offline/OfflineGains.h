#pragma once

#include <cstdint>
#include <string>

#include "core/events/Event.h"
#include "game/offline/IdleHunt.h"

namespace idle {

// On the global bus, once the screens are wired: what the time away has paid.
struct OfflineSettledEvent : Event {
  std::string Message{};
};

// Play goes on while the game is closed, for at most a day.
namespace OfflineGains {

// Pays for the time since the last idle income, begins a new day if one is due, and returns the
// summary. With a clock that reads before the last payment, no time has passed and the payment
// stands.
std::string Settle(User& user);

// Its steps. The climb raises the player's floor and the mine fills the metal store; everything
// else is only added to `gains`.
void BuildOfflineTower(User& user, std::int64_t seconds, IdleGains& gains);
void BuildOfflineAndian(User& user, std::int64_t seconds, IdleGains& gains);
void BuildOfflineMine(User& user, std::int64_t seconds, IdleGains& gains);

}  // namespace OfflineGains
}  // namespace idle
