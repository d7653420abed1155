#include "gallery/Gallery.h"

namespace idle {
namespace {

const Tour slots("forge-slots", Tour::Middle, [](Gallery& game) {
  game.Tap("btn_Forge");
  game.Shoot("strengthen");
});

}  // namespace
}  // namespace idle
