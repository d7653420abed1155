/*
 * Draws a unit and drives it. SetParent ties the model to one unit and subscribes it to that
 * unit's bus; from then on Update counts frame time and calls the unit's actions, cooldowns,
 * effects and regeneration, while the events raised by the unit come back here to change the name,
 * bars, icon and floating texts. Texts pass through a queue, so a burst of hits is spread over
 * time. Movement goes through a single motion slot together with the remembered destination.
 */
#include "battle/display/PlayerUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/PlayerManager.h"
#include "battle/grid/MapData.h"
#include "battle/units/Hero.h"
#include "core/Numeric.h"
#include "core/PrefabHelper.h"
#include "core/events/PlayerEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr float kEffectStep = 0.2F;
constexpr float kLongestEffectStep = 0.3F;
constexpr float kTextGap = 0.1F;
constexpr float kRestoreStep = 1;

constexpr Vector2 kGiantSize{150, 150};
constexpr int kGiantValet = 3;
constexpr double kHiddenAlpha = 0.3;
constexpr int kFirstColoredQuality = 2;
constexpr int kLastColoredQuality = 4;

constexpr Vector2 kBarrageOffset{0, 60};
constexpr Vector2 kTextStart{0, -60};
constexpr Vector2 kTextRise{0, 90};
constexpr double kTextGrowth = 0.3;
constexpr double kTextFadeShare = 0.1;  // of the rise, which takes the last third of the time
constexpr double kTextSeconds = 1.5;

Routine Float(Ref<Node> text) {
  co_await Tween(text, kTextSeconds, Ease::OutQuad, [](Node& node, double progress) {
    node.SetPosition(kTextStart + kTextRise * progress);
    node.SetScale(1 + kTextGrowth * progress);
    // Opacity stays full up to progress 0.9 and is half at 0.95, since 0.05 / 0.1 = 0.5. OutQuad
    // slows towards the end and reaches 0.9 after about 68% of the time, roughly 1.03 of the 1.5
    // seconds.
    node.SetAlpha(std::min(1.0, (1 - progress) / kTextFadeShare));
  });
  text->Destroy();
}

}  // namespace

PlayerUI::PlayerUI(Node* parent, std::string name) : Component(parent, std::move(name)) {
  SetSize(MapData::CellSize);
  image_Background.SetSize(MapData::CellSize);
  sp_Progress.SetActive(false);
  tran_Attack.SetScale(0);
  tran_Barrage.SetPosition(kBarrageOffset);
  Btn_Target.OnClick.Add([this] { OnPointerClick(); });
}

void PlayerUI::SetParent(APlayer& unit) {
  SelfPlayer = &unit;
  // Read once when the unit is bound, so a later change of the setting does not reach this model.
  ShowUI = Player().ShowMonsterDamage || unit.Camp == PlayerType::Hero;
  Camp.Set(static_cast<int>(unit.Camp));
  unit.EventCenter.AddListener(this, &PlayerUI::OnSetNameEvent);
  unit.EventCenter.AddListener(this, &PlayerUI::OnSetPlayerHPEvent);
  unit.EventCenter.AddListener(this, &PlayerUI::OnShowMsgEvent);
  unit.EventCenter.AddListener(this, &PlayerUI::OnShowAttackIcon);
  unit.EventCenter.AddListener(this, &PlayerUI::OnShowHide);
}

void PlayerUI::Update() {
  APlayer* unit = SelfPlayer.Get();
  if (unit == nullptr) return;
  const auto elapsed = static_cast<float>(Engine::Get().DeltaTime());
  doTime -= elapsed;
  effectTime += elapsed;
  damageTime += elapsed;
  restoreTime += elapsed;

  unit->RunStealth(elapsed);
  // DoEvent returns the wait until the next action. It replaces the timer and is not added to it,
  // so time overshot by a slow frame is not made up.
  if (doTime <= 0) doTime = unit->DoEvent();
  if (effectTime > kEffectStep) RunCooldownsAndEffects(*unit);
  // One text at most leaves the queue per 0.1 seconds, so a full queue of 30 takes about 3 seconds
  // to clear.
  if (damageTime > kTextGap) {
    damageTime = 0;
    ShowNextToast();
  }
  if (restoreTime >= kRestoreStep) {
    restoreTime = 0;
    unit->AutoRestore();
  }
}

void PlayerUI::RunCooldownsAndEffects(APlayer& unit) {
  // The unit gets the time that really passed, up to a cap: 0.22 seconds count in full, but a
  // stall of 2 seconds counts as 0.3. The timer is reset before the work starts, so the next turn
  // waits a full step however this one ends.
  const float seconds = std::min(std::exchange(effectTime, 0), kLongestEffectStep);
  Engine::Get().Guard("a unit's effects", [&] {
    unit.DoCD(seconds);
    unit.DoEffect(seconds);
  });
}

void PlayerUI::StandAt(Vector2 position) {
  motion_.Stop();
  destination_ = position;
  SetPosition(position);
}

// Starts from the end of the previous walk, not from where the model is now: a walk to B
// interrupted by one to C jumps to B and then heads for C. That keeps the model in step with the
// cells, but it needs a StandAt first to give the destination a meaning.
void PlayerUI::WalkTo(Vector2 position, double seconds) {
  StandAt(destination_);
  destination_ = position;
  PlayMotion(MoveTo(this, position, seconds));
}

void PlayerUI::PlayMotion(Routine motion) {
  motion_.Stop();
  motion_ = StartRoutine(std::move(motion));
}

// The routine is not kept in motion_, so a later StandAt or PlayMotion does not cancel the
// removal.
void PlayerUI::LeaveAfter(double seconds) { StartRoutine(Leave(seconds)); }

Routine PlayerUI::Leave(double seconds) {
  co_await WaitSeconds(seconds);
  // The unit may have been removed by other means during the wait, hence the check.
  if (SelfPlayer) Units().RemoveDeadPlayers(*SelfPlayer);
}

void PlayerUI::OnPointerClick() {
  Hero* hero = Units().GetHero();
  // Clicks do nothing without a hero or on a unit of the hero's own group, the hero included.
  if (hero == nullptr || !SelfPlayer || SelfPlayer->GroupId == hero->GroupId) return;
  // The old target's mark goes off before the new one goes on. Clicking the current target again
  // therefore leaves it marked.
  if (APlayer* former = hero->Enemy()) former->EventCenter.Raise(ShowAttackIcon{.NeedShow = false});
  hero->SetEnemy(SelfPlayer.Get());
  SelfPlayer->EventCenter.Raise(ShowAttackIcon{.NeedShow = true});
}

void PlayerUI::OnSetNameEvent(const SetPlayerNameEvent& event) {
  // The event carries just the name; the quality is read from the unit, so it must be set before
  // the event is raised. Qualities 2 to 4 are coloured, others stay plain.
  const int quality = SelfPlayer->Quality;
  const bool colored = quality >= kFirstColoredQuality && quality <= kLastColoredQuality;
  tmp_Info_Name.SetText(
      colored ? StringHelper::Colored(QualityConfigHelper::GetQualityColor(quality), event.Name)
              : event.Name);
  ShowPortrait(*SelfPlayer);
}

void PlayerUI::ShowPortrait(const APlayer& unit) {
  const auto show = [this](std::string sprite, bool giant = false) {
    image_Background.SetSprite(std::move(sprite));
    // The size is set every time, so a model that showed a giant returns to one cell.
    image_Background.SetSize(giant ? kGiantSize : MapData::CellSize);
  };
  // The world mode must be tested before the general enemy case, which would otherwise catch its
  // monsters too.
  if (unit.Camp == PlayerType::Enemy && unit.RuleType == RuleType::World) {
    show(PrefabHelper::GetMonsterWorld(unit.FashionId), /*giant=*/true);
  } else if (unit.Camp == PlayerType::Enemy) {
    show(PrefabHelper::GetMonster(unit.Quality));
  } else if (unit.Camp == PlayerType::Valet) {
    show(PrefabHelper::GetValet(unit.FashionId), unit.FashionId == kGiantValet);
  } else if (unit.Camp == PlayerType::Defend) {
    show(PrefabHelper::MonsterDefend());
  } else {
    show(PrefabHelper::GetFashion(unit.FashionId));
  }
}

void PlayerUI::OnSetPlayerHPEvent(const SetPlayerHPEvent& /*event*/) {
  const APlayer& unit = *SelfPlayer;
  // While a shield stands only its own bar is updated. The hit point bar keeps its last reading,
  // without its title, until an event arrives with no shield left.
  const bool shielded = unit.SP > 0 && unit.MaxSP > 0;
  sp_Progress.SetActive(shielded);
  if (shielded) {
    sp_Progress.SetProgress(unit.SP, unit.MaxSP);
    hp_Progress.HideTitle();
  } else {
    hp_Progress.ShowTitle();
    hp_Progress.SetProgress(unit.HP, unit.MaxHP());
  }
}

void PlayerUI::OnShowMsgEvent(const ShowMsgEvent& event) {
  if (!ShowUI) return;
  // A full queue gives up its oldest text, so the newest hits are the ones still shown.
  if (msgTaskList.size() == kMaxQueuedTexts) msgTaskList.pop_front();
  msgTaskList.push_back(event);
}

void PlayerUI::ShowNextToast() {
  if (msgTaskList.empty()) return;
  const ShowMsgEvent& message = msgTaskList.front();
  Text& text = tran_Barrage.Add<Text>("Msg", message.Content);
  text.SetColor(QualityConfigHelper::GetMsgColor(message.Type));
  // `message` refers to the front of the queue, so its content and type must be read before this
  // line destroys it.
  msgTaskList.pop_front();
  text.SetPosition(kTextStart);
  text.StartRoutine(Float(&text));
}

void PlayerUI::OnShowAttackIcon(const ShowAttackIcon& event) {
  tran_Attack.SetScale(event.NeedShow ? 1 : 0);
}

void PlayerUI::OnSetBackgroundColorEvent(const SetBackgroundColorEvent& event) {
  // Adding 0.5 rounds to the nearest step: a channel of 0.5 gives 127.5 + 0.5 = 128, written as 80
  // in hexadecimal.
  const auto byte = [](float channel) { return Saturate<std::uint8_t>(channel * 255.0 + 0.5); };
  const Color& color = event.Color;
  image_Background.SetColor(
      fmt::format("{0:02X}{1:02X}{2:02X}", byte(color.r), byte(color.g), byte(color.b)));
  image_Background.SetAlpha(color.a);
}

void PlayerUI::OnShowHide(const ShowHideEvent& event) {
  // This shares the portrait's alpha with the background colour event, so whichever comes last
  // decides it.
  image_Background.SetAlpha(event.IsHide ? kHiddenAlpha : 1);
}

}  // namespace idle
