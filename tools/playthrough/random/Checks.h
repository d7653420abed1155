#pragma once

#include <string>

namespace idle {

class RecordedLog;
class User;
class Widget;

// What must hold whatever the player does. Each check throws, saying what does not.
namespace Checks {

// The purse and the power are finite and not below 0. Cheap enough for every tap.
void Totals(const User& user);
// No text shows a number that is not finite.
void Readable(const Widget& widget);
// No cell is empty or holds two entries, and no piece is in two places.
void Belongings(const User& user);
// Every number of a saved document is finite, and no count is below 0.
void Numbers(const std::string& document);
// The main save holds this document, and the player that the start-up loads from it writes the same
// again. Names the first member that differs.
void ReadsBack(const std::string& document);
// Saves the running game at once, and reads it back as above.
void SavesAndReadsBack();
// The start whose log this is loaded the main save: it began no new game and took no backup.
void LoadedTheSave(const RecordedLog& log);

struct ReadBacks {
  int count = 0;
  double seconds = 0;
};
// The saves read back so far in this process, and the time that it took.
const ReadBacks& SavesReadBack();

}  // namespace Checks
}  // namespace idle
