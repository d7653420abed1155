#include "core/text/Escapes.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "core/text/Utf8.h"

namespace idle::Escapes {
namespace {

// The longest well-formed sequence of one code point.
constexpr std::size_t kLongestSequence = 4;

// The code point of a character that is exactly one well-formed sequence: no overlong form, no
// surrogate and nothing past U+10FFFF. Negative for anything else.
UChar32 CodePointOf(std::string_view character) {
  if (character.empty() || character.size() > kLongestSequence) return -1;
  const auto length = static_cast<std::int32_t>(character.size());
  std::int32_t end = 0;
  UChar32 codePoint = 0;
  U8_NEXT(character.data(), end, length, codePoint);
  return end == length ? codePoint : -1;
}

// Controls move the cursor or end the line; the separators end it for any reader that keeps to
// Unicode; the direction marks reorder what follows them, so that a line can show other text
// than it holds.
bool Hides(UChar32 codePoint) {
  const auto kind = static_cast<UCharCategory>(u_charType(codePoint));
  return codePoint == '\\' || kind == U_CONTROL_CHAR || kind == U_LINE_SEPARATOR ||
         kind == U_PARAGRAPH_SEPARATOR || u_hasBinaryProperty(codePoint, UCHAR_BIDI_CONTROL);
}

}  // namespace

bool IsPlain(std::string_view character) {
  const UChar32 codePoint = CodePointOf(character);
  return codePoint >= 0 && !Hides(codePoint);
}

std::string Escaped(std::string_view character) {
  if (character == "\n") return "\\n";
  if (character == "\r") return "\\r";
  if (character == "\t") return "\\t";
  if (character == "\\") return "\\\\";
  std::string escaped;
  for (const unsigned char byte : character) escaped += fmt::format("\\x{:02x}", byte);
  return escaped;
}

std::string OnOneLine(std::string_view text) {
  std::string line;
  for (const auto character : Utf8::Characters(text)) {
    line += IsPlain(character) ? std::string(character) : Escaped(character);
  }
  return line;
}

}  // namespace idle::Escapes
