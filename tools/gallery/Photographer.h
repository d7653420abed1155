#pragma once

#include <set>
#include <string>

#include "gallery/Gallery.h"

namespace idle {

// Takes a tour's pictures, and looks for faults in each.
class Photographer final : public Gallery {
 public:
  // What all tours together have found.
  struct Report {
    std::set<std::string> viewsKnown;
    std::set<std::string> viewsPictured;
    int pictures = 0;
    int faults = 0;
  };

  // Pictures are named `<prefix><name>.png`.
  Photographer(std::string prefix, Report& report) : prefix_(std::move(prefix)), report_(report) {}

  // Pictures what is on show, and reports QML warnings, logged errors and undrawn controls.
  void Shoot(const std::string& name) override;

 private:
  void NoteViews();

  std::string prefix_;
  Report& report_;
};

}  // namespace idle
