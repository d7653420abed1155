#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "headless/HeadlessGame.h"

namespace idle {

// A running game that a tour walks through by taps, taking pictures.
class Gallery : public HeadlessGame {
 public:
  // What all tours together have found.
  struct Report {
    std::set<std::string> viewsKnown;
    std::set<std::string> viewsPictured;
    int pictures = 0;
    int faults = 0;
  };

  // Pictures are named `<prefix><name>.png`.
  Gallery(std::string prefix, Report& report) : prefix_(std::move(prefix)), report_(report) {}

  // Pictures what is on show, and reports QML warnings, logged errors and undrawn controls.
  void Shoot(const std::string& name);

 private:
  void NoteViews();

  std::string prefix_;
  Report& report_;
};

// A walk through some screens. Defining one at namespace scope adds it to the gallery:
//
//   const Tour forge("forge", Tour::Late, [](Gallery& game) {
//     game.Tap("btn_Forge");
//     game.Shoot("strengthen");
//   });
struct Tour {
  // Whose game it starts in, already standing in the tower. With Nobody the tour starts the game.
  enum Who { Nobody, New, Middle, Late };

  Tour(std::string name, Who who, std::function<void(Gallery&)> walk);
  static std::vector<const Tour*>& All();

  std::string name;
  Who who;
  std::function<void(Gallery&)> walk;
};

}  // namespace idle
