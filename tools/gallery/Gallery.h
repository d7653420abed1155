#pragma once

#include <functional>
#include <string>
#include <vector>

#include "headless/HeadlessGame.h"

namespace idle {

// A running game that a tour walks through by taps. What becomes of the sights is up to a subclass.
class Gallery : public HeadlessGame {
 public:
  virtual ~Gallery() = default;

  virtual void Tap(std::string_view path) { HeadlessGame::Tap(path); }
  // The tour has reached something worth a picture.
  virtual void Shoot(const std::string& name) = 0;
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

  // Starts the game that the walk begins in.
  void Prepare(Gallery& game) const;

  std::string name;
  Who who;
  std::function<void(Gallery&)> walk;
};

}  // namespace idle
