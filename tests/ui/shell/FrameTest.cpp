#include "core/events/ShellEvents.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using Frame = PlayTest;

TEST_F(Frame, TheTopBarWritesGoldInDigitsUpToAHundredMillion) {
  GiveGold(1e8 - Player().MagicGold.Data);
  EXPECT_EQ(TextOf("tmp_Gold"), "金币:100000000");
  GiveGold(1);
  EXPECT_EQ(TextOf("tmp_Gold"), "金币:1亿");
}

TEST_F(Frame, ANewQuestionReplacesTheOpenOneAndAnAnswerMayAskTheNext) {
  std::string answers;
  const auto& ask = Game().ShowSecondaryConfirmationDialog;
  ask("first", true, [&] { answers += "first "; }, {});
  ask("second", true,
      [&] {
        ask("third", true, {}, [&] { answers += "cancelled"; });
        answers += "second ";
      },
      {});
  Tap("Dialog_SecondaryConfirmation/Btn_OK");
  Tap("Dialog_SecondaryConfirmation/Btn_Close");
  EXPECT_EQ(answers, "second cancelled");
  EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation"));
}

TEST_F(Frame, OnlyAnEventClosesANotice) {
  Game().ShowSecondaryConfirmationDialog("notice", false, {}, {});
  EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation/Btn_Close"));
  GlobalBus().Raise(SecondaryConfirmCloseEvent{});
  EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation"));
}

}  // namespace
}  // namespace idle
