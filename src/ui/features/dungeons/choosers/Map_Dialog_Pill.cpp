/*
 * Offers the maps of the three pill tracks, which draw on one shared store of time. OnEnable
 * labels the tabs of the tracks that the player's rebirths open, and ShowPanel brings the time up
 * to date and lists the maps of the chosen one. A tap is checked against the track's required time
 * before ViewMore starts the map.
 */
#include "ui/features/dungeons/choosers/Map_Dialog_Pill.h"

#include <fmt/format.h>

#include <array>

#include "config/tables/growth/PillTables.h"
#include "core/Log.h"
#include "core/events/ShellEvents.h"
#include "profile/User.h"
#include "ui/shell/modes/ViewMore.h"

namespace idle {
namespace {

struct Track {
  const char* name;
  int rebirths;
  int secondsNeeded;
  const char* desc;
};

// The order carries meaning: position + 1 is the track number and the Type of its maps. The
// rebirths must also rise, because tabs hold only the open tracks: at 15 rebirths the first two
// are open, and tab 1 is still track 2.
constexpr std::array<Track, 3> kTracks{{
    {"炼体", 0, 5,
     "此副本怪物，拥有低攻击，高刷新频率，高防御，高减伤，高抗暴，高回血，高生命，固定掉落，"
     "享受连爆，每次轮回解锁一个新难度，每次进入扣除3S，\n累计最大时长为6000S，达到不再恢复时间。"},
    {"炼气", 11, 599,
     "10转开启炼气挑战，挑战时间全部共享，每次固定刷10个怪，全部打完扣除600S时间并且获得奖励"},
    {"炼神", 21, 599,
     "20转开启炼神挑战，挑战时间全部共享，每次固定刷10个怪，全部打完扣除600S时间并且获得奖励"},
}};

}  // namespace

Map_Dialog_Pill::Map_Dialog_Pill(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::Pill, "Map_Dialog_Pill") {
  tabs.OnSelect.Add([this](int index) { ShowPanel(index + 1); });
  items.OnStart.Add([this](int id) { OnClick_NavigateMap(id); });
}

void Map_Dialog_Pill::OnBattleStart() {
  GlobalBus().AddListener<DayTurnedEvent>(this, [this](const DayTurnedEvent&) { ShowTime(); });
}

void Map_Dialog_Pill::ShowTime() {
  // The cast cuts off a fraction, so 599.7 reads as 599S.
  Txt_Time.SetText(fmt::format("{0}S", static_cast<int>(Player().PillTime.Time.Data)));
}

void Map_Dialog_Pill::OnEnable() {
  std::vector<std::string> open;
  for (const Track& track : kTracks) {
    if (Player().Cycle.Data >= track.rebirths) open.emplace_back(track.name);
  }
  tabs.SetLabels(open);
  ShowPanel(tabs.Selected() + 1);
}

void Map_Dialog_Pill::OnClick_Close() {
  Log::Debug("close pill dialog");
  Chooser::OnClick_Close();
}

void Map_Dialog_Pill::ShowPanel(int track) {
  Log::Debug(fmt::format("init panel:{0}", track));
  User& user = Player();
  // Must come before ShowTime, so that the label shows the time after the update.
  user.PillTime.Check(user.Cycle.Data);
  ShowTime();
  Txt_Desc.SetText(kTracks.at(track - 1).desc);

  const auto maps = MonsterPillConfigCategory::Instance().FindAll(
      [&](const auto& map) { return map.Type == track && map.RequireCycle <= user.Cycle.Data; });
  items.Clear();
  for (const MonsterPillConfig* map : maps) {
    ChoiceRow& row = items.Add();
    row.Id = map->Id;
    // The last open map in table order is gilded. If none is open, the loop does not run and
    // back() is never called on an empty list.
    row.Offer(map->MapName, fmt::format("{0}转开启 · {1}", map->RequireCycle, map->MonsterName),
              map == maps.back());
  }
}

void Map_Dialog_Pill::OnClick_NavigateMap(int id) {
  const MonsterPillConfig& map = MonsterPillConfigCategory::Instance().Get(id);
  // Exactly the required time is enough: with 599 needed, 599 enters and 598 is refused. Type
  // counts from 1, hence the - 1.
  if (Player().PillTime.Time.Data < kTracks.at(map.Type - 1).secondsNeeded) {
    return Toast("挑战时间不足", ToastTypeEnum::Failure);
  }
  SetActive(false);
  ViewMore::Get().StartPill(map.Layer, map.Type);
}

}  // namespace idle
