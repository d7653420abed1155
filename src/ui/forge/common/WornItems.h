#pragma once

#include <memory>
#include <string>

#include "engine/Widgets.h"
#include "items/ItemFwd.h"
#include "ui/shell/common/ItemBoxes.h"

namespace idle {

// The cell of one worn item, which a panel works on while its toggle is on.
class Item_Forge_Main : public ItemBox {
 public:
  Item_Forge_Main(Node* parent, std::string name);

  // Without an item the cell names its slot and cannot be chosen.
  void Init(ItemPtr item, int slot, ToggleGroup& group);
  // Redraws the layer and the level.
  void Refresh();

  Toggle toggle{this, "toggle"};
  ItemPtr GameItem;
  Signal<const ItemPtr&> selectEvent;

 private:
  virtual std::string LayerMark() const { return LayerTag(*GameItem); }
};

// A cell whose piece always shows its layer.
class LayeredPiece : public Item_Forge_Main {
 public:
  using Item_Forge_Main::Item_Forge_Main;

 private:
  std::string LayerMark() const override;
};

// The grade and refresh panels hear of their cells' choice on the global bus.
class ItemGrade : public LayeredPiece {
 public:
  ItemGrade(Node* parent, std::string name);
};

class ItemRefresh : public LayeredPiece {
 public:
  ItemRefresh(Node* parent, std::string name);
};

// One cell for each of a run of slots, with at most one of them chosen.
template <class Cell = Item_Forge_Main>
class WornItems : public Rows<Cell> {
 public:
  using Rows<Cell>::Rows;

  // Shows those of the plan's items that are `offered`, with none chosen.
  void Fill(const auto& plan, int firstSlot, int slotCount, auto offered) {
    this->Resize(static_cast<std::size_t>(slotCount));
    int count = 0;
    for (int slot = firstSlot; Cell * cell : this->All()) {
      const auto worn = plan.find(slot);
      const bool shown = worn != plan.end() && worn->second && offered(*worn->second);
      cell->Init(shown ? worn->second : nullptr, slot++, group_);
      count += shown ? 1 : 0;
    }
    offeredCount_ = count;
  }

  // Moves the highlight without telling anyone; null takes it away.
  void Mark(const ItemPtr& item) {
    for (Cell* cell : this->All()) cell->toggle.SetOnWithoutNotify(item && cell->GameItem == item);
  }
  void Refresh() {
    for (Cell* cell : this->All()) cell->Refresh();
  }
  bool OffersAny() const { return offeredCount_ > 0; }

 private:
  ToggleGroup group_;
  int offeredCount_ = 0;
};

}  // namespace idle
