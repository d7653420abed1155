#pragma once

#include <QImage>
#include <string_view>

#include "drawn/OffscreenStage.h"
#include "support/GameTest.h"

namespace idle {

// The whole game in a window off screen, worked with real input events. A QML warning or a control
// that no view draws fails the test.
class DrawnTest : public PlayTest {
 protected:
  ~DrawnTest() override;

  // Each aims at the middle of the widget, so whatever lies over it takes the input instead. Each
  // first waits for the widget to settle, as a player looks before tapping.
  void Click(std::string_view path);
  void Touch(std::string_view path);

  QImage Picture() { return stage.Draw(); }

  OffscreenStage& stage = OffscreenStage::Get();
};

}  // namespace idle
