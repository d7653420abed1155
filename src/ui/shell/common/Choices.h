#pragma once

#include <string>

#include "engine/Widgets.h"

namespace idle {

// Rows that each have a `toggle`, of which the player picks one. None is picked at first.
template <class Row>
class Choices : public Rows<Row> {
 public:
  Choices(Node* parent, std::string name) : Rows<Row>(parent, std::move(name)) {
    this->OnRowAdded.Add([this](Row& row, int index) {
      row.toggle.SetGroup(group_);
      row.toggle.OnValueChanged.Add([this, index](bool on) {
        if (on) OnSelect(index);
      });
    });
  }

  // Moves the highlight without a signal. An index that names no row takes it away.
  void Mark(int index) {
    for (int i = 0; i < std::ssize(*this); ++i) (*this)[i].toggle.SetOnWithoutNotify(i == index);
  }

  Signal<int> OnSelect;

 private:
  ToggleGroup group_;
};

}  // namespace idle
