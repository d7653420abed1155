#pragma once

#include "engine/Widgets.h"

namespace idle {

class Pet;

// The picture of a pet's role, in the colour of its quality.
class PetPortrait : public Image {
 public:
  using Image::Image;

  void Show(const Pet& pet);
};

}  // namespace idle
