#pragma once

#include <vector>

#include "engine/Widgets.h"
#include "ui/shell/common/StrenthAttrItem.h"

namespace idle {

// The bonus of something that has levels: a line per attribute, as it is now and what the next
// level adds.
class AttrRows : public Rows<StrenthAttrItem> {
 public:
  using Rows::Rows;

  // `value` and `rise` take an index into `attrIds` and give a number.
  void Show(const std::vector<int>& attrIds, const auto& value, const auto& rise) {
    Resize(attrIds.size());
    for (int i = 0; i < std::ssize(attrIds); ++i) {
      (*this)[i].SetContent(attrIds[i], static_cast<double>(value(i)),
                            static_cast<double>(rise(i)));
    }
  }

  // `valueAt` takes such an index and a level. The rise is the step to the next level, which at
  // activation and between bands is not the table's rise per level.
  void ShowLevel(const std::vector<int>& attrIds, auto level, const auto& valueAt) {
    Show(
        attrIds, [&](int i) { return valueAt(i, level); },
        [&](int i) { return valueAt(i, level + 1) - valueAt(i, level); });
  }
};

}  // namespace idle
