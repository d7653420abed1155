#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "profile/bag/Cost.h"

namespace idle {

// So many of one material.
struct MaterialNeed {
  int id = 0;
  std::int64_t count = 0;
};
using MaterialBill = std::vector<MaterialNeed>;

// From a table's two parallel columns.
MaterialBill BillOf(const std::vector<int>& ids, const std::vector<int>& counts);
Cost CostOf(const MaterialBill& bill);
const std::string& MaterialName(int id);

// "(3/10)", in green when there is enough and in red when not.
std::string BracketedCounts(const std::string& left, const std::string& right, bool enough);

// One line of a cost: what it takes, and how many are held against how many are needed.
class Item_Metail_Need : public Node {
 public:
  using Node::Node;

  // "3/10".
  void SetContent(int metailId, std::int64_t upCount);
  // "(3/10)".
  void SetCounts(std::string name, std::int64_t held, std::int64_t needed);
  void SetContent(std::string name, std::string content);

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Count{this, "Txt_Count"};
};

}  // namespace idle
