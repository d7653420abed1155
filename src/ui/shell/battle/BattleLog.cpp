/*
 * Turns the battle messages of one mode into a capped list of text rows, which can also be fed
 * directly through AddLine.
 */
#include "ui/shell/battle/BattleLog.h"

#include <fmt/format.h>

#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"

namespace idle {

void BattleLog::Follow(RuleType type) {
  GlobalBus().AddListener<BattleMsgEvent>(this, [this, type](const BattleMsgEvent& event) {
    if (event.Type == type) AddLine(event.Message);
  });
}

void BattleLog::AddLine(std::string message) {
  // With 51 lines present the oldest makes room first. msgId is not reset by Clear, so row names
  // such as msg_52 do not repeat.
  if (lines.size() >= kMaxLines) lines[0].Destroy();
  lines.Add(std::move(message)).SetName(fmt::format("msg_{0}", ++msgId));
}

}  // namespace idle
