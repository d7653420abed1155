/*
 * Connects each button either to a global event or to a dialog added under this node, then shows
 * some of them according to the player's progress. The connections are made once, in the
 * constructor. ShowUnlocked reads the progress at the time of the call and subscribes to nothing,
 * so it has to run again after a change.
 */
#include "ui/shell/bag/FeatureButtons.h"

#include "config/ConfigHelper.h"
#include "core/events/BagEvents.h"
#include "core/events/FeatureEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/features/artifacts/Dialog_Artifact.h"
#include "ui/features/cards/Dialog_Card.h"
#include "ui/features/halidoms/Dialog_Halidom.h"
#include "ui/features/pills/Dialog_Pill.h"
#include "ui/features/rebirth/Dialog_Cycle.h"
#include "ui/features/rings/Dialog_Ring.h"
#include "ui/features/wing/Dialog_Wing.h"
#include "ui/shell/bag/PlanDialogs.h"
#include "ui/shell/common/Unlocks.h"

namespace idle {
namespace {

// Holds the dialog by reference, so the dialog has to live as long as the button can be clicked.
void Opens(Button& button, Node& dialog) {
  button.OnClick.Add([&dialog] { dialog.SetActive(true); });
}

// The event is sent as it is built by default, which suits only events that need no data from the
// button.
template <class Event>
void Raises(Button& button) {
  button.OnClick.Add([] { GlobalBus().Raise(Event{}); });
}

}  // namespace

FeatureButtons::FeatureButtons(Node* parent, std::string name) : Node(parent, std::move(name)) {
  Raises<ShowDialogUserAttrEvent>(Btn_Attr);
  Raises<ShowAchievementEvent>(Btn_Achievement);
  Raises<ShowSoulRingEvent>(btn_SoulRing);
  Raises<OpenFashionDialogEvent>(btn_Fashion);
  Raises<TalentShowEvent>(btn_Talent);
  Raises<RelicShowEvent>(btn_Relic);
  Raises<PetShowEvent>(btn_Pet);
  Raises<ShowExclusiveEvent>(btn_Exclusive);

  Opens(btn_Wing, Add<Dialog_Wing>("Dialog_Wing"));
  Opens(btn_Card, Add<Dialog_Card>("Dialog_Card"));
  Opens(btn_Artifact, Add<Dialog_Artifact>("Dialog_Artifact"));
  Opens(btn_Halidom, Add<Dialog_Halidom>("Dialog_Halidom"));
  Opens(btn_Ring, Add<Dialog_Ring>("Dialog_Ring"));
  Opens(btn_Pill, Add<Dialog_Pill>("Dialog_Pill"));
  Opens(Btn_Cycle, Add<Dialog_Cycle>("Dialog_Cycle"));

  using enum EquipFamily;
  // The three families share one dialog class, and the last argument tells each dialog which plans
  // are its own.
  Opens(btn_Equip_Golden, Add<Dialog_EquipPlan>("Dialog_EquipGolden", Golden));
  Opens(btn_Equip_Dark_Gold, Add<Dialog_EquipPlan>("Dialog_Equip_Dark_Gold", DarkGold));
  Opens(btn_Equip_Hundun, Add<Dialog_EquipPlan>("Dialog_Equip_Hundun", Hundun));
}

void FeatureButtons::ShowUnlocked() {
  using namespace Unlocks;
  const User& user = Player();
  const bool reborn = user.Cycle.Data > 0;
  const auto level = user.MagicLevel.Data;
  // Buttons that are not named in this method, such as Btn_Attr and btn_Wing, keep the state they
  // have.
  btn_Halidom.SetActive(user.MapId >= kHalidomMap);
  btn_Pill.SetActive(reborn);
  btn_Talent.SetActive(reborn);
  btn_Relic.SetActive(user.Cycle.Data >= kRelicRebirths);
  // One of the three conditions is enough, so a player who owns a pet keeps the button even below
  // the level and without a rebirth.
  btn_Pet.SetActive(reborn || level >= kPetLevel || !user.PetList.empty());
  btn_Equip_Golden.SetActive(user.MapId >= kGoldenMap);
  btn_Equip_Dark_Gold.SetActive(user.MapId >= kDarkGoldMap);
  btn_Equip_Hundun.SetActive(user.MapId >= kHundunMap);
  // Reaching the maximum level opens the first rebirth. After it the button stays, whatever the
  // level is.
  Btn_Cycle.SetActive(reborn || level >= ConfigHelper::Max_Level);
}

}  // namespace idle
