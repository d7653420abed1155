#pragma once

#include <string>
#include <string_view>

// Text from outside the game, written so that it keeps to one line of a log or a terminal and
// cannot pass for a line of the game's own.
namespace idle::Escapes {

// Whether a character, as Utf8::Characters gives it, shows as itself: it is one well-formed UTF-8
// sequence, and no control character, backslash, line or paragraph separator, or mark that turns
// the direction of the text around it.
bool IsPlain(std::string_view character);
// How a character that is not plain is written: \n, \r, \t, \\, or else each byte as \xHH.
std::string Escaped(std::string_view character);

// The text with each character that is not plain escaped.
std::string OnOneLine(std::string_view text);

}  // namespace idle::Escapes
