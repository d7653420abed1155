#pragma once

// Events on the global bus through which a running battle and its screen talk.

#include <cstdint>
#include <string>

#include "core/enums/BattleEnums.h"
#include "core/events/Event.h"

namespace idle {

// The player picked another level on the dark-hall screen; the running dark-hall rule switches its
// map.
struct AnDianChangeLevel : Event {
  int MapId = 0;
};

// A mode battle ended by the exit countdown (death or close); the mode's screen leaves the battle.
struct BattleLoseEvent : Event {
  RuleType Type{};
  std::int64_t Time = 0;
};

// A battle-log line for the log of the mode named by Type (the main battle log shows type Normal).
struct BattleMsgEvent : Event {
  std::string Message{};
  RuleType Type{};
};

// A mode screen was left (exit button or new start).
struct BattlerEndEvent : Event {
  RuleType Type{};
};

// The endless tower reached a new floor; the battle view shows it.
struct ChangeFloorEvent : Event {
  int Floor = 0;
};

// The defend mode offers a buff choice.
struct DefendBuffSelectEvent : Event {
  int Level = 0;
  int Index = 0;
};

// A mining result line for the mine dialog.
struct MineMsgEvent : Event {
  std::string Message{};
};

// Dark-hall progress for its screen.
struct ShowAnDianInfoEvent : Event {
  int Count = 0;
};

// Babel progress for its screen.
struct ShowBabelInfoEvent : Event {
  std::int64_t Progress = 0;
  double Time = 0;
  std::int64_t Count = 0;
};

// Boss-family progress for its screen.
struct ShowBossFamilyInfoEvent : Event {
  int Count = 0;
};

// Equipment-copy progress: monsters of quality 1..5 still to fight (queued plus alive).
struct ShowCopyInfoEvent : Event {
  int Mc1 = 0;
  int Mc2 = 0;
  int Mc3 = 0;
  int Mc4 = 0;
  int Mc5 = 0;
};

// Defend progress for its screen.
struct ShowDefendInfoEvent : Event {
  std::int64_t Count = 0;
  std::int64_t PauseCount = 0;
};

// Infinite-mode progress for its screen.
struct ShowInfiniteInfoEvent : Event {
  std::int64_t Count = 0;
  std::int64_t PauseCount = 0;
  std::int64_t Time = 0;
};

// Legacy progress for its screen.
struct ShowLegacyInfoEvent : Event {
  std::int64_t Count = 0;
};

// Myth progress for its screen.
struct ShowMythInfoEvent : Event {
  int Layer = 0;
  int Time = 0;
};

// Phantom countdown for its screen.
struct ShowPhantomInfoEvent : Event {
  int Time = 0;
};

// Pill-mode time for its screen.
struct ShowPillInfoEvent : Event {
  int Type = 0;
  double Time = 0;
};

// World progress for its screen.
struct ShowWorldInfoEvent : Event {
  int Layer = 0;
  int Time = 0;
};

}  // namespace idle
