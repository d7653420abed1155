#pragma once

#include <string>

#include "engine/Widgets.h"

namespace idle {

struct StoneConfig;

// A named cell that reports its number when it is switched on.
class Item_Forge_Item : public Node {
 public:
  Item_Forge_Item(Node* parent, std::string name);

  void SetContent(int id, std::string caption);

  Toggle toggle{this, "toggle"};
  int Id = 0;
  Signal<int> OnSelect;

 private:
  Text Txt_Name{this, "Txt_Name"};
};

// A socket: closed, empty, or holding a gem of some level.
class Stone_Item_Main : public Item_Forge_Item {
 public:
  using Item_Forge_Item::Item_Forge_Item;

  // A `stoneId` of 0 is an empty socket.
  void SetContent(int index, int stoneId, int stoneLevel);
  void SetClosed(int index);

 private:
  Image image_Background{this, "image_Background"};
  Text Txt_Level{this, "Txt_Level"};
};

// A kind of gem and how many of it the player holds.
class Stone_Item : public Item_Forge_Item {
 public:
  using Item_Forge_Item::Item_Forge_Item;

  void SetContent(const StoneConfig& config);

 private:
  Image image_Background{this, "image_Background"};
  Text Txt_Count{this, "Txt_Count"};
};

// Cells of which at most one is on, and whose choices come out of one signal.
template <class Cell>
class CellGroup : public Rows<Cell> {
 public:
  CellGroup(Node* parent, std::string name) : Rows<Cell>(parent, std::move(name)) {
    this->OnRowAdded.Add([this](Cell& cell, int /*index*/) {
      cell.toggle.SetGroup(group_);
      cell.OnSelect.Add([this](int id) { OnSelect(id); });
    });
  }

  // Highlights the cell of that number, or none, without a signal.
  void Mark(int id) {
    for (Cell* cell : this->All()) cell->toggle.SetOnWithoutNotify(cell->Id == id);
  }

  Signal<int> OnSelect;

 private:
  ToggleGroup group_;
};

}  // namespace idle
