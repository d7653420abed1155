/*
 * Builds the table from which start-up makes the game's windows. AllWindows takes no input and
 * keeps no state, so each call returns a fresh list. An entry ties a window class, given as the
 * template argument, to a layer and a path that begins with "Window/"; some entries add a second
 * path, in the style of the source folders. The entries stand in groups by layer, first Top, then
 * Center, then Bottom. Since the classes are named as template arguments, a new window needs its
 * header included above as well as an entry in the list.
 */
#include "ui/Windows.h"

#include "ui/features/achievements/Dialog_Achievement.h"
#include "ui/features/attributes/Dialog_Attr.h"
#include "ui/features/divine/Dialog_Divine.h"
#include "ui/features/dungeons/choosers/BossDialogs.h"
#include "ui/features/dungeons/choosers/Dialog_Buff.h"
#include "ui/features/dungeons/choosers/Dialog_Defend.h"
#include "ui/features/dungeons/screens/DuelScreens.h"
#include "ui/features/dungeons/screens/MapScreens.h"
#include "ui/features/dungeons/screens/WaveScreens.h"
#include "ui/features/fashion/Dialog_Fashion.h"
#include "ui/features/legacy/Dialog_Copy_Legacy.h"
#include "ui/features/legacy/Dialog_Legacy.h"
#include "ui/features/menu/Dialog_FloatButtons.h"
#include "ui/features/mine/Dialog_Mine.h"
#include "ui/features/pets/Dialog_Pet.h"
#include "ui/features/relics/Dialog_Relic.h"
#include "ui/features/souls/Dialog_SoulRing.h"
#include "ui/features/talents/Dialog_Talent.h"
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
#include "ui/shell/frame/Dialog_OfflineExp.h"
#include "ui/shell/frame/Dialog_SecondaryConfirmation.h"
#include "ui/shell/frame/PlayerInfo.h"
#include "ui/shell/frame/TopNav.h"
#include "ui/shell/modes/ViewMore.h"
#include "ui/shell/settings/Dialog_Settings.h"
#include "ui/shell/skills/ViewSkillProcessor.h"

namespace idle {

// Within a layer, a later window lies over an earlier one; below the top layer, the dialogs lie
// over the other windows in the order they open (see StackPlace).
WindowList AllWindows() {
  using enum UILayer;
  // The place of an entry is behaviour, so sorting the list would change what covers what. In the
  // top layer Loading lies over the float buttons, and the confirmation, being last, lies over
  // Loading and Dialog_Drop. In the center layer the bars come before the dungeon screens, so the
  // screens lie over them. Paths do not follow from class names: ViewBattleProcessor goes with
  // "Window/View_Map", and Dialog_Detail_Exclusive with "Window/Dialog_Exclusive_Detail". They are
  // plain strings that the compiler cannot check against anything, so renaming a class leaves its
  // path as it was.
  return {
      Window<Dialog_FloatButtons>(Top, "Window/Festive/Dialog_FloatButtons",
                                  "features/menu/Dialog_FloatButtons"),
      Window<Loading>(Top, "Window/Loading", "shell/Loading"),
      Window<Dialog_Drop>(Top, "Window/Dialog_Drop"),
      Window<Dialog_SecondaryConfirmation>(Top, "Window/Dialog_SecondaryConfirmation"),

      // The bars.
      Window<TopNav>(Center, "Window/View_TopStatu", "shell/frame/TopNav"),
      Window<BottomNav>(Center, "Window/View_BottomNavBar", "shell/frame/BottomNav"),

      // The dungeon screens.
      Window<MapEquipCopy>(Center, "Window/Map/Map_EquipCopy"),
      Window<MapPhantom>(Center, "Window/Map/Map_Phantom"),
      Window<MapBossFamily>(Center, "Window/Map/Map_BossFamily"),
      Window<MapAnDian>(Center, "Window/Map/Map_AnDian"),
      Window<MapDefend>(Center, "Window/Map/Map_Defend"),
      Window<MapHeroPhantom>(Center, "Window/Map/Map_HeroPhantom"),
      Window<MapInfinite>(Center, "Window/Map/Map_Infinite"),
      Window<MapLegacy>(Center, "Window/Map/Map_Legacy"),
      Window<MapPill>(Center, "Window/Map/Map_Pill"),
      Window<MapBabel>(Center, "Window/Map/Map_Babel"),
      Window<MapMyth>(Center, "Window/Map/Map_Myth"),
      Window<MapWorld>(Center, "Window/Map/Map_World"),

      // The dialogs.
      Window<Dialog_Detail_Select>(Center, "Window/Dialog_Detail_Select"),
      Window<Dialog_Detail>(Center, "Window/Dialog_Detail"),
      Window<Dialog_EquipDetail>(Center, "Window/Dialog_EquipDetail"),
      Window<Dialog_Detail_Exclusive>(Center, "Window/Dialog_Exclusive_Detail"),
      Window<Dialog_Defend>(Center, "Window/Defend/Dialog_Defend"),
      Window<Dialog_OfflineExp>(Center, "Window/Dialog_OfflineExp"),
      Window<Dialog_Settings>(Center, "Window/Setting/Dialog_Settings"),
      Window<Dialog_Relic>(Center, "Window/Relic/Dialog_Relic"),
      Window<Dialog_SoulRing>(Center, "Window/SoulRing/Dialog_SoulRing"),
      Window<Dialog_Talent>(Center, "Window/Talent/Dialog_Talent"),
      Window<Dialog_Achievement>(Center, "Window/Dialog_Achievement"),
      Window<Dialog_Fashion>(Center, "Window/Fashion/Dialog_Fashion"),
      Window<Dialog_Attr>(Center, "Window/Dialog_Attr"),
      Window<Dialog_Legacy>(Center, "Window/Legacy/Dialog_Legacy"),
      Window<Dialog_Pet>(Center, "Window/Pet/Dialog_Pet"),
      Window<Dialog_Detail_Pet>(Center, "Window/Dialog_Detail_Pet"),
      Window<Dialog_Mine>(Center, "Window/More/Dialog_Mine"),
      Window<Dialog_Divine>(Center, "Window/Skill/Dialog_Divine"),
      Window<Dialog_BossInfo>(Center, "Window/More/Dialog_BossInfo"),
      Window<Dialog_Buff>(Center, "Window/Defend/Dialog_Buff"),
      Window<Dialog_Copy_Legacy>(Center, "Window/Legacy/Dialog_Copy_Legacy"),
      Window<PlayerInfo>(Center, "Window/PlayerInfo"),

      // The pages. The battle page lies under the others.
      Window<ViewBattleProcessor>(Bottom, "Window/View_Map", "shell/battle/ViewBattleProcessor"),
      Window<ViewBagProcessor>(Bottom, "Window/View_Bag", "shell/bag/ViewBagProcessor"),
      Window<ViewSkillProcessor>(Bottom, "Window/View_Skill", "shell/skills/ViewSkillProcessor"),
      Window<ViewEndlessTower>(Bottom, "Window/View_EndlessTower", "shell/battle/ViewEndlessTower"),
      Window<ViewForgeProcessor>(Bottom, "Window/View_Forge", "forge/ViewForgeProcessor"),
      Window<ViewMore>(Bottom, "Window/View_More", "shell/modes/ViewMore"),
  };
}

}  // namespace idle
