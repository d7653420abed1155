/*
 * Sets up what dialogs share: hidden at first, opened on top, covering what lies below.
 */
#include "ui/shell/common/Dialog.h"

namespace idle {

Dialog::Dialog(Node* parent, std::string name, std::string view)
    : Component(parent, std::move(name)) {
  View = std::move(view);
  SetOpensOnTop(true);
  SetCovering(true);
  SetActive(false);
  // Called through a lambda, so that a subclass's override of OnClick_Close is what runs.
  Btn_Close.OnClick.Add([this] { OnClick_Close(); });
}

}  // namespace idle
