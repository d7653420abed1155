#pragma once

#include "engine/Widgets.h"
#include "game/startup/WindowEntry.h"

namespace idle {

// Shows how far start-up has come, or why it could not finish.
class Loading : public Component, public ILoadingWindow {
 public:
  Loading(Node* parent, std::string name);

  void ShowProgress(double fraction) override;
  void ShowWait(std::string_view reason) override;
  void ShowFailure(std::string_view reason) override;

 private:
  Text Txt_Status{this, "Txt_Status"};
  Text Txt_Wait{this, "Txt_Wait"};
  Text Txt_Error{this, "Txt_Error"};
  Slider Progress{this, "Progress"};
};

}  // namespace idle
