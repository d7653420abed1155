#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Node.h"

namespace idle {

// Works the running game's interface as a player would.
//
// A path names a widget and as many of its ancestors as tell it apart, outermost first:
// "Panel_Strengthen/Btn_Strengthen", "Dialog_Pet/rows/0/Btn_Forge". Ancestors in between may be
// left out. A path without gaps wins, and then a widget on show. A path that fits none or several,
// and input to a widget that is not on show, is disabled or lies under a dialog or an open list,
// throw.
//
// A tap, a choice or a slide waits, as a player looks first, until what it aims at has settled (see
// Node::IsSettled), while the game that turns the frames lets time pass (see SetWaiting).
class WidgetDriver {
 public:
  // Input. Tap takes a button or a toggle; Type also leaves the field.
  static void Tap(std::string_view path);
  static void SetToggle(std::string_view path, bool on);
  // A tap that follows the last input `seconds` later, too quick to look first: a burst of taps on
  // one spot, where `path` names whatever lies under the finger by then.
  static void TapAfter(double seconds, std::string_view path);
  // Lets pass the moment in which what the path names takes no tap yet, as a player looks first.
  static void WaitUntilSettled(std::string_view path);
  static void Type(std::string_view path, std::string text);
  // Opens the dropdown's list, unless it is open, and taps the option in it.
  static void Choose(std::string_view path, int option);
  static void Slide(std::string_view path, double value);

  // What is on show. TextOf leaves the colour tags out; RichTextOf keeps them.
  static bool Exists(std::string_view path);
  static bool IsShown(std::string_view path);
  static bool IsEnabled(std::string_view path);
  static bool IsOn(std::string_view path);
  static std::string TextOf(std::string_view path);
  static std::string RichTextOf(std::string_view path);
  // The number of active children.
  static int RowCount(std::string_view path);

  // The node itself: on show or not, and on show only.
  template <class T = Node>
  static T& At(std::string_view path) {
    return As<T>(&Locate(path), path);
  }
  template <class T = Node>
  static T& Shown(std::string_view path) {
    return As<T>(&LocateShown(path), path);
  }
  // The scene's first node of a type, on show or not.
  template <class T>
  static T& Screen() {
    return As<T>(Root().FindFirst<T>(), typeid(T).name());
  }
  static Node& Root();

  // How input lets time pass: turns frames until the condition holds or that many seconds have
  // gone, and says whether it came true. Without it, input does not wait.
  using Waiting = std::function<bool(const std::function<bool()>& condition, double seconds)>;
  static void SetWaiting(Waiting waiting) { waiting_ = std::move(waiting); }

 private:
  template <class T>
  static T& As(Node* node, std::string_view wanted) {
    if (auto* typed = dynamic_cast<T*>(node)) return *typed;
    throw std::logic_error(std::string(wanted) + " is missing or of another kind");
  }

  static Node& Locate(std::string_view path);
  static Node& LocateShown(std::string_view path);
  static void TapNow(std::string_view path);

  static inline Waiting waiting_;
};

// Whether the path's last name is the node's, and those before it are its ancestors'.
bool FitsPath(const Node& node, std::string_view path, bool allowGaps);

// A text as the player reads it.
std::string WithoutColorTags(std::string text);

}  // namespace idle
