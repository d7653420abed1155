#pragma once

#include <string>

#include "core/IBattleLife.h"
#include "engine/Widgets.h"

namespace idle {

// The base of every dialog: hidden at first, drawn over the whole canvas wherever it hangs in the
// tree, and closed by hiding. It lies over the pages and bars; of the dialogs, those opened later
// lie on top, but in the top layer they lie in the order of the tree (see StackPlace). It covers
// what lies below it, so that no tap reaches that while it is open, nor from the burst that closes
// it (see Node::SetCovering).
class Dialog : public Component, public IBattleLife {
 public:
  // `view` is the path of its QML file under assets/qml, without the extension.
  Dialog(Node* parent, std::string name, std::string view);

  // The place to subscribe to the event that opens the dialog.
  void OnBattleStart() override {}
  int Order() const override { return WiringOrder::kDialog; }

 protected:
  // What the close button does.
  virtual void OnClick_Close() { SetActive(false); }

  Button Btn_Close{this, "Btn_Close"};
};

}  // namespace idle
