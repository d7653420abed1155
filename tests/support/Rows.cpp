/*
 * Keeps undo actions in a test listener that GoogleTest calls once a test has ended.
 */
#include "support/Rows.h"

#include <gtest/gtest.h>

namespace idle {
namespace {

class Undoer : public testing::EmptyTestEventListener {
 public:
  void Add(std::function<void()> undo) { pending_.push_back(std::move(undo)); }

  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    // Latest first matters when a table was replaced twice: the first replacement's undo runs last
    // and restores the shipped rows.
    for (; !pending_.empty(); pending_.pop_back()) pending_.back()();
  }

 private:
  std::vector<std::function<void()>> pending_;
};

Undoer& RegisterUndoer() {
  auto undoer = std::make_unique<Undoer>();
  Undoer& registered = *undoer;
  // The listener list takes ownership, hence the release.
  testing::UnitTest::GetInstance()->listeners().Append(undoer.release());
  return registered;
}

}  // namespace

void UndoAfterTest(std::function<void()> undo) {
  static Undoer& undoer = RegisterUndoer();
  undoer.Add(std::move(undo));
}

}  // namespace idle
