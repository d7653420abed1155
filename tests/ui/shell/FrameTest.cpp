/*
 * Checks the gold in the top bar and the dialogs that come up over the page. There is one
 * confirmation dialog, whose text and callbacks are swapped by each new question, so tests here
 * set a replaced question against a tap that comes a moment later. TapAfter stands for a finger
 * that lands within a fraction of a second of such a change and must not count, while a plain Tap
 * must.
 */
#include <functional>

#include "core/events/BagEvents.h"
#include "core/events/ShellEvents.h"
#include "support/GameTest.h"

namespace idle {
namespace {

using Frame = PlayTest;

TEST_F(Frame, TheTopBarWritesGoldInDigitsUpToAHundredMillion) {
  // Tops up whatever the player starts with to exactly 1e8, the last amount written out in digits;
  // one more coin switches to 亿, units of a hundred million.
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
        // Asked from inside the OK callback, the third question must still be open when that
        // callback returns. The first was replaced unanswered, so its callback adds nothing.
        ask("third", true, {}, [&] { answers += "cancelled"; });
        answers += "second ";
      },
      {});
  Tap("Dialog_SecondaryConfirmation/Btn_OK");
  Tap("Dialog_SecondaryConfirmation/Btn_Close");
  EXPECT_EQ(answers, "second cancelled");
  EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation"));
}

TEST_F(Frame, WhatComesByItselfTakesNoTapOfADoubleTapBegunRightAfter) {
  std::string answers;
  Game().ShowSecondaryConfirmationDialog("离开副本?", true, [&] { answers += "yes"; }, {});
  TapAfter(0.06, "Dialog_SecondaryConfirmation/Btn_OK");
  TapAfter(0.13, "Dialog_SecondaryConfirmation/Btn_OK");
  EXPECT_EQ(answers, "");
  Tap("Dialog_SecondaryConfirmation/Btn_OK");
  EXPECT_EQ(answers, "yes");
}

TEST_F(Frame, ANewQuestionTakesNoTapMeantForTheOneBefore) {
  std::string answers;
  const auto& ask = Game().ShowSecondaryConfirmationDialog;
  const auto answer = [&](std::string question) {
    // The question is copied into the callback, which outlives this call; answers is held by
    // reference and has to outlast the dialog.
    return [&answers, question] { answers += question + " "; };
  };
  // The answer to the first asks the second, in the same dialog, and the finger taps on.
  ask("first", true,
      [&] {
        ask("second", true, answer("second"), {});
        answers += "first ";
      },
      {});
  Tap("Dialog_SecondaryConfirmation/Btn_OK");
  TapAfter(0.06, "Dialog_SecondaryConfirmation/Btn_OK");
  EXPECT_EQ(answers, "first ");
  EXPECT_EQ(TextOf("Dialog_SecondaryConfirmation/txt_Msg"), "second");

  // The third replaces the second as the player is about to say yes to that.
  WaitUntilSettled("Dialog_SecondaryConfirmation/Btn_OK");
  ask("third", true, answer("third"), {});
  TapAfter(0.06, "Dialog_SecondaryConfirmation/Btn_OK");
  EXPECT_EQ(answers, "first ");
  Tap("Dialog_SecondaryConfirmation/Btn_OK");
  EXPECT_EQ(answers, "first third ");
}

// A drop comes with the question of 退出 open, or the question is asked over a drop: either way
// the question lies on top, and the drop waits under it.
TEST_F(Frame, OfAQuestionAndADropOpenTogetherTheQuestionTakesTheTapAndThenTheDrop) {
  for (const bool askedFirst : {true, false}) {
    SCOPED_TRACE(askedFirst ? "asked before the drop came" : "asked over the drop");
    std::string answers;
    const std::function<void()> ask = [&] {
      Game().ShowSecondaryConfirmationDialog("是否确认退出？", true, {},
                                             [&] { answers += "stay"; });
    };
    const std::function<void()> drop = [] {
      GlobalBus().Raise(ShowDropEvent{.Message = "通关奖励"});
    };
    (askedFirst ? ask : drop)();
    Advance(1);
    (askedFirst ? drop : ask)();
    Advance(1);
    // After a whole second it is the question on top, not the drop's age, that keeps the drop from
    // settling.
    EXPECT_FALSE(At("Dialog_Drop/Btn_OK").IsSettled());

    Tap("Dialog_SecondaryConfirmation/Btn_Cancle");
    EXPECT_EQ(answers, "stay");
    Tap("Dialog_Drop/Btn_OK");
    // Both dialogs are closed again here, so the second order starts with neither of them open.
    EXPECT_FALSE(IsShown("Dialog_Drop"));
  }
}

TEST_F(Frame, OnlyAnEventClosesANotice) {
  Game().ShowSecondaryConfirmationDialog("notice", false, {}, {});
  // With false as the second argument there is no Close button, and the event has to do the
  // closing.
  EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation/Btn_Close"));
  GlobalBus().Raise(SecondaryConfirmCloseEvent{});
  EXPECT_FALSE(IsShown("Dialog_SecondaryConfirmation"));
}

}  // namespace
}  // namespace idle
