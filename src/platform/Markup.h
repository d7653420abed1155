#pragma once

#include <QColor>
#include <QString>
#include <string_view>

namespace idle {

// Turns the game's colour tags into Qt's styled text and escapes everything else.
QString ToStyledText(std::string_view text);

// "RRGGBB" or "RRGGBBAA", with or without "#", or a colour's name. Invalid for anything else.
// Colours that are hard to read on the game's ground come back lighter.
QColor ToColor(QString code);

}  // namespace idle
