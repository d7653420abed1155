/*
 * Tests the test harness itself: how paths find widgets, which taps are refused, and how
 * unexpected errors and dates show up in failures. Two panels with the same inner names make a
 * bare widget name ambiguous while both are active.
 */
#include <gtest/gtest-spi.h>

#include "core/TimeHelper.h"
#include "engine/Widgets.h"
#include "support/GameTest.h"

namespace idle {
namespace {

struct CounterPanel : Component {
  CounterPanel(Node* parent, std::string name) : Component(parent, std::move(name)) {
    Btn_Add.OnClick.Add(
        [this] { Txt_Count.SetText(fmt::format("<color=red>{}</color>次", ++count)); });
  }

  Node Body{this, "Body"};
  Button Btn_Add{&Body, "Btn_Add"};
  Text Txt_Count{&Body, "Txt_Count"};
  int count = 0;
};

class Harness : public EngineTest {
 protected:
  CounterPanel& left_ = Root().Add<CounterPanel>("Left");
  CounterPanel& right_ = Root().Add<CounterPanel>("Right");
};

TEST_F(Harness, APathNeedsOnlyWhatTellsTheWidgetApart) {
  EXPECT_THROW(Tap("Btn_Add"), std::logic_error);
  Tap("Right/Btn_Add");
  left_.SetActive(false);
  Tap("Btn_Add");
  // Two taps reached the right panel, and the colour tags are not part of the text returned.
  EXPECT_EQ(TextOf("Txt_Count"), "2次");
  EXPECT_EQ(left_.count, 0);
}

TEST_F(Harness, RefusesWhatAPlayerCouldNotDo) {
  left_.SetActive(false);
  right_.Btn_Add.SetInteractable(false);
  // In turn: hidden, disabled, not a button, and not there at all.
  for (const auto* path : {"Left/Btn_Add", "Right/Btn_Add", "Right/Txt_Count", "Right/Btn_Typo"}) {
    EXPECT_THROW(Tap(path), std::logic_error) << path;
  }
  EXPECT_FALSE(IsShown("Left/Btn_Add"));
  EXPECT_THROW(TextOf("Left/Txt_Count"), std::logic_error);
  EXPECT_THROW(IsShown("Btn_Typo"), std::logic_error);
}

TEST(HarnessErrors, AnErrorThatNobodyExpectedFailsTheTest) {
  struct Careless : EngineTest {
    void TestBody() override {
      Engine::Get().Guard("tap", [] { throw std::runtime_error("no such row"); });
    }
  };
  // The failure is added by the fixture's destructor, which runs when the temporary dies at the
  // end of this statement.
  EXPECT_NONFATAL_FAILURE(Careless().TestBody(), "no such row");
}

TEST(HarnessErrors, ADateInAFailureReadsAsADate) {
  // Where clocks jump from 2:00 to 3:00 this time does not exist, so a detour through local time
  // could change it.
  const DateTime skipped{2027, 3, 14, 2, 30};
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(skipped, DateTime{}), "2027-03-14 02:30:00");
}

}  // namespace
}  // namespace idle
