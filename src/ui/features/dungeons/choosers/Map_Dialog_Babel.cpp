/*
 * Shows the tower around the player's next floor and starts the climb. Each opening redraws the
 * floors from BabelData, the number of floors cleared, and asks the server for the ranking. The
 * reply arrives later in NoteRecord, which touches no widget and only stores a valid record in
 * AppHelper. A turn of the day refreshes the attempts alone.
 */
#include "ui/features/dungeons/choosers/Map_Dialog_Babel.h"

#include <fmt/format.h>

#include <charconv>

#include "config/ConfigHelper.h"
#include "config/Required.h"
#include "config/tables/modes/TowerTables.h"
#include "core/AppHelper.h"
#include "core/events/ShellEvents.h"
#include "game/online/NetworkHelper.h"
#include "game/online/WebResultWrapper.h"
#include "items/Item.h"
#include "profile/User.h"
#include "ui/shell/modes/ViewMore.h"

namespace idle {
namespace {

constexpr int kFirstVisitCount = 600;

// Floors below 1 are left blank: with nothing cleared, the two lower lines ask for floors -1 and
// 0, and only floor 1 is named.
std::string FloorText(std::int64_t floor) { return floor >= 1 ? fmt::format("{0}层", floor) : ""; }

std::string RewardText(std::int64_t floor) {
  // Tested first, so that the table is not asked for a floor above the highest one.
  if (floor > ConfigHelper::BabelMax) return "已通关，等待开发上限";
  const auto item = Required(BabelConfigCategory::Instance().GetByProgress(floor)).BuildItem(floor);
  return fmt::format("通过奖励:{0}*{1}", item->Name, item->Count);
}

// A record is a floor that a player cleared, so it is one that the tower holds. A larger one would
// ease every monster of the tower to the catch-up's floor.
bool IsReachable(int floor) {
  return floor >= 1 && floor <= ConfigHelper::BabelMax &&
         BabelConfigCategory::Instance().GetByProgress(floor) != nullptr;
}

void NoteRecord(const WebResultWrapper& reply) {
  const auto rank = reply.Data.find("rank");
  if (!reply.IsOk() || rank == reply.Data.end()) return;
  const char* end = rank->second.data() + rank->second.size();
  int floor = 0;
  const auto read = std::from_chars(rank->second.data(), end, floor);
  // The whole text must be a number. "12a" is read as 12 but stops before the end and is dropped,
  // as are an empty text, an overflow and an unreachable floor; the earlier record then stays.
  if (read.ec == std::errc{} && read.ptr == end && IsReachable(floor)) {
    AppHelper::BabelRecord = floor;
  }
}

}  // namespace

Map_Dialog_Babel::Map_Dialog_Babel(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::Babel, "Map_Dialog_Babel") {
  Btn_Start.OnClick.Add([this] { OnClick_Start(); });
}

void Map_Dialog_Babel::OnBattleStart() {
  BindOption(toggle_Auto, Game().Babel_Auto);
  GlobalBus().AddListener<DayTurnedEvent>(this, [this](const DayTurnedEvent&) { ShowCount(); });
}

void Map_Dialog_Babel::Show() {
  User& user = Player();
  const std::int64_t cleared = user.BabelData.Data;
  // Both values at zero mark a first visit. A player who has cleared a floor and used up the
  // attempts keeps a count of 0.
  if (cleared == 0 && user.BabelCount.Data == 0) user.BabelCount.Data = kFirstVisitCount;

  Txt_Floor2.SetText(FloorText(cleared - 1));
  Txt_Floor1.SetText(FloorText(cleared));
  Txt_Floor0.SetText(FloorText(cleared + 1));
  Txt_Progress.SetText(fmt::format("挑战层数:{0}", cleared + 1));
  ShowCount();
  Txt_Reward.SetText(RewardText(cleared + 1));
  StartRoutine(NetworkHelper::GetRank("babel", NoteRecord, {}));
}

void Map_Dialog_Babel::ShowCount() {
  Txt_Count.SetText(fmt::format("今日挑战次数:{0}", Player().BabelCount.Data));
}

void Map_Dialog_Babel::OnClick_Start() {
  // The count is only checked here; the dialog takes nothing from it before handing over to
  // StartBabel.
  if (Player().BabelCount.Data <= 0) return Toast("挑战次数不足", ToastTypeEnum::Failure);
  SetActive(false);
  ViewMore::Get().StartBabel();
}

}  // namespace idle
