#pragma once

#include <string>
#include <vector>

#include "core/text/StringHelper.h"
#include "engine/Widgets.h"

// The pieces that the detail dialogs are made of.
namespace idle {

struct EquipRedItem;

// The base of the rows with a name, a description and a note; one view draws them all.
class DetailRow : public Node {
 public:
  using Node::Node;

 protected:
  void Show(std::string name, std::string description, std::string note = {});

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Des{this, "Txt_Des"};
  Text Txt_Count{this, "Txt_Count"};
};

class Item_Rune : public DetailRow {
 public:
  using DetailRow::DetailRow;

  void SetContent(int runeId);
};

class Item_Suit : public DetailRow {
 public:
  using DetailRow::DetailRow;

  void SetContent(int suitId);
  // With how many of the pieces that the suit needs are worn.
  void SetContent(int suitId, int count, int max);
};

// The levels that an exclusive item adds to one rune.
class Item_Rune_Level : public DetailRow {
 public:
  using DetailRow::DetailRow;

  void SetContent(int runeId, int count);
};

// One step of a red, golden, dark-gold or chaos set; grey while too few pieces are worn.
class Item_Equip_Red : public DetailRow {
 public:
  using DetailRow::DetailRow;

  void SetContent(const EquipRedItem& redItem, int quality);
  // "红装", "金装", "暗金" or "混沌".
  static std::string KindName(int quality);
};

// A titled list, hidden while it has no rows.
template <class Row>
class DetailBlock : public Node {
 public:
  DetailBlock(Node* parent, std::string name, std::string title = {})
      : Node(parent, std::move(name)), Title(this, "Title", std::move(title)) {}

  void Resize(std::size_t count) {
    rows.Resize(count);
    SetActive(count > 0);
  }
  void SetLines(const std::vector<std::string>& lines) {
    Resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) rows[i].SetText(lines[i]);
  }

  Text Title;
  // Stands beside the title.
  Text NeedLevel{this, "NeedLevel"};
  Rows<Row> rows{this, "rows"};
};

using TextBlock = DetailBlock<Text>;

// One line for each entry of a map from attribute id to value.
std::vector<std::string> AttributeTexts(const auto& attributes) {
  std::vector<std::string> lines;
  for (const auto& [id, value] : attributes) {
    lines.push_back(StringHelper::FormatAttrText(id, static_cast<double>(value)));
  }
  return lines;
}

}  // namespace idle
