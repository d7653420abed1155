#pragma once

#include <cstdint>

#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

struct PillTrack;

// One of the ten steps of a tier, lit once it is taken.
class Item_Pill : public Node {
 public:
  using Node::Node;

  void Active(bool isOn) { Done.Set(isOn ? 1 : 0); }

 private:
  Value Done{this, "Done"};
};

// Climbs a pill track, a step or a hundred at a time.
class Panel_Pill : public Component {
 public:
  Panel_Pill(Node* parent, std::string name);

  void Show(const PillTrack& track);

 private:
  std::int64_t& Level() const;

  void ShowPlace();
  void ShowFee();
  void ShowAttributes();

  // Takes as many of `mostSteps` as the pills pay for, each at its own fee.
  void Climb(int mostSteps);

  Text Txt_Point_Name{this, "Txt_Point_Name"};
  Text Txt_Level_Name{this, "Txt_Level_Name"};
  Slider Progress{this, "Progress"};
  Rows<Item_Pill> ItemList{this, "ItemList"};
  AttrRows AtrrList{this, "AtrrList"};
  Text Txt_Fee{this, "Txt_Fee"};
  Button Btn_Active{this, "Btn_Active"};
  Button Btn_Active_Batch{this, "Btn_Active_Batch"};
  const PillTrack* track_ = nullptr;
};

// The three pill tracks, one to a tab.
class Dialog_Pill : public Dialog {
 public:
  Dialog_Pill(Node* parent, std::string name);

 private:
  void OnEnable() override { ShowPanel(tracks.Selected()); }
  void ShowPanel(int index);

  Tabs tracks{this, "tracks"};
  Value Track{this, "Track"};
  Panel_Pill panel{this, "Panel_Pill"};
};

}  // namespace idle
