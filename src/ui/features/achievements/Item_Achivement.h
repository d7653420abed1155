#pragma once

#include <cstdint>

#include "engine/Widgets.h"

namespace idle {

struct AchievementConfig;

// A step of an achievement chain: its goal, its reward, and the button that claims it.
class Item_Achivement : public Node {
 public:
  Item_Achivement(Node* parent, std::string name);

  // `active`: the step has been claimed.
  void SetItem(const AchievementConfig& config, std::int64_t progress, bool active);

  const AchievementConfig* Config = nullptr;

 private:
  void Active() const;

  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Attr{this, "Txt_Attr"};
  Text Txt_Des{this, "Txt_Des"};
  Text Txt_Progress{this, "Txt_Progress"};
  Slider Bar{this, "Bar"};
  Button Btn_Active{this, "Btn_Active"};
  std::int64_t Progress = 0;
};

}  // namespace idle
