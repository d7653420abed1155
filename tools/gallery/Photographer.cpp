/*
 * Draws and saves each sight of a tour, then gathers the faults and keeps count in the report
 * shared by all tours.
 */
#include "gallery/Photographer.h"

#include <fmt/format.h>

#include "drawn/OffscreenStage.h"

namespace idle {
namespace {

// Lossless at any setting; a high one only packs less tightly, and is much quicker.
constexpr int kPngQuality = 80;

}  // namespace

void Photographer::Shoot(const std::string& name) {
  OffscreenStage& stage = OffscreenStage::Get();
  const std::string file = prefix_ + name + ".png";
  const bool saved = stage.Draw().save(QString::fromStdString(file), nullptr, kPngQuality);

  // Must follow Draw, which is what brings out the warnings of the views.
  auto faults = stage.TakeFaults();
  if (!saved) faults.emplace_back("cannot be written");
  for (const auto& error : std::exchange(Logged().Errors, {})) faults.push_back(error);
  for (const auto& text : stage.ClippedTexts()) faults.push_back("clipped text: " + text);
  fmt::print("{}\n", file);
  // The set prints equal faults once, while the report counts each of them.
  for (const auto& fault : std::set(faults.begin(), faults.end()))
    fmt::print("  FAULT {}\n", fault);

  ++report_.pictures;
  report_.faults += static_cast<int>(faults.size());
  NoteViews();
}

void Photographer::NoteViews() {
  // Hidden nodes make a view known but not pictured, which is how a view that no tour shows is
  // found.
  for (const Node* node : Root().FindAll<Node>()) {
    if (node->View.empty()) continue;
    report_.viewsKnown.insert(node->View);
    if (node->IsShown()) report_.viewsPictured.insert(node->View);
  }
}

}  // namespace idle
