#pragma once

#include <cstdint>
#include <string>

#include "core/enums/BattleEnums.h"
#include "game/GameProcessor.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

// The base of the dialogs in which the player picks what to fight. It carries the mode's banner.
class Chooser : public Dialog {
 public:
  // `view` names its QML file in features/dungeons/choosers.
  Chooser(Node* parent, std::string name, RuleType mode, const std::string& view);

 protected:
  // From now on the toggle sets one of the controller's options.
  static void BindOption(Toggle& toggle, bool& option);
  template <class Event>
  void OpenOn() {
    GlobalBus().AddListener<Event>(this, [this](const Event&) { SetActive(true); });
  }

  // "01:05:09", with the whole days before it from a day on: "1天00:05:32".
  static std::string ClockText(std::int64_t seconds);

 private:
  Image Emblem{this, "Emblem"};
  Text Txt_Title{this, "Txt_Title"};
  Text Txt_Summary{this, "Txt_Summary"};
};

// One thing to fight in a chooser's list: a map, a layer or a difficulty.
class ChoiceRow : public Node {
 public:
  using Node::Node;

  // Shows the start button, gilded for the choice that takes the player further.
  void Offer(std::string name, std::string info, bool isNext = false);
  // Puts a mark in place of the button.
  void Close(std::string mark);

  Image Picture{this, "Picture"};
  Button Btn_Start{this, "Btn_Start"};
  // The table row, layer or level that it stands for.
  int Id = 0;

 private:
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Info{this, "Txt_Info"};
  Text Txt_Over{this, "Txt_Over"};
  Value IsNext{this, "IsNext"};
};

// A chooser's list. OnStart is given the Id of the row whose button was tapped.
class ChoiceList : public Rows<ChoiceRow> {
 public:
  ChoiceList(Node* parent, std::string name);

  Signal<int> OnStart;
};

}  // namespace idle
