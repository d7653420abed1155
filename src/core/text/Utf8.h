#pragma once

#include <string>
#include <string_view>
#include <vector>

// Measures and cuts text by the characters that the player sees, with the boundaries that ICU
// finds between them, so that no character is ever split: a letter keeps its marks and vowel
// signs, a Hangul syllable typed as jamo stays one syllable, an emoji keeps its skin tone and the
// emoji joined to it, a flag its two letters. Bytes that are not UTF-8 stand on their own, and a
// pile of marks longer than any script needs is cut into characters of 31 code points.
namespace idle::Utf8 {

// Each code point as a view into `text`, for rules that look at code points one by one.
std::vector<std::string_view> Characters(std::string_view text);
// Each character as the player sees it, which may be several code points.
std::vector<std::string_view> Graphemes(std::string_view text);

// Lengths, positions and counts below are in characters as the player sees them. Positions and
// counts past the end stop at the end.
std::size_t Length(std::string_view text);
std::string Substring(std::string_view text, std::size_t start,
                      std::size_t count = std::string_view::npos);
std::string Insert(std::string_view text, std::size_t position, std::string_view insertion);

// Without leading and trailing white space, the full-width blank included.
std::string Trim(std::string_view text);

// These change the letters A to Z only, whatever the locale.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

}  // namespace idle::Utf8
