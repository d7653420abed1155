#pragma once

namespace idle {

// The kind of a toast, which sets its colour.
enum class ToastTypeEnum : int {
  Normal = 0,
  Failure = 1,
  Success = 2,
};

// The main pages.
enum class ViewPageType : int {
  View_Bag = 0,
  View_Battle = 1,
  View_Map = 2,
  View_Skill = 3,
  View_Tower = 4,
  View_Forge = 5,
  View_More = 6,
};

// Where an item cell stands, and so what its detail dialog offers.
enum class ComBoxType : int {
  Bag = 0,
  Box_Ready = 1,
  Exclusive_Up_Main = 3,
  Exclusive_Up_Material = 4,
  Exclusive_Devour_Main = 5,
  Exclusive_Devour_Material = 6,
  Gift = 7,
};

}  // namespace idle
