/*
 * Lists maps page by page for one pet, starts its journey and settles it on return. Open() has to
 * come first, since it sets SelectPet, which the page limit, the list and both journey handlers
 * dereference. It leads through ChangeLevel() to Show(), which refills the rows. A row's button
 * raises PetStartTravelEvent on the global bus, and StartTravel() checks it and stamps RunMapId
 * and RunTime on the pet. OnStopTravel() turns the time since RunTime into rewards and clears both
 * fields; a RunMapId below 1 means that the pet is idle.
 */
#include "ui/features/pets/Dialog_Pet_Travel.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/tables/combat/MapTables.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "core/events/BagEvents.h"
#include "core/events/FeatureEvents.h"
#include "game/GameProcessor.h"
#include "game/offline/IdleHunt.h"
#include "items/Pet.h"
#include "profile/User.h"
#include "ui/features/MapPages.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kLongestPaidJourney = 86'400;

// Never negative.
std::int64_t SecondsAway(const Pet& pet) {
  // A client clock set back after the start counts as no time: now 100 against a RunTime of 160
  // gives 0, not -60.
  return std::max<std::int64_t>(TimeHelper::ClientNowSeconds() - pet.RunTime, 0);
}

}  // namespace

std::string JourneyText(const Pet& pet) {
  if (pet.RunMapId < 1) return "空闲中...";
  return fmt::format("当前巡游地图为：{}({}分钟)",
                     MapConfigCategory::Instance().Get(pet.RunMapId).Name,
                     SecondsAway(pet) / kMinute);
}

Item_Travel::Item_Travel(Node* parent, std::string name) : Node(parent, std::move(name)) {
  btn_Start.OnClick.Add([this] { OnClick_NavigateMap(); });
}

void Item_Travel::Init(const MapConfig& mapConfig) {
  MapId = mapConfig.Id;
  Txt_MapName.SetText(mapConfig.Name);
}

void Item_Travel::OnClick_NavigateMap() const {
  GlobalBus().Raise(PetStartTravelEvent{.MapId = MapId});
}

Dialog_Pet_Travel::Dialog_Pet_Travel(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/pets/Dialog_Pet_Travel") {
  tgLevelList.OnSelect.Add([this](int layer) { ChangeLevel(layer); });
  // Set before its listener is added, so that Show() isn't reached while SelectPet is still null.
  toggle_Hide.SetOn(true);
  toggle_Hide.OnValueChanged.Add([this](bool) { Show(); });
  Btn_StopTravel.OnClick.Add([this] { OnStopTravel(); });
}

void Dialog_Pet_Travel::Awake() { GlobalBus().AddListener(this, &Dialog_Pet_Travel::StartTravel); }

void Dialog_Pet_Travel::Open(PetPtr pet) {
  SelectPet = std::move(pet);
  SetActive(true);
  Img_Pet.Show(*SelectPet);
  tgLevelList.SetLabels(MapPages::Names(MaxLayer()));
  ChangeLevel(SelectLayer < 0 ? MaxLayer() : SelectLayer);
}

void Dialog_Pet_Travel::ChangeLevel(int layer) {
  // The page is kept from one pet to the next, which may be of a lower quality.
  SelectLayer = std::min(layer, MaxLayer());
  // OnSelect leads back to this method, so the tab is set without notice.
  tgLevelList.SelectWithoutNotify(SelectLayer);
  Show();
}

int Dialog_Pet_Travel::MaxLayer() const {
  // Quality 3 opens pages 0 to 2, if the player has reached that far; quality 0 still gets page 0.
  return std::clamp(SelectPet->GetQuality() - 1, 0, MapPages::LastReached());
}

void Dialog_Pet_Travel::Show() {
  ShowTravelInfo();
  const auto maps = MapPages::MapsOn(SelectLayer, toggle_Hide.IsOn());
  items.Resize(maps.size());
  for (std::size_t i = 0; i < maps.size(); ++i) items[i].Init(*maps[i]);
}

void Dialog_Pet_Travel::ShowTravelInfo() {
  Txt_Info.SetText(JourneyText(*SelectPet));
  Btn_StopTravel.SetActive(SelectPet->RunMapId > 0);
}

void Dialog_Pet_Travel::StartTravel(const PetStartTravelEvent& event) {
  // A second start would overwrite RunTime and lose the time not yet paid for.
  if (SelectPet->RunMapId > 0) {
    return Refuse("请先结束现有的巡游，再开启新的");
  }
  if (event.MapId > Player().MapId || MapPages::PageOf(event.MapId) > MaxLayer()) {
    return Refuse("这只宠物还不能前往该地图");
  }
  SelectPet->RunMapId = event.MapId;
  SelectPet->RunTime = TimeHelper::ClientNowSeconds();
  ShowTravelInfo();
}

void Dialog_Pet_Travel::OnStopTravel() {
  User& user = Player();
  Pet& pet = *SelectPet;
  Log::Debug(fmt::format("Pet Stop:{}", pet.RunMapId));
  if (pet.RunMapId < 1) return;
  // 100,000 seconds away are paid as 86,400, which makes 1,440 minutes. A journey under a minute
  // can still be ended, but earns nothing.
  const auto seconds = std::min(SecondsAway(pet), kLongestPaidJourney);
  const auto minutes = seconds / kMinute;

  const auto killsBefore = user.KillRecord;
  IdleGains gains{.Message = fmt::format("{}打工获得经验：{}", pet.Name, minutes)};
  if (minutes > 0) kPetTravel.BuildReward(user, pet.RunMapId, seconds, gains);
  // Has to come before RunMapId and RunTime are cleared: on a refusal the pet keeps its start time
  // and can be called back later.
  if (!TryPay(Cost(), {}, gains.Items)) {
    // The bag has no room: the journey goes on, and its kills are counted when it does end.
    user.KillRecord = killsBefore;
    return;
  }
  pet.RunMapId = 0;
  pet.RunTime = 0;
  pet.AddExp(minutes);
  user.AddExpAndGold(gains.Exp, gains.Gold);
  ApplyGain(Reach::Player);
  ShowTravelInfo();
  GlobalBus().Raise(ShowDropEvent{.Items = gains.Items, .Message = gains.Message});
}

void Dialog_Pet_Travel::OnClick_Close() {
  SetActive(false);
  GlobalBus().Raise(PetShowEvent{});
}

}  // namespace idle
