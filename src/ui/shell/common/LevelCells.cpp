/*
 * Fills level cells and joins the toggles of a list into one group, so that turning a cell on
 * reports its row index through OnSelect.
 */
#include "ui/shell/common/LevelCells.h"

#include "core/text/Utf8.h"

namespace idle {

void LevelCell::SetContent(std::string name, std::int64_t level) {
  Txt_Name.SetText(std::move(name));
  Txt_Level.SetText(std::to_string(level));
  Txt_Level.Set(static_cast<double>(level));
}

std::string LevelCell::InTwoLines(std::string_view name) { return Utf8::Insert(name, 2, "\n"); }

LevelCells::LevelCells(Node* parent, std::string name) : Rows(parent, std::move(name)) {
  OnRowAdded.Add([this](LevelCell& cell, int index) {
    cell.toggle.SetGroup(group_);
    cell.toggle.OnValueChanged.Add([this, index](bool on) {
      // A toggle also reports being turned off; only being turned on counts as a pick.
      if (on) OnSelect(index);
    });
  });
}

}  // namespace idle
