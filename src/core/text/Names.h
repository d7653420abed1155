#pragma once

#include <string>
#include <string_view>

// Names that the player types: for the hero, for equipment plans.
namespace idle::Names {

// The width that one code point takes of a name's room.
using WidthOf = int (*)(std::string_view character);

// What a typed name keeps: no marks that change the direction of text (they would make the name
// read backwards, and what follows it too), no white space around it, and as many whole characters
// as the player sees them as fit into `widest`, so that no letter loses its marks or vowel signs
// and no emoji is cut in two. A character as seen takes the room of its widest code point: an
// accented letter takes as much typed as one code point as typed as a letter and its mark. Empty
// when nothing is left.
std::string Clean(std::string_view typed, int widest, WidthOf widthOf);

// Whether a typed name holds nothing but white space and marks of direction: when Clean keeps
// nothing of a name that is not blank, its first character was too wide for the room.
bool IsBlank(std::string_view typed);

}  // namespace idle::Names
