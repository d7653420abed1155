/*
 * Runs the page that lists the modes and passes the player from a tile or chooser into a battle.
 * `OnBattleStart` wires bus events to the visibility of the list and some choosers, and `OnEnable`
 * decides which tiles the player has unlocked. The start operations close their chooser where they
 * have one to close, then go through `Enter`, which hides the list and raises the start event. The
 * list comes back on BattlerEndEvent or when the page is opened again.
 */
#include "ui/shell/modes/ViewMore.h"

#include <stdexcept>

#include "config/ConfigHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/startup/Canvas.h"
#include "profile/User.h"
#include "ui/features/dungeons/EntryRules.h"
#include "ui/features/dungeons/choosers/BossDialogs.h"
#include "ui/features/dungeons/choosers/Dialog_Phantom.h"
#include "ui/features/dungeons/choosers/Map_Dialog_Babel.h"
#include "ui/features/dungeons/choosers/Map_Dialog_Myth.h"
#include "ui/features/dungeons/choosers/Map_Dialog_Pill.h"
#include "ui/features/dungeons/choosers/Map_Dialog_World.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Unlocks.h"

namespace idle {
namespace {

constexpr double kRefreshSeconds = 0.5;

// Finds a window by its type on one layer. A missing window throws here, where its absence is
// known, instead of giving a null that fails at some later use.
template <class T>
T& WindowOf(UILayer layer) {
  T* window = Canvas::Get().Layer(layer).FindFirst<T>();
  if (!window) throw std::logic_error("a window of the mode list is not loaded");
  return *window;
}

}  // namespace

ViewMore::ViewMore(Node* parent, std::string name)
    : AViewPage(parent, std::move(name)),
      Phantom(Add<Dialog_Phantom>("Dialog_Phantom")),
      BossFamily(Add<Dialog_BossFamily>("Dialog_BossFamily")),
      MapDialogPill(Add<Map_Dialog_Pill>("Map_Dialog_Pill")),
      MapDialogBabel(Add<Map_Dialog_Babel>("Map_Dialog_Babel")),
      MapDialogMyth(Add<Map_Dialog_Myth>("Map_Dialog_Myth")),
      MapDialogWorld(Add<Map_Dialog_World>("Map_Dialog_World")) {}

ViewMore& ViewMore::Get() { return WindowOf<ViewMore>(UILayer::Bottom); }

// The listener keeps a reference to the node, so the node has to live as long as the subscription.
// The nodes passed here are members or children of the page.
template <class Event>
void ViewMore::ShowOn(Node& node, bool shown) {
  GlobalBus().AddListener<Event>(this, [&node, shown](const Event&) { node.SetActive(shown); });
}

void ViewMore::OnBattleStart() {
  AViewPage::OnBattleStart();
  // This window belongs to another layer, so it is looked up here and the pointer is null before
  // that. `SelectMap` uses it without a check and may only run after this step.
  BossInfo = &WindowOf<Dialog_BossInfo>(UILayer::Center);
  ShowOn<CloseViewMoreEvent>(scrollRect, false);
  ShowOn<CopyViewCloseEvent>(scrollRect, false);
  // One event closes both the list and this chooser, which takes two listeners because each
  // controls a single node.
  ShowOn<CopyViewCloseEvent>(Phantom, false);
  ShowOn<BattlerEndEvent>(scrollRect, true);
  ShowOn<OpenPillEvent>(MapDialogPill, true);
  ShowOn<OpenBabelEvent>(MapDialogBabel, true);
  ShowOn<OpenMythEvent>(MapDialogMyth, true);
}

void ViewMore::OnEnable() {
  using namespace Unlocks;
  User& user = Player();
  const auto level = user.MagicLevel.Data;
  const bool reborn = user.Cycle.Data >= 1;
  const int miners = user.GetArtifactValue(ArtifactType::MineCount) + user.GetLimitMineCount2();
  // Miners from an artifact or a limit open the mine below the level it otherwise needs.
  MineItem.SetActive(level >= kMineLevel || miners > 0);
  InfiniteItem.SetActive(level >= kInfiniteLevel || reborn);
  BabelItem.SetActive(level >= kBabelLevel || reborn);
  PillItem.SetActive(reborn);
  MythItem.SetActive(reborn);
  Btn_World.SetActive(user.Cycle.Data >= kWorldRebirths);
  LegacyItem.SetActive(user.MapId >= kLegacyMap);
}

// Tickets drop and choosers change the records while the tiles stay on show.
void ViewMore::Update() {
  sinceRefresh_ += Engine::Get().DeltaTime();
  // Time adds up over the frames, so the tiles are refreshed about twice a second instead of every
  // frame.
  if (sinceRefresh_ < kRefreshSeconds) return;
  sinceRefresh_ = 0;
  for (Item_EquipCopy* tile : scrollRect.FindAll<Item_EquipCopy>()) {
    // Hidden tiles can be passed over, since a tile refreshes its own line when it is enabled.
    if (tile->IsShown()) tile->ShowProgress();
  }
}

void ViewMore::OnClick_World() { MapDialogWorld.SetActive(true); }

template <class Event>
void ViewMore::Enter(const Event& start) {
  // The list is hidden before the event is raised, so a listener that shows it again during the
  // call has the last word.
  scrollRect.SetActive(false);
  GlobalBus().Raise(start);
}

void ViewMore::SelectMap(int mapId, int rate) {
  BossInfo->SetActive(false);
  Enter(StartCopyEvent{.Rate = rate, .MapId = mapId});
}

void ViewMore::SelectPhantomMap(int configId) {
  Phantom.SetActive(false);
  Enter(PhantomStartEvent{.PhantomId = configId});
}

void ViewMore::StartBossFamily(int level, int rate) {
  // A failed payment returns before anything is closed, so the chooser stays open and no battle
  // starts.
  if (!EntryRules::PayBossFamily(rate)) return;
  BossFamily.SetActive(false);
  Enter(BossFamilyStartEvent{.Level = level, .Rate = rate});
  // Saving comes after both the payment and the start event, so the save holds the tickets as
  // spent.
  Game().SaveData();
}

void ViewMore::StartAnDian() { Enter(AnDianStartEvent{}); }

void ViewMore::StartDefend() { Enter(DefendStartEvent{}); }

void ViewMore::StartHeroPhantom() { Enter(HeroPhatomStartEvent{}); }

void ViewMore::StartInfinite() { Enter(InfiniteStartEvent{}); }

void ViewMore::StartLegacy(int mapId, int layer) {
  Enter(LegacyStartEvent{.MapId = mapId, .Layer = layer});
}

void ViewMore::StartPill(int layer, int type) {
  Enter(PillStartEvent{.Type = type, .Layer = layer});
}

void ViewMore::StartMyth(int id) { Enter(MythStartEvent{.Id = id}); }

void ViewMore::StartWorld(int id) { Enter(WorldStartEvent{.Id = id}); }

void ViewMore::StartBabel() {
  // The stored value counts floors already passed. Being equal to the maximum therefore means that
  // no floor is left to enter.
  if (Player().BabelData.Data >= ConfigHelper::BabelMax) {
    return Refuse("你已经通关了，请等待开放上限");
  }
  Enter(BabelStartEvent{});
}

}  // namespace idle
