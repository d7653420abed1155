/*
 * Drives the panel that rerolls a worn piece, as a state machine whose Enter decides which buttons
 * show. A manual roll pays, shows the candidate and waits in Deciding until Decide keeps or drops
 * it. An automatic run is advanced by Update, which calls RunPass at intervals; the run drops
 * candidates until one matches the settings, a payment fails or the passes run out. Selecting a
 * piece or reloading goes through Show, which returns to Idle and so ends a run.
 */
#include "ui/forge/pieces/Panel_Refresh.h"

#include <algorithm>

#include "core/Log.h"
#include "core/events/ForgeEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/Equip.h"
#include "items/EquipTier.h"
#include "items/ItemHelper.h"
#include "items/random/RandomHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Slots.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kStone = ItemHelper::SpecailEquipRefreshId;
constexpr int AutoFrequency = 20;  // Frames a pass.

constexpr int kManualSaveInterval = 7;
constexpr int kAutoSaveInterval = 35;
constexpr int kFirstSavedResult = 6;
constexpr int kResultsBetweenUploads = 10;
constexpr int kUploadPercent = 1;

// The price of a roll climbs in steps with the rolls made today.
std::int64_t GetUpCount() {
  constexpr std::int64_t kRollsPerStep = 200;
  constexpr std::int64_t kLastStep = 10;
  constexpr std::int64_t kStonesPerStep = 10;
  return std::min(Player().RedRefreshCount.Data / kRollsPerStep + 1, kLastStep) * kStonesPerStep;
}

}  // namespace

// Rune and suit ids of 0 or less mean there is none, so their rows are hidden and not filled.
void RefreshAttr::Show(const AttrEntries& entries, int runeId, int suitId) {
  AttrList.Resize(entries.size());
  for (std::size_t i = 0; const auto& [attrId, value] : entries) {
    AttrList[i++].SetText(StringHelper::FormatAttrText(attrId, static_cast<double>(value)));
  }
  ItemRune.SetActive(runeId > 0);
  if (runeId > 0) ItemRune.SetContent(runeId);
  ItemSuit.SetActive(suitId > 0);
  if (suitId > 0) ItemSuit.SetContent(suitId);
  SetActive(true);
}

Panel_Refresh::Panel_Refresh(Node* parent, std::string name) : ForgePanel(parent, std::move(name)) {
  Btn_Refesh.OnClick.Add([this] { RollByHand(); });
  Btn_OK.OnClick.Add([this] { Decide(true); });
  Btn_Cancle.OnClick.Add([this] { Decide(false); });
  Btn_Auto.OnClick.Add([this] { StartAuto(); });
  Btn_Auto_Close.OnClick.Add([this] { Enter(State::Idle); });
  Btn_Setting.OnClick.Add([this] { Tf_Setting.SetActive(true); });
  // New settings stop a running search, but a candidate awaiting a decision stays open. Entering
  // the same state again still matters, as it swaps the manual and automatic buttons.
  Tf_Setting.OnConfirmed.Add([this] { Enter(state_ == State::Auto ? State::Idle : state_); });
}

void Panel_Refresh::Start() {
  ForgePanel::Start();
  GlobalBus().AddListener(this, &Panel_Refresh::OnSelect);
}

void Panel_Refresh::Load() {
  SelectEquip = nullptr;
  items.Fill(Player().CurrentPlan(EquipFamily::Normal), 1, Slots::kSetSize,
             [](const Equip& piece) { return piece.GetQuality() >= kRedQuality; });
  Txt_Hint.SetText(items.OffersAny() ? "请选择一件装备" : "穿戴红装后可以洗练");
  Show();
}

void Panel_Refresh::OnSelect(const RefershSelectEvent& event) {
  SelectEquip = event.Equip;
  Show();
}

// Hides the candidate until a roll has been paid for. Enter reads SelectEquip, so the selection
// must be set before this is called.
void Panel_Refresh::Show() {
  Txt_Title.SetText(SelectEquip ? SelectEquip->Name : "词条洗练");
  Txt_Hint.SetActive(!SelectEquip);
  AttrOld.SetActive(SelectEquip != nullptr);
  AttrNew.SetActive(false);
  if (SelectEquip) {
    AttrOld.Show(SelectEquip->AttrEntryList, SelectEquip->RuneConfigId, SelectEquip->SuitConfigId);
    SelectEquip->CheckReFreshCount();
  }
  Enter(State::Idle);
  ShowCost();
}

void Panel_Refresh::ShowCost() {
  txt_Total.SetText(fmt::format("今日洗练总次数：{}次", Player().RedRefreshCount.Data));
  cost.SetContent(kStone, GetUpCount());
}

void Panel_Refresh::Enter(State state) {
  state_ = state;
  // A piece without random entries cannot be rolled, so neither roll button appears for it.
  const bool canRoll = state == State::Idle && SelectEquip && !SelectEquip->AttrEntryList.empty();
  Btn_Refesh.SetActive(canRoll && !Tf_Setting.IsAutomatic());
  Btn_Auto.SetActive(canRoll && Tf_Setting.IsAutomatic());
  Btn_Auto_Close.SetActive(state == State::Auto);
  Btn_OK.SetActive(state == State::Deciding);
  Btn_Cancle.SetActive(state == State::Deciding);
}

// The price is read once, before the counter goes up, since the increment may move it to the next
// step.
bool Panel_Refresh::DoFrefresh() {
  const auto price = GetUpCount();
  if (!TryPay(Cost().Material(kStone, price), fmt::format("您的洗练石不足{}个", price)))
    return false;
  ++Player().RedRefreshCount.Data;
  return true;
}

void Panel_Refresh::ShowResult(int saveInterval) {
  const EquipData& candidate = SelectEquip->Data;
  AttrNew.Show(candidate.GetAttrList(), candidate.GetRuneId(), candidate.GetSuitId());
  ShowCost();
  NoteResult(saveInterval);
}

void Panel_Refresh::RollByHand() {
  if (!SelectEquip) return Refuse("请先选择一个装备");
  if (!DoFrefresh()) return;
  ShowResult(kManualSaveInterval);
  Enter(State::Deciding);
}

// Outside Deciding there is no paid candidate, so the call does nothing. The outfit is applied
// again only when the piece has really changed.
void Panel_Refresh::Decide(bool keep) {
  if (state_ != State::Deciding) return;
  SelectEquip->Refesh(keep);
  if (keep) ApplyOutfit();
  Show();
}

void Panel_Refresh::StartAuto() {
  if (!SelectEquip) return;
  AutoCount = 0;
  Enter(State::Auto);
}

// The frame counter is not reset between runs, so the first pass comes 1 to 20 frames after the
// start.
void Panel_Refresh::Update() {
  if (state_ != State::Auto) return;
  AutoTotal = (AutoTotal + 1) % AutoFrequency;
  if (AutoTotal == 0) RunPass();
}

// Auto is entered only with a piece selected, and clearing the selection leaves it, so SelectEquip
// can be used unchecked here.
void Panel_Refresh::RunPass() {
  for (int roll = 0; roll < Tf_Setting.RollsPerPass() && state_ == State::Auto; ++roll) {
    if (!DoFrefresh()) {
      Enter(State::Idle);
    } else if (Tf_Setting.Matches(SelectEquip->Data.GetAttrList())) {
      // The match is not dropped: it stays the piece's candidate, and leaving Auto ends the loop
      // before another roll could be paid for.
      Enter(State::Deciding);
    } else {
      SelectEquip->Refesh(false);
      if (AutoCount >= Tf_Setting.MostPasses()) Enter(State::Idle);
    }
  }
  ++AutoCount;
  ShowResult(kAutoSaveInterval);
}

// Counts results shown, so a pass of 20 rolls counts once. Manual results save at counts 6, 13 and
// 20, automatic ones at 6, 41 and 76. An upload needs at least 11 results since the last one and
// then has a 1 percent chance, tried only when no local save is due.
void Panel_Refresh::NoteResult(int saveInterval) {
  if (++RefreshCount % saveInterval == kFirstSavedResult) {
    Log::Debug(fmt::format("Refresh save : {}", RefreshCount));
    Game().SaveData();
  } else if (RefreshCount - AutoSaveCount > kResultsBetweenUploads &&
             RandomHelper::RandomRate(kUploadPercent)) {
    Log::Debug(fmt::format("Refresh save net: {}", RefreshCount));
    AutoSaveCount = RefreshCount;
    Game().SaveNetData();
  }
}

}  // namespace idle
