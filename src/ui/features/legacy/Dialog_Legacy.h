#pragma once

#include <cstdint>

#include "ui/shell/common/Dialog.h"
#include "ui/shell/common/StrenthAttrItem.h"

namespace idle {

struct LegacyConfig;
struct OpenLegacyDialogEvent;

// A legacy with its layer and its level, each left blank at 0.
class Item_Legacy : public Node {
 public:
  using Node::Node;

  void Change(const LegacyConfig& config);
  void SetContent(std::int64_t layer, std::int64_t level);

  Toggle toggle{this, "toggle"};
  const LegacyConfig* Config = nullptr;

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Layer{this, "Txt_Layer"};
  Text Txt_Level{this, "Txt_Level"};
};

// The legacies by role. A level is bought with stones, and a layer, up to the one that the role's
// map has opened, with blessing points.
class Dialog_Legacy : public Dialog {
 public:
  Dialog_Legacy(Node* parent, std::string name);

  void OnBattleStart() override;

  static std::int64_t GetNeedNumber(std::int64_t level);
  static std::int64_t GetNeedLayerNumber(const LegacyConfig& config);

 private:
  void OpenDialog(const OpenLegacyDialogEvent& event);
  void OnEnable() override;
  void ShowSuit(int role);
  void ShowItem(Item_Legacy& row);
  void ShowLayer(const LegacyConfig& legacy, std::int64_t layer);
  void ShowLevel(const LegacyConfig& legacy, std::int64_t level);
  Item_Legacy& Selected() const;
  void HideButtons();

  void OnClick_Ok();
  void OnClick_Layer_Up();
  void FinishUpgrade(Item_Legacy& row);

  Tabs toggles{this, "toggles"};
  Rows<Item_Legacy> items{this, "items"};
  ToggleGroup itemGroup_;
  Text Txt_Title{this, "Txt_Title"};
  Rows<Text> TxtPowerList{this, "TxtPowerList"};
  Rows<StrenthAttrItem> LayerAttrList{this, "LayerAttrList"};
  Rows<StrenthAttrItem> LevelAttrList{this, "LevelAttrList"};
  Text Txt_Fee{this, "Txt_Fee"};
  Text Txt_Fee2{this, "Txt_Fee2"};
  Button Btn_Ok{this, "Btn_Ok"};
  Button Btn_Layer_Up{this, "Btn_Layer_Up"};
  int CurrentSuit = 1;  // the role on show
};

}  // namespace idle
