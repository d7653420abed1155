#include "ui/Windows.h"

#include "ui/forge/ViewForgeProcessor.h"
#include "ui/shell/Loading.h"
#include "ui/shell/bag/ViewBagProcessor.h"
#include "ui/shell/battle/ViewBattleProcessor.h"
#include "ui/shell/battle/ViewEndlessTower.h"
#include "ui/shell/details/Dialog_Detail.h"
#include "ui/shell/details/Dialog_Detail_Exclusive.h"
#include "ui/shell/details/Dialog_Detail_Pet.h"
#include "ui/shell/details/Dialog_EquipDetail.h"
#include "ui/shell/details/RewardDialogs.h"
#include "ui/shell/frame/BottomNav.h"
#include "ui/shell/frame/Dialog_SecondaryConfirmation.h"
#include "ui/shell/frame/TopNav.h"

namespace idle {

// Within a layer, a later window lies over an earlier one.
WindowList AllWindows() {
  using enum UILayer;
  return {
      Window<Loading>(Top, "Window/Loading", "shell/Loading"),
      Window<Dialog_SecondaryConfirmation>(Top, "Window/Dialog_SecondaryConfirmation"),

      // The bars.
      Window<TopNav>(Center, "Window/View_TopStatu", "shell/frame/TopNav"),
      Window<BottomNav>(Center, "Window/View_BottomNavBar", "shell/frame/BottomNav"),

      // The dungeon screens.

      // The dialogs.
      Window<Dialog_Detail>(Center, "Window/Dialog_Detail"),
      Window<Dialog_EquipDetail>(Center, "Window/Dialog_EquipDetail"),
      Window<Dialog_Detail_Exclusive>(Center, "Window/Dialog_Detail_Exclusive"),
      Window<Dialog_Detail_Pet>(Center, "Window/Dialog_Detail_Pet"),
      Window<Dialog_Detail_Select>(Center, "Window/Dialog_Detail_Select"),
      Window<Dialog_Drop>(Center, "Window/Dialog_Drop"),

      // The pages. The battle page lies under the others.
      Window<ViewBattleProcessor>(Bottom, "Window/View_Battle", "shell/battle/ViewBattleProcessor"),
      Window<ViewEndlessTower>(Bottom, "Window/View_EndlessTower", "shell/battle/ViewEndlessTower"),
      Window<ViewForgeProcessor>(Bottom, "Window/View_Forge", "forge/ViewForgeProcessor"),
      Window<ViewBagProcessor>(Bottom, "Window/View_Bag", "shell/bag/ViewBagProcessor"),
  };
}

}  // namespace idle
