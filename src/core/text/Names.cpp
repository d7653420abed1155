#include "core/text/Names.h"

#include <algorithm>
#include <iterator>

#include "core/text/Utf8.h"

namespace idle::Names {
namespace {

// Embeddings, overrides and isolates, and the marks of left-to-right, right-to-left and Arabic.
constexpr std::string_view kDirectionMarks[] = {"\u202A", "\u202B", "\u202C", "\u202D",
                                                "\u202E", "\u2066", "\u2067", "\u2068",
                                                "\u2069", "\u200E", "\u200F", "\u061C"};

// The longest emoji sequences, of two people with their skin tones joined by a heart and a kiss,
// have ten code points. A character as seen that has more is a letter under a pile of marks, which
// is drawn over the lines above and below it: it fits into no name.
constexpr std::size_t kMostCodePoints = 10;

bool IsDirectionMark(std::string_view character) {
  return std::ranges::find(kDirectionMarks, character) != std::end(kDirectionMarks);
}

std::string WithoutDirectionMarks(std::string_view text) {
  std::string kept;
  for (const auto character : Utf8::Characters(text)) {
    if (!IsDirectionMark(character)) kept += character;
  }
  return kept;
}

// Whether the character as seen fits into the room that is left, which it then takes.
bool Takes(std::string_view grapheme, int& room, WidthOf widthOf) {
  const auto codePoints = Utf8::Characters(grapheme);
  if (codePoints.size() > kMostCodePoints) return false;
  int width = 0;
  for (const auto codePoint : codePoints) width = std::max(width, widthOf(codePoint));
  if (width > room) return false;
  room -= width;
  return true;
}

}  // namespace

std::string Clean(std::string_view typed, int widest, WidthOf widthOf) {
  const std::string text = Utf8::Trim(WithoutDirectionMarks(typed));
  std::string name;
  int room = widest;
  for (const auto grapheme : Utf8::Graphemes(text)) {
    if (!Takes(grapheme, room, widthOf)) break;
    name += grapheme;
  }
  return name;
}

bool IsBlank(std::string_view typed) { return Utf8::Trim(WithoutDirectionMarks(typed)).empty(); }

}  // namespace idle::Names
