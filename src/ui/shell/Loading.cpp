/*
 * Switches the start-up window between progress, waiting and failure by showing and hiding its
 * texts.
 */
#include "ui/shell/Loading.h"

namespace idle {
namespace {

constexpr const char* kLoadingText = "正在加载…";
constexpr const char* kWaitingText = "正在等待存档…";

}  // namespace

Loading::Loading(Node* parent, std::string name) : Component(parent, std::move(name)) {
  Txt_Status.SetText(kLoadingText);
  Txt_Wait.SetActive(false);
  Txt_Error.SetActive(false);
}

void Loading::ShowProgress(double fraction) { Progress.SetValue(fraction); }

// An empty reason ends the wait: the status returns to loading and the reason line disappears.
void Loading::ShowWait(std::string_view reason) {
  Txt_Status.SetText(reason.empty() ? kLoadingText : kWaitingText);
  Txt_Wait.SetText(std::string(reason));
  Txt_Wait.SetActive(!reason.empty());
}

void Loading::ShowFailure(std::string_view reason) {
  Txt_Status.SetText("启动失败");
  Txt_Wait.SetActive(false);
  Txt_Error.SetText(std::string(reason));
  Txt_Error.SetActive(true);
  // A start that failed has no progress left to show.
  Progress.SetActive(false);
}

}  // namespace idle
