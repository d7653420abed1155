/*
 * Fills a world map label from its data and turns a tap on it into a ChangeMapEvent.
 */
#include "ui/shell/battle/Com_MapName.h"

#include "config/tables/combat/MapTables.h"
#include "core/Log.h"
#include "core/events/ModeEvents.h"
#include "game/GameProcessor.h"

namespace idle {

Com_MapName::Com_MapName(Node* parent, std::string name) : Node(parent, std::move(name)) {
  btn_MapName.OnClick.Add([this] { OnClick_MapName(); });
}

void Com_MapName::SetData(MapNameData data) {
  Data = std::move(data);
  // Reads the member, since the parameter has just been moved from.
  btn_MapName.SetText(Data.Name);
  SetPosition(Data.Position);
}

void Com_MapName::OnClick_MapName() const {
  // The id goes through the map table, so the event carries the id of the table's row.
  GlobalBus().Raise(ChangeMapEvent{.MapId = MapConfigCategory::Instance().Get(Data.Id).Id});
  Log::Debug(Data.Name);
}

}  // namespace idle
