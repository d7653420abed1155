#pragma once

#include <cstdint>

#include "ui/shell/common/AttrRows.h"
#include "ui/shell/common/Choices.h"
#include "ui/shell/common/LevelCell.h"

namespace idle {

// What the two tabs of the soul ring dialog share: a cell for each soul ring, numbered from 1, and
// the details of the one that the player has picked.
class SoulPanel : public Component {
 public:
  SoulPanel(Node* parent, std::string name);

 protected:
  // Leaves no record of a ring that is not active: any record puts a ring under the hero's feet.
  static std::int64_t RingLevel(int sid);

  // Draws the cells, and the details once there is a pick.
  void Show();
  void ShowTitle(std::string name, std::int64_t level, std::int64_t cap);

  Choices<LevelCell> RingList{this, "RingList"};
  AttrRows AttrList{this, "AttrList"};
  Button Btn_Active{this, "Btn_Active"};
  int Sid = 0;

 private:
  virtual void InitRing(int sid) = 0;
  virtual void ShowSoulRing() = 0;
  virtual void OnStrong() = 0;

  void OnEnable() override { Show(); }

  Text Txt_Title{this, "Txt_Title"};
  Text Txt_Progress{this, "Txt_Progress"};
};

}  // namespace idle
