#pragma once

#include <functional>
#include <string>

#include "core/IBattleLife.h"
#include "engine/Widgets.h"

namespace idle {

class Com_AD;
class Com_Power;
class ExchangeDialog;

// The menu that floats over every page, with the entries that belong to none. It unfolds in the
// top bar; Menu's position is how far the player has dragged it from there.
class Dialog_FloatButtons : public Component, public IBattleLife {
 public:
  Dialog_FloatButtons(Node* parent, std::string name);

  void OnBattleStart() override;
  int Order() const override { return WiringOrder::kDialog; }

 private:
  enum class DragEnum { None, Down, Drag };

  // Lets the area drag the menu. A press and release without a drag is a click.
  void DragBy(PointerArea& area, std::function<void()> onClick);
  void OnPointerDown(Vector2 point);
  void OnPointerMove(Vector2 point);
  void OnPointerUp(const std::function<void()>& onClick);

  // The buttons of the offers that are open today.
  void ShowOffers();
  void Expend(bool isOn);
  void OnClick_AD();
  void OnClick_Festive();
  void OnClick_SevenDay();
  // Sunday may have passed since the entry was put up.
  void OnClick_Week();
  void OnClick_Power();
  static void OnClick_Exit();

  Toggle Tg_Expend{this, "Tg_Expend"};
  PointerArea Menu{this, "Menu"};
  Text Txt_Version{&Menu, "Txt_Version"};
  Button btn_AD{&Menu, "btn_AD"};
  Button Btn_Festive{&Menu, "Btn_Festive"};
  Text Txt_Festive{&Menu, "Txt_Festive"};
  Button Btn_Seven_Day{&Menu, "Btn_Seven_Day"};
  Button Btn_Festive_Week{&Menu, "Btn_Festive_Week"};
  PointerArea btn_Power{&Menu, "btn_Power"};
  PointerArea btn_Exit{&Menu, "btn_Exit"};

  Com_AD& com_AD;
  ExchangeDialog& dialog_Festive;
  ExchangeDialog& DialogSevenDay;
  ExchangeDialog& DialogFestiveWeek;
  Com_Power& com_Power;

  DragEnum dragType = DragEnum::None;
  Vector2 dragStartPosition;
};

}  // namespace idle
