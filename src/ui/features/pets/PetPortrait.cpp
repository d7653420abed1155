/*
 * Builds the sprite path from Role, so that Role 3 loads UI/Pet/Pet3.
 */
#include "ui/features/pets/PetPortrait.h"

#include "core/text/QualityConfigHelper.h"
#include "items/Pet.h"

namespace idle {

void PetPortrait::Show(const Pet& pet) {
  SetSprite("UI/Pet/Pet" + std::to_string(pet.Role));
  SetColor(QualityConfigHelper::GetColor(pet));
}

}  // namespace idle
