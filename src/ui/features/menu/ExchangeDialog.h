#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/enums/ItemEnums.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

// A reward on sale for festive tokens, as it stands for the player now.
struct FestiveOffer {
  int Left() const { return Max - Taken; }

  int Id = 0;
  std::string Title;
  std::string TargetName;
  ItemType TargetType{};
  int TargetId = 0;
  int TargetCount = 0;
  int Cost = 0;
  int Max = 0;
  int Taken = 0;
  bool Unlocked = false;  // The player has reached its tier, rebirth or day.
  bool OnSale = true;     // False until its festival begins.
};

// The row of one offer.
class Item_Festive : public Node {
 public:
  using Node::Node;

  // The row stands for an unlocked offer, unless the offer is finished and `hideFinished`.
  void SetData(const FestiveOffer& offer, std::int64_t tokens, bool hideFinished);

  Button Btn_Ok{this, "Btn_Ok"};
  Button Btn_Batch{this, "Btn_Batch"};

 private:
  Text TargetName{this, "TargetName"};
  Text Txt_Title{this, "Txt_Title"};
  Text Txt_Cost_Content{this, "Txt_Cost_Content"};
  Text Txt_Limit_Content{this, "Txt_Limit_Content"};
  // Stands in for the buttons, and says why they are gone.
  Text Txt_State{this, "Txt_State"};
};

// Exchanges festive tokens for the offers of one table, each a limited number of times.
class ExchangeDialog : public Dialog {
 public:
  void Open();

 protected:
  // `logText` heads the battle-log line of an exchange.
  ExchangeDialog(Node* parent, std::string name, std::string logText);

  // The dialog's name, and below it the festival's dates or else a description.
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Time{this, "Txt_Time"};
  Text Txt_Des{this, "Txt_Des"};

 private:
  // Runs at each opening, before the rows are filled.
  virtual void Prepare() = 0;
  // Every offer of the table, in its order.
  virtual std::vector<FestiveOffer> Offers() const = 0;
  virtual void CountExchanges(int offerId, int times) = 0;

  void Start() override;
  void OnFestiveUIFresh();
  void ChangeAuto(bool isOn);
  // Shown afresh, the list hides the finished offers if so chosen. Otherwise an offer finished
  // meanwhile keeps its row, so that the next one does not slide under the finger that is buying.
  void ShowOffers(bool afresh);

  // Exchanging, checked afresh at each tap.
  void OnClickOK(int offerIndex);
  void OnClickBatch(int offerIndex);
  // Makes as many of `mostTimes` exchanges as the tokens and the limit allow.
  void Exchange(int offerIndex, int mostTimes);

  Text Txt_Title{this, "Txt_Title"};
  Text Txt_Total{this, "Txt_Total"};
  Toggle Toggle_Auto{this, "Toggle_Auto"};
  Rows<Item_Festive> itemList{this, "itemList"};
  std::string logText_;
};

}  // namespace idle
