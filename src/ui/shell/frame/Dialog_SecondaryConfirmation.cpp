#include "ui/shell/frame/Dialog_SecondaryConfirmation.h"

#include <functional>
#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"

namespace idle {

Dialog_SecondaryConfirmation::Dialog_SecondaryConfirmation(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/frame/Dialog_SecondaryConfirmation") {
  Btn_OK.OnClick.Add([this] { OnClick_Done(); });
  Btn_Cancle.OnClick.Add([this] { OnClick_Cancle(); });
}

void Dialog_SecondaryConfirmation::OnBattleStart() {
  using Self = Dialog_SecondaryConfirmation;
  GlobalBus().AddListener(this, &Self::OnSecondaryConfirmationEvent);
  GlobalBus().AddListener(this, &Self::OnSecondaryConfirmTextEvent);
  GlobalBus().AddListener(this, &Self::OnSecondaryConfirmClose);
  Game().ShowSecondaryConfirmationDialog.Add(std::bind_front(&Self::OnShow, this));
}

void Dialog_SecondaryConfirmation::OnShow(const std::string& msg, bool showButton, Action done,
                                          Action cancle) {
  SetActive(true);
  // Asked in place of the last question, or right after it was answered, a new question is new
  // to the player: the tap that answered the last must not answer this one.
  ComeAnew();
  txt_Msg.SetText(msg);
  doneAction = std::move(done);
  cancleAction = std::move(cancle);
  for (Button* button : {&Btn_OK, &Btn_Cancle, &Btn_Close}) button->SetActive(showButton);
}

void Dialog_SecondaryConfirmation::OnSecondaryConfirmationEvent(const SecondaryConfirmationEvent&) {
  SetActive(true);
}

void Dialog_SecondaryConfirmation::OnSecondaryConfirmTextEvent(
    const SecondaryConfirmTextEvent& event) {
  txt_Msg.SetText(event.Text);
}

void Dialog_SecondaryConfirmation::OnSecondaryConfirmClose(const SecondaryConfirmCloseEvent&) {
  SetActive(false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the action may replace itself.
void Dialog_SecondaryConfirmation::Answer(Action action) {
  SetActive(false);
  if (action) action();
}

}  // namespace idle
