#pragma once

#include <string>
#include <string_view>
#include <vector>

// Measures and cuts text by code point, so that no character is ever split.
namespace idle::Utf8 {

// Each character as a view into `text`.
std::vector<std::string_view> Characters(std::string_view text);
// Each character as the player sees it, which may be several of the above: a letter with its
// combining marks, an emoji with its variation selector, skin tone or joined emoji, a flag.
std::vector<std::string_view> Graphemes(std::string_view text);
std::size_t Length(std::string_view text);

// Positions and counts past the end stop at the end.
std::string Substring(std::string_view text, std::size_t start,
                      std::size_t count = std::string_view::npos);
std::string Insert(std::string_view text, std::size_t position, std::string_view insertion);

// Without leading and trailing white space, the full-width blank included.
std::string Trim(std::string_view text);

// These change the letters A to Z only, whatever the locale.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

}  // namespace idle::Utf8
