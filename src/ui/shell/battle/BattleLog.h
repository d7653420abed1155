#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/enums/BattleEnums.h"
#include "engine/Widgets.h"

namespace idle {

// The newest lines of a battle's log, oldest first.
class BattleLog : public Node {
 public:
  static constexpr std::size_t kMaxLines = 51;

  using Node::Node;

  // From now on shows the BattleMsgEvents of that mode, on show or not.
  void Follow(RuleType type);
  void AddLine(std::string message);
  void Clear() { lines.Clear(); }

 private:
  Rows<Text> lines{this, "lines"};
  std::int64_t msgId = 0;
};

}  // namespace idle
