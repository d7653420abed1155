#pragma once

#include <string>

#include "engine/Widgets.h"

namespace idle {

struct StoneConfig;

// A named cell that stands for a number: a part, a socket or a kind of gem.
class Item_Forge_Item : public Node {
 public:
  using Node::Node;

  void SetContent(int id, std::string caption);

  Toggle toggle{this, "toggle"};
  int Id = 0;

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

}  // namespace idle
