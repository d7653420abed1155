#include "core/text/Utf8.h"

#include <algorithm>

namespace idle::Utf8 {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The byte offset of the character at `position`.
std::size_t OffsetOf(std::string_view text, std::size_t position) {
  std::size_t offset = 0;
  for (; position > 0 && offset < text.size(); --position) {
    ++offset;
    while (offset < text.size() && IsContinuation(text[offset])) ++offset;
  }
  return offset;
}

// Turns the alphabet that starts at `from` into the one that starts at `to`.
std::string WithLetters(std::string_view text, char from, char to) {
  std::string changed(text);
  for (char& byte : changed) {
    if (byte >= from && byte <= from + ('z' - 'a')) byte = static_cast<char>(byte - from + to);
  }
  return changed;
}

bool IsSpace(std::string_view character) {
  return character == "\u3000" || character.find_first_not_of(" \t\r\n\f\v") == character.npos;
}

}  // namespace

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    characters.push_back(text.substr(0, OffsetOf(text, 1)));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

std::size_t Length(std::string_view text) { return Characters(text).size(); }

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
  text.remove_prefix(OffsetOf(text, start));
  return std::string(text.substr(0, OffsetOf(text, count)));
}

std::string Insert(std::string_view text, std::size_t position, std::string_view insertion) {
  return std::string(text).insert(OffsetOf(text, position), insertion);
}

std::string Trim(std::string_view text) {
  const auto characters = Characters(text);
  const auto first = std::ranges::find_if_not(characters, IsSpace);
  if (first == characters.end()) return {};
  const auto last = std::find_if_not(characters.rbegin(), characters.rend(), IsSpace);
  return {first->data(), last->data() + last->size()};
}

std::string LowerCase(std::string_view text) { return WithLetters(text, 'A', 'a'); }
std::string UpperCase(std::string_view text) { return WithLetters(text, 'a', 'A'); }

}  // namespace idle::Utf8
