#include "core/text/Escapes.h"

#include <fmt/format.h>

#include "core/text/Utf8.h"

namespace idle::Escapes {

bool IsPlain(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  if (character.size() == 1) return lead >= 0x20 && lead < 0x7f && lead != '\\';
  const std::size_t expected = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  const bool c1Control = lead == 0xc2 && static_cast<unsigned char>(character[1]) < 0xa0;
  return lead >= 0xc2 && lead <= 0xf4 && character.size() == expected && !c1Control;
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
