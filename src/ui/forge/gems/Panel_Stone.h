#pragma once

#include <vector>

#include "engine/Widgets.h"
#include "ui/forge/common/ForgePanel.h"
#include "ui/forge/gems/StoneCells.h"
#include "ui/shell/common/Choices.h"
#include "ui/shell/common/StrenthAttrItem.h"

namespace idle {

struct StoneRecord;

// Sets gems into the sockets of an equipment part and raises their levels. The gems stay with the
// part whatever is worn in it.
class Panel_Stone : public ForgePanel {
 public:
  Panel_Stone(Node* parent, std::string name);

 private:
  void Load() override;
  void SelectForgeItem(int part);
  void SelectMain(int socket);
  void SelectStone(int stoneId);

  StoneRecord& Record() const;
  // The kinds that the chosen socket can hold: its own gem, or those still free for the part.
  std::vector<int> KindsOnOffer() const;

  void Show();
  void ShowSockets();
  void ShowKinds();
  void ShowGem();
  void ShowCost() override;
  void ShowGemCost();
  void ShowSocketCost();

  // Buys as many of `mostLevels` as the gems held pay for.
  void RaiseGem(int mostLevels);
  void OpenSocket();
  void Restore();

  Choices<Item_Forge_Item> items{this, "items"};
  Choices<Stone_Item_Main> mainList{this, "mainList"};
  Choices<Stone_Item> stoneList{this, "stoneList"};
  Text Txt_Title{this, "Txt_Title"};
  StrenthAttrItem AttrItem{this, "AttrItem"};
  Text Txt_Fee{this, "Txt_Fee"};
  Text Txt_Fee_Set{this, "Txt_Fee_Set"};
  Button Btn_Active{this, "Btn_Active"};
  Button Btn_Restore{this, "Btn_Restore"};
  Button Btn_OK{this, "Btn_OK"};
  Button Btn_OK_Batch{this, "Btn_OK_Batch"};
  int SelectPosition = 1;
  int MainIndex = 1;
  int StoneId = 0;  // 0 when no kind is free for the socket.
};

}  // namespace idle
