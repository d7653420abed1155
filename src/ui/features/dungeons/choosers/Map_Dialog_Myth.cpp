/*
 * Lists the myth maps up to the first one not yet cleared, with their rewards, and starts the one
 * tapped. The rows are rebuilt from MythData at each opening.
 */
#include "ui/features/dungeons/choosers/Map_Dialog_Myth.h"

#include <fmt/format.h>

#include "battle/modes/waves/BattleRule_Myth.h"
#include "config/tables/modes/MythTables.h"
#include "items/Item.h"
#include "profile/User.h"
#include "ui/shell/modes/ViewMore.h"

namespace idle {
namespace {

std::string RewardText(const MythConfig& map) {
  std::string text;
  for (const ItemPtr& item : BattleRule_Myth::RewardOf(map)) {
    text += fmt::format("{0}*{1} ", item->Name, item->Count);
  }
  return text;
}

}  // namespace

Map_Dialog_Myth::Map_Dialog_Myth(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::Myth, "Map_Dialog_Myth") {
  items.OnStart.Add([this](int id) { OnClick_NavigateMap(id); });
}

void Map_Dialog_Myth::OnEnable() {
  // Comes before the rows are built, since they rest on the GetMax and GetOver of this record.
  Player().MythData.Check();
  ShowItemMax();
}

void Map_Dialog_Myth::ShowItemMax() {
  MythData& record = Player().MythData;
  // With a GetMax of 2, the maps with Ids 1 to 3 are listed and 3 is gilded. This relies on Ids
  // that follow one another.
  const int next = record.GetMax() + 1;
  items.Clear();
  for (const MythConfig& map : MythConfigCategory::Instance().GetAll()) {
    if (map.Id > next) continue;
    ChoiceRow& row = items.Add();
    row.Id = map.Id;
    row.Offer(map.MapName, RewardText(map), map.Id == next);
    if (record.GetOver(map.Id)) row.Close("已通过");
  }
}

void Map_Dialog_Myth::OnClick_NavigateMap(int id) {
  // Asked again at the tap, because the row shows the state at the last opening.
  if (Player().MythData.GetOver(id)) return Toast("已通过，请等下周", ToastTypeEnum::Failure);
  SetActive(false);
  ViewMore::Get().StartMyth(id);
}

}  // namespace idle
