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

int WidthOfAll(std::string_view cluster, WidthOf widthOf) {
  int width = 0;
  for (const auto character : Utf8::Characters(cluster)) width += widthOf(character);
  return width;
}

}  // namespace

std::string Clean(std::string_view typed, int widest, WidthOf widthOf) {
  const std::string text = Utf8::Trim(WithoutDirectionMarks(typed));
  std::string name;
  int width = 0;
  for (const auto cluster : Utf8::Graphemes(text)) {
    width += WidthOfAll(cluster, widthOf);
    if (width > widest) break;
    name += cluster;
  }
  return name;
}

}  // namespace idle::Names
