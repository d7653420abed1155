#pragma once

#include <cstdint>

#include "ui/features/dungeons/choosers/Chooser.h"

namespace idle {

struct LegacyMapConfig;

// A legacy map: the layer that the player's powers open, and what the next one asks.
class Item_Copy_Legacy : public Node {
 public:
  using Node::Node;

  void Init(const LegacyMapConfig& config);

  Button button{this, "button"};
  const LegacyMapConfig* Config = nullptr;
  std::int64_t Layer = 0;

 private:
  void ShowPowers();

  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Info{this, "Txt_Info"};
  Rows<Text> TextPowerList{this, "TextPowerList"};
};

// The chooser of the legacy maps. It also grants the tickets that have fallen due.
class Dialog_Copy_Legacy : public Chooser {
 public:
  Dialog_Copy_Legacy(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnEnable() override;
  void Update() override { RefeshTime(); }
  void ShowMaps();
  void RefeshTime();
  void Enter(const Item_Copy_Legacy& row);

  Text Txt_Count{this, "Txt_Count"};
  Text Txt_Time{this, "Txt_Time"};
  Rows<Item_Copy_Legacy> ItemList{this, "ItemList"};
  Button Btn_Info{this, "Btn_Info"};
};

}  // namespace idle
