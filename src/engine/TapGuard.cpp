/*
 * Judges taps by the covers now on show and by when nodes arrived or were uncovered. NoteCover
 * turns a closing cover into an uncovering that has no time yet, and the next Refresh stamps it.
 * Admits weighs both records against the burst whose start and last tap NoteTap keeps.
 */
#include "engine/TapGuard.h"

#include <algorithm>
#include <utility>

#include "engine/Node.h"

namespace idle {
namespace {

bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* part = &node; part; part = part->Parent()) {
    if (part == &ancestor) return true;
  }
  return false;
}

}  // namespace

void TapGuard::Refresh(double now) {
  for (const Ref<Node>& node : std::exchange(awaiting_, {})) {
    if (Node* still = node.Get()) still->NoteRefresh(now);
  }
  // Infinity marks an uncovering not yet refreshed, so the minimum stamps those with now and
  // leaves earlier times alone.
  for (Uncovering& uncovering : uncoverings_) uncovering.at = std::min(uncovering.at, now);
  std::erase_if(uncoverings_, [&](const Uncovering& old) { return IsSpent(old, now); });
  std::erase_if(covers_, [](const ShownCover& cover) { return !cover.node; });
}

void TapGuard::Await(Node& node) { awaiting_.emplace_back(&node); }

void TapGuard::NoteCover(Node& cover) {
  // Only an unstamped uncovering can be taken back; once a refresh has stamped it, the view has
  // shown the gap.
  const auto pending = [&](const Uncovering& uncovering) {
    return uncovering.cover == &cover && uncovering.at == kAtNextRefresh;
  };
  if (cover.IsShown()) {
    // Closed and opened again before the view was refreshed, it uncovered nothing.
    std::erase_if(uncoverings_, pending);
    covers_.push_back({&cover, StackPlace::Of(cover)});
    return;
  }
  const auto shown =
      std::ranges::find_if(covers_, [&](const ShownCover& open) { return open.node == &cover; });
  if (shown == covers_.end()) return;
  // A cover that no refresh saw on show hid nothing from the player, so its closing uncovers
  // nothing.
  if (cover.shownAtRefresh_) uncoverings_.push_back({&cover, shown->place});
  covers_.erase(shown);
}

bool TapGuard::Admits(const Node& node, double now) const {
  if (CoverOver(node)) return false;
  const double arrived = ArrivalOf(node, StackPlace::Of(node), now);
  const double settle = Node::SettleSeconds();
  const bool inBurst = now - lastTap_ < settle;
  // Were the settle time 0.3, taps at 10.0, 10.2 and 10.4 would be one burst from 10.0. At 10.5 a
  // node that arrived at 10.1 has stood long enough, yet is refused because it came after the
  // burst began.
  return now - arrived >= settle && (!inBurst || arrived < burstStart_);
}

void TapGuard::NoteTap(double now) {
  // Compared before lastTap_ is overwritten. The first tap starts a burst, being infinitely far
  // from kLongAgo.
  if (now - lastTap_ >= Node::SettleSeconds()) burstStart_ = now;
  lastTap_ = now;
}

// Each cover's place as it stands now, as the stage draws it.
const Node* TapGuard::CoverOver(const Node& node) const {
  const StackPlace place = StackPlace::Of(node);
  for (const ShownCover& cover : covers_) {
    if (cover.node && StackPlace::Of(*cover.node) > place && !IsWithin(node, *cover.node) &&
        !cover.node->LeavesUncovered(node)) {
      return cover.node.Get();
    }
  }
  return nullptr;
}

const Node* TapGuard::CoverOnTop() const {
  const Node* top = nullptr;
  StackPlace highest;
  for (const ShownCover& cover : covers_) {
    if (!cover.node) continue;
    StackPlace place = StackPlace::Of(*cover.node);
    if (!top || place > highest) {
      top = cover.node.Get();
      highest = std::move(place);
    }
  }
  return top;
}

double TapGuard::ArrivalOf(const Node& node, const StackPlace& place, double now) const {
  double arrived = kLongAgo;
  for (const Node* part = &node; part; part = part->Parent()) {
    arrived = std::max(arrived, part->ArrivedAt(now));
  }
  for (const Uncovering& uncovering : uncoverings_) {
    const Node* cover = uncovering.cover.Get();
    if (uncovering.place > place && !(cover && cover->LeavesUncovered(node))) {
      // An uncovering still waiting for its refresh counts as now, so the settle time has not
      // begun to run.
      arrived = std::max(arrived, std::min(uncovering.at, now));
    }
  }
  return arrived;
}

bool TapGuard::IsSpent(const Uncovering& uncovering, double now) const {
  const double settle = Node::SettleSeconds();
  const bool burstGoesOn = now - lastTap_ < settle;
  // Mirrors the test in Admits: a record goes once it could no longer refuse a tap.
  return now - uncovering.at >= settle && (!burstGoesOn || burstStart_ > uncovering.at);
}

}  // namespace idle
