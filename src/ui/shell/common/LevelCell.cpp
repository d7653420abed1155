/*
 * Fills a cell with a name and a level, handing the level over both as text and as a number.
 */
#include "ui/shell/common/LevelCell.h"

namespace idle {

void LevelCell::SetContent(std::string name, std::int64_t level) {
  Txt_Name.SetText(std::move(name));
  Txt_Level.SetText(std::to_string(level));
  Txt_Level.Set(static_cast<double>(level));
}

}  // namespace idle
