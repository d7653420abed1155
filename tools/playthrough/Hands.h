#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Widgets.h"

namespace idle {

class HeadlessGame;

enum class Page { Battle, Bag, Skills, Forge, Modes };

// The scripted player's only way to act. It reaches what a finger reaches: the widgets on show in
// the topmost dialog, or else on the dungeon screen, or else on the page and the bars.
//
// A path names a widget and some of its ancestors, outermost first: "items/3/toggle". A path
// without gaps wins, and among equals the first. Input to a widget out of reach throws.
class Hands {
 public:
  explicit Hands(HeadlessGame& game) : game_(game) {}

  // Getting about. GoTo and OpenFeature first close every dialog.
  void GoTo(Page page);
  // Taps a feature button of the bag page, such as "btn_Wing". False while it is not on show.
  bool OpenFeature(std::string_view button);
  void CloseDialog();
  void CloseDialogs();
  // Answers the yes-or-no question with yes. False when none is being asked.
  bool Confirm();
  bool IsInDungeon();

  // Input. TryTap leaves alone what is out of reach or disabled, and says whether it tapped.
  void Tap(std::string_view path);
  void Tap(Control& control);
  bool TryTap(std::string_view path);
  void SetToggle(std::string_view path, bool on);
  void Choose(std::string_view path, int option);
  void Type(std::string_view path, std::string text);

  // Looking. Find gives null for what is out of reach or of another kind.
  template <class T = Node>
  T* Find(std::string_view path) {
    return dynamic_cast<T*>(Locate(path));
  }
  template <class T = Node>
  T& At(std::string_view path) {
    T* node = Find<T>(path);
    if (!node) OutOfReach(path);
    return *node;
  }
  bool CanTap(std::string_view path);
  // Without its colour tags.
  std::string TextOf(std::string_view path);
  // The number of children, hidden ones too; 0 for a list out of reach.
  int RowCount(std::string_view path);
  // The toast that the last input raised, or nothing.
  std::string Toast() const;

  // Time. It stands still during input, but for the moment a tap waits for what it aims at to
  // settle; Rest then lets pass the rest of what the taps would have taken.
  void Wait(double seconds);
  bool WaitUntil(const std::function<bool()>& condition, double maxSeconds);
  void Rest();

 protected:
  HeadlessGame& game_;

 private:
  Node& Surface();
  Node* Locate(std::string_view path);
  void BeginInput(Control& control);
  void WaitUntilSettled(Control& control);
  [[noreturn]] void OutOfReach(std::string_view what);

  std::vector<Ref<Node>> openDialogs_;
  int inputs_ = 0;
  double waited_ = 0;
};

}  // namespace idle
