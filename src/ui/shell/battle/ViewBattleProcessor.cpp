/*
 * Connects the battle page to the global events. OnBattleStart starts the log for the normal mode,
 * listens for floor and task changes, and draws both once. Later events redraw only the part that
 * they concern. OnShowMapIcon works on the world map's labels separately from this.
 */
#include "ui/shell/battle/ViewBattleProcessor.h"

#include <fmt/format.h>

#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "core/events/ShellEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

ViewBattleProcessor::ViewBattleProcessor(Node* parent, std::string name)
    : AViewPage(parent, std::move(name)) {
  btn_BossInfo.OnClick.Add([] { GlobalBus().Raise(BossInfoEvent{}); });
}

void ViewBattleProcessor::OnBattleStart() {
  AViewPage::OnBattleStart();
  sr_BattleMsg.Follow(RuleType::Normal);
  GlobalBus().AddListener(this, &ViewBattleProcessor::OnChangeFloorEvent);
  GlobalBus().AddListener(this, &ViewBattleProcessor::OnTaskChangeEvent);
  // The first drawing is done by hand, as the listeners above act only when something changes.
  PlayerGuide.Init();
  ShowName();
}

void ViewBattleProcessor::ShowName() {
  txt_MapName.SetText(fmt::format("{}层", Player().MagicTowerFloor.Data));
}

void ViewBattleProcessor::OnShowMapIcon(int mapId) {
  const double scrollHalfSize = sr_WorldMap.GetPlacement().size.y / 2;
  for (Com_MapName* label : sr_WorldMap.All()) {
    // Runs for each label before the match is tested, so that the marker of the map shown earlier
    // goes away. A mapId without a label clears the markers and scrolls nothing.
    label->ShowIcon(mapId);
    if (label->Data.Id != mapId) continue;
    sr_WorldMap.SetPosition(sr_WorldMap.GetPlacement().position -
                            Vector2{0, scrollHalfSize + label->Data.Position.y});
  }
}

}  // namespace idle
