#include "ui/shell/Loading.h"

namespace idle {

Loading::Loading(Node* parent, std::string name) : Component(parent, std::move(name)) {
  Txt_Error.SetActive(false);
}

void Loading::ShowProgress(double fraction) { Progress.SetValue(fraction); }

void Loading::ShowFailure(std::string_view reason) {
  Txt_Status.SetText("启动失败");
  Txt_Error.SetText(std::string(reason));
  Txt_Error.SetActive(true);
  Progress.SetActive(false);
}

}  // namespace idle
