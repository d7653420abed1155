#pragma once

#include <cstdint>

#include "ui/shell/common/Dialog.h"
#include "ui/shell/common/ItemBoxes.h"

namespace idle {

struct ShowDropEvent;
struct ShowSelectEvent;

// The choices of a choose-one gift pack.
class Dialog_Detail_Select : public Dialog {
 public:
  Dialog_Detail_Select(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnShow(const ShowSelectEvent& event);
  // Null, and a toast says so, when nothing is chosen.
  BoxItemPtr RequireChoice() const;
  void Take(std::int64_t packs);
  void OnClick_Query();

  Text Txt_Title{this, "Txt_Title"};
  ToggleGroup toggleGroup;
  Rows<Gift_Item> ItemList{this, "ItemList"};
  Button Btn_OK{this, "Btn_OK"};
  Button Btn_OK_All{this, "Btn_OK_All"};
  Button Btn_Query{this, "Btn_Query"};
  BoxItemPtr boxItem;
};

// A message and the items that were just granted.
class Dialog_Drop : public Dialog {
 public:
  Dialog_Drop(Node* parent, std::string name);

  void OnBattleStart() override;

 private:
  void OnShow(const ShowDropEvent& event);

  Text Txt_Msg{this, "Txt_Msg"};
  Rows<Box_Drop> ItemList{this, "ItemList"};
  Button Btn_OK{this, "Btn_OK"};
};

}  // namespace idle
