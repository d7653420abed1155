#pragma once

#include <string>

#include "engine/Widgets.h"

namespace idle {

// A bar with its numbers beside it.
class ProgressBar : public Node {
 public:
  using Node::Node;

  Slider img_Progress{this, "img_Progress"};
  Text tmp_Progress{this, "tmp_Progress"};

 protected:
  // A bar without a total is empty.
  void Show(double current, double total, std::string text);
};

// Shows "current/total": a unit's health, or a pet's or a talent's experience.
class HP_Progress : public ProgressBar {
 public:
  using ProgressBar::ProgressBar;

  void SetProgress(double current, double total);
  void HideTitle() { tmp_Progress.SetActive(false); }
  void ShowTitle() { tmp_Progress.SetActive(true); }
};

// Shows what is left of a shield.
class SP_Progress : public ProgressBar {
 public:
  using ProgressBar::ProgressBar;

  void SetProgress(double current, double total);
};

}  // namespace idle
