#pragma once

#include <functional>
#include <string>

#include "ui/shell/common/Dialog.h"

namespace idle {

struct SecondaryConfirmCloseEvent;
struct SecondaryConfirmTextEvent;
struct SecondaryConfirmationEvent;

// The game's one yes-or-no question, asked through GameProcessor::ShowSecondaryConfirmationDialog.
// A new question replaces the open one. Without buttons it is a notice that only an event closes.
class Dialog_SecondaryConfirmation : public Dialog {
 public:
  Dialog_SecondaryConfirmation(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  using Action = std::function<void()>;

  void OnShow(const std::string& msg, bool showButton, Action done, Action cancle);
  void OnSecondaryConfirmationEvent(const SecondaryConfirmationEvent& event);
  void OnSecondaryConfirmTextEvent(const SecondaryConfirmTextEvent& event);
  void OnSecondaryConfirmClose(const SecondaryConfirmCloseEvent& event);
  void OnClick_Done() { Answer(doneAction); }
  void OnClick_Cancle() { Answer(cancleAction); }
  void OnClick_Close() override { OnClick_Cancle(); }
  // By value: the action may ask the next question.
  void Answer(Action action);

  Text txt_Msg{this, "txt_Msg"};
  Button Btn_OK{this, "Btn_OK"};
  Button Btn_Cancle{this, "Btn_Cancle"};
  Action doneAction;
  Action cancleAction;
};

}  // namespace idle
