#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Widgets.h"
#include "playthrough/random/Dice.h"
#include "playthrough/random/Trail.h"

namespace idle {

// Chooses controls and works them. It reaches what a real finger does: the dialog on top, or else
// the floating menu and the dungeon screen or page. It prefers what it has worked least, which
// draws it past the navigation and into the depths of each screen.
class Finger {
 public:
  Finger(Dice& dice, Trail& trail) : dice_(dice), trail_(trail) {}

  // Works one control and returns its kind. Empty when nothing is within reach.
  std::string WorkSomething();
  // As of the last look.
  bool IsInDungeon() const { return dungeon_ != nullptr; }

  // A control's path with "*" for the number of each row.
  static std::string KindOf(const Node& control);
  static bool TakesInput(const Control& control);

 private:
  struct Sighting {
    Control* control;
    const Node* cover;  // The innermost dialog or dungeon screen that holds it, if any.
    bool inTopLayer;
  };

  void Look();
  void Look(Node& node, const Node* cover, bool inTopLayer);
  void NoteDialog(Node& dialog, bool inTopLayer);
  std::vector<Node*> ChildrenToSee(const Node& node);
  bool Reaches(const Sighting& seen) const;
  Control* Choose();

  void Work(Control& control);
  void Type(InputField& field);
  void Drag(PointerArea& area);

  struct OpenDialog {
    Ref<Node> node;
    bool inTopLayer;
  };

  Dice& dice_;
  Trail& trail_;
  std::vector<Sighting> seen_;
  std::vector<OpenDialog> dialogs_;  // The last lies on top.
  const Node* dungeon_ = nullptr;
  std::unordered_map<std::string, int> timesWorked_;
  Ref<Control> last_;
  int repeatsLeft_ = 0;
};

}  // namespace idle
