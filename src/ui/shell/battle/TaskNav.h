#pragma once

#include <cstdint>

#include "engine/Widgets.h"

namespace idle {

// The guide task, whose reward a tap claims, and the clock beside it.
class TaskNav : public Component {
 public:
  TaskNav(Node* parent, std::string name);

  // Shows the player's current task, or hides the line, clock and all, when all are done.
  void Init();

 private:
  void Update() override;
  void Reward();

  Button PlayerGuide{this, "Btn_Task"};
  Value Done{this, "Done"};
  Text Txt_Time{this, "Txt_Time"};
  std::int64_t shownSecond_ = 0;
};

}  // namespace idle
