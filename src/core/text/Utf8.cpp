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

// The code point of one whole character.
char32_t CodePointOf(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  if (character.size() == 1) return lead;
  constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t point = lead & kLeadBits[std::min<std::size_t>(character.size(), 4)];
  for (const char byte : character.substr(1)) {
    point = (point << 6) | (static_cast<unsigned char>(byte) & 0x3F);
  }
  return point;
}

struct Range {
  char32_t first;
  char32_t last;
};

// What never starts a character of its own: combining marks, variation selectors, the joiner,
// skin tones and the tags of subdivision flags.
constexpr Range kExtenders[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x200D, 0x200D},   {0x20D0, 0x20FF},   {0x3099, 0x309A},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};
constexpr char32_t kJoiner = 0x200D;
constexpr Range kRegionalIndicators{0x1F1E6, 0x1F1FF};

bool IsIn(char32_t point, Range range) { return range.first <= point && point <= range.last; }

bool Extends(char32_t point) {
  return std::ranges::any_of(kExtenders, [point](Range range) { return IsIn(point, range); });
}

bool IsRegionalIndicator(std::string_view character) {
  return IsIn(CodePointOf(character), kRegionalIndicators);
}

// Whether `next` belongs to the character as seen that ends with `last`: it extends it, the
// joiner has bound them, or it is the second letter of a flag.
bool JoinsOnto(std::string_view cluster, std::string_view last, std::string_view next) {
  if (Extends(CodePointOf(next)) || CodePointOf(last) == kJoiner) return true;
  return IsRegionalIndicator(next) && cluster == last && IsRegionalIndicator(last);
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

std::vector<std::string_view> Graphemes(std::string_view text) {
  std::vector<std::string_view> clusters;
  std::string_view last;
  for (const auto character : Characters(text)) {
    if (!clusters.empty() && JoinsOnto(clusters.back(), last, character)) {
      clusters.back() = {clusters.back().data(), clusters.back().size() + character.size()};
    } else {
      clusters.push_back(character);
    }
    last = character;
  }
  return clusters;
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
