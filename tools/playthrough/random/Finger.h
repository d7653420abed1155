#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Widgets.h"
#include "playthrough/random/Dice.h"
#include "playthrough/random/Trail.h"

namespace idle {

// Chooses controls and works them. It reaches what a real finger does: an open list, or else what
// no cover lies over, as the stage draws them: the dialog on top, the floating menu, the dungeon
// screen or page. It prefers what it has worked
// least and what has just appeared, which draws it past the navigation and into the depths of each
// screen.
class Finger {
 public:
  Finger(Dice& dice, Trail& trail) : dice_(dice), trail_(trail) {}

  // What the finger goes for next, and whether it taps on in a burst without looking first.
  struct Aim {
    Control* control = nullptr;
    bool inBurst = false;
  };
  // Null when nothing is within reach.
  Aim Choose();
  void Work(Control& control);
  // As of the last look.
  bool IsInDungeon() const { return dungeon_ != nullptr; }

  // A control's path with "*" for the number of each row.
  static std::string KindOf(const Node& control);
  static bool TakesInput(const Control& control);

 private:
  // Where a node lies.
  struct Place {
    std::uint64_t kind = 0;       // A hash that tells kinds apart as KindOf does.
    const Node* cover = nullptr;  // The innermost dialog or dungeon screen that holds it.
    bool inTopLayer = false;

    bool Floats() const { return inTopLayer && !cover; }
  };
  struct Sighting {
    Control* control;
    Place place;
  };
  struct Habit {
    int timesWorked = 0;
    int lastLook = 0;
    int firstLook = 0;  // Of those in a row that saw the kind.
  };
  void Look();
  void Look(Node& node, Place place);
  bool Reaches(const Sighting& seen) const;
  const Sighting* Pick();
  double Appeal(const Place& place);

  void ChooseIn(Dropdown& list);
  void Type(InputField& field);
  void Drag(PointerArea& area);

  Dice& dice_;
  Trail& trail_;
  std::vector<Sighting> seen_;
  const Node* dungeon_ = nullptr;
  // The dropdown whose list is open, which lies over everything.
  const Dropdown* openList_ = nullptr;
  std::unordered_map<std::uint64_t, Habit> habits_;
  int looks_ = 0;
  Ref<Control> last_;
  int repeatsLeft_ = 0;
  bool repeating_ = false;
};

}  // namespace idle
