#include "ui/shell/battle/BattleLog.h"

#include <QQuickItem>
#include <algorithm>
#include <map>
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

// The window walks, at each frame, every text that takes the pointer, to find links under it. The
// game has no links, so a text takes the pointer only when it needs styling.
TEST_F(DrawnLog, OnlyALineWithMarkupTakesThePointer) {
  auto& log = Shown<BattleLog>("sr_BattleMsg");
  log.AddLine("闯关成功");
  log.AddLine("<color=#FF0000>暴击</color> 获得 5 金币");
  Picture();

  std::map<QString, bool> takesPointer;
  for (const QQuickItem* item : stage.VisibleItems()) {
    if (item->inherits("QQuickText")) {
      takesPointer[item->property("text").toString()] = item->acceptHoverEvents();
    }
  }
  ASSERT_TRUE(takesPointer.contains("闯关成功"));
  EXPECT_FALSE(takesPointer["闯关成功"]);
  const auto coloured = std::ranges::find_if(
      takesPointer, [](const auto& text) { return text.first.contains("暴击"); });
  ASSERT_NE(coloured, takesPointer.end());
  EXPECT_TRUE(coloured->first.contains("<font")) << coloured->first.toStdString();
  EXPECT_TRUE(coloured->second);
}

}  // namespace
}  // namespace idle
