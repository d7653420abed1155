#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A test of a rule brings its own few rows, so that tuning the game's data cannot break it:
//
//   UseRows<LevelConfigCategory>({{.Id = 1, .StartLevel = 1, .EndLevel = 99, .Exp = 10}});
//
// The shipped tables are back when the test ends. Rows handed out earlier stay valid until then.
namespace idle {

// Runs `undo` after the current test and its fixture are gone, the latest first.
void UndoAfterTest(std::function<void()> undo);

// Replaces all the rows of a table.
template <class Category>
void UseRows(std::vector<typename Category::Row> rows) {
  auto before = std::make_shared<Category>(Category::Install(Category::FromRows(std::move(rows))));
  UndoAfterTest([before] { Category::Install(std::move(*before)); });
}

// Puts rows ahead of those that a table has, where searches meet them first. A row with the same
// id gives way.
template <class Category>
void AddRows(std::vector<typename Category::Row> rows) {
  const auto added = Category::FromRows(rows);
  for (const auto& row : Category::Instance().GetAll()) {
    if (!added.Contain(row.Id)) rows.push_back(row);
  }
  UseRows<Category>(std::move(rows));
}

}  // namespace idle
