#pragma once

#include <string>
#include <string_view>

// Names that the player types: for the hero, for equipment plans.
namespace idle::Names {

// The width that one code point takes of a name's room.
using WidthOf = int (*)(std::string_view character);

// What a typed name keeps: no marks that change the direction of text (they would make the name
// read backwards, and what follows it too), no white space around it, and as many characters as the
// player sees them as fit into `widest`, so that no emoji or accented letter is cut in two. Empty
// when nothing is left.
std::string Clean(std::string_view typed, int widest, WidthOf widthOf);

}  // namespace idle::Names
