#include "ui/shell/battle/BattleLog.h"

#include <string>

#include "drawn/DrawnTest.h"

namespace idle {
namespace {

using DrawnLog = DrawnTest;

TEST_F(DrawnLog, KeepsItsNewestLineInSightWhenFull) {
  auto& log = Shown<BattleLog>("sr_BattleMsg");
  for (std::size_t line = 1; line <= BattleLog::kMaxLines + 5; ++line) {
    log.AddLine("闯关成功");
    Step();
    if (line < BattleLog::kMaxLines) continue;
    EXPECT_NO_THROW(stage.PointOf("sr_BattleMsg/msg_" + std::to_string(line))) << line;
  }
}

}  // namespace
}  // namespace idle
