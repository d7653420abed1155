/*
 * Lets the player claim rewards against daily counters kept in the player's data. A button goes
 * through `ReadAd`, which checks the counter and hands over to `RewardAd`, where the reward is
 * computed, paid, counted and announced. The video and countdown routes end in the same
 * `RewardAd`, so the daily limit is enforced there for all of them. A separate error counter and a
 * cool-down clock serve the video route, and the counter texts are rewritten after each change.
 */
#include "ui/shell/rewards/Com_AD.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/ShellEvents.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "game/host/RewardedAd.h"
#include "items/BattleMsgHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"
#include "ui/shell/rewards/AdRewards.h"

namespace idle {
namespace {

// With two counts to a claim, a counter runs 0, 2, 4, 6 and so allows three claims.
constexpr int kCountsPerDay = 6;
// A claim counts, and pays, double.
constexpr int kClaimRate = 2;
constexpr int kShortestFakeAd = 45;
constexpr int kLongestFakeAd = 59;

// Ties a kind to the names under which its button and its counter text are added to the panel.
struct Kind {
  ADTypeEnum type;
  const char* button;
  const char* counter;
};
constexpr std::array kKinds{
    Kind{ADTypeEnum::GoldCount, "Btn_Read1", "txt_Reward_Gold_Count"},
    Kind{ADTypeEnum::ExpCount, "Btn_Read2", "txt_Reward_Exp_Count"},
    Kind{ADTypeEnum::CopyTicketCount, "Btn_Read3", "txt_Reward_Copy_Ticket_Count"},
    Kind{ADTypeEnum::StoneCount, "Btn_Read4", "txt_Reward_Stone_Count"},
};

// Today's counter of a kind, which is added if the save lacks it.
ADData& CounterOf(ADTypeEnum type) {
  // A later call may append to the same list, so fetch the counter again instead of holding on to
  // the reference.
  ADShowData& today = Player().ADShowData;
  if (ADData* counter = today.GetADShowStatus(type)) return *counter;
  return today.ADDatas.emplace_back(
      ADData{.ADType = static_cast<int>(type), .MaxShowCount = kCountsPerDay});
}

std::string CountText(ADTypeEnum type) {
  const ADData& counter = CounterOf(type);
  return fmt::format("{0}/{1}", counter.CurrentShowCount, counter.MaxShowCount);
}

}  // namespace

Com_AD::Com_AD(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/rewards/Com_AD") {
  for (const Kind& kind : kKinds) {
    claims_.push_back({kind.type, Add<Button>(kind.button), Add<Text>(kind.counter)});
    // The handler captures the kind by value. A reference to the element of `claims_` could dangle
    // when the vector grows.
    claims_.back().button.OnClick.Add([this, type = kind.type] { ReadAd(type); });
  }
  tran_FakeAD.SetActive(false);
}

void Com_AD::OnBattleStart() {
  GlobalBus().AddListener<DayTurnedEvent>(this, [this](const DayTurnedEvent&) { UpdateAdData(); });
}

void Com_AD::Open() {
  UpdateAdData();
  SetActive(true);
}

void Com_AD::Update() {
  const auto now = TimeHelper::ClientNowSeconds();
  // A cool-down of 30 begun 12 seconds ago shows 18. Once it has run out the difference turns
  // negative and is shown as 0.
  const auto left = Player().AdLastTime + CD_Time - now;
  txt_Time.SetText(fmt::format("倒计时:{}", std::max<std::int64_t>(0, left)));
}

void Com_AD::UpdateAdData() {
  // Reading a counter for its text also creates it when it is absent, so after this call the
  // player has one for each kind and for the errors.
  for (const Claim& claim : claims_) claim.counter.SetText(CountText(claim.type));
  txt_Error_Count.SetText("失败次数:" + CountText(ADTypeEnum::ErrorCount));
}

// Hides all four claim buttons for a second, which keeps quick repeated taps from claiming again.
Routine Com_AD::RestButtons() {
  for (const Claim& claim : claims_) claim.button.SetActive(false);
  co_await WaitSeconds(1);
  for (const Claim& claim : claims_) claim.button.SetActive(true);
}

void Com_AD::ReadAd(ADTypeEnum type) {
  // The pause starts before the check, so a refused tap rests the buttons as well.
  StartRoutine(RestButtons());
  if (!CheckCount(type)) {
    return Refuse("广告次数已用尽，请观看其它广告或明日再来");
  }
  RewardAd(type, true);
}

bool Com_AD::CheckCount(ADTypeEnum type) {
  const ADData& counter = CounterOf(type);
  return counter.CurrentShowCount < counter.MaxShowCount;
}

void Com_AD::RewardAd(ADTypeEnum type, bool real) {
  // The limit is tested here too, because the video and countdown routes arrive without having
  // called `CheckCount`.
  if (CounterOf(type).CurrentShowCount >= kCountsPerDay) return;
  User& user = Player();
  const auto reward = AdReward::Of(user, type, kClaimRate, real);
  auto line =
      BattleMsgHelper::BuildGiftPackMessage("广告奖励", reward.Exp, reward.Gold, reward.Items);
  // Items go first, since they are the part that can be refused. Leaving here means that nothing
  // is counted, no gold or experience is added and no message is sent.
  if (!TryPay(Cost(), {}, reward.Items)) return;

  CounterOf(type).CurrentShowCount += kClaimRate;
  user.AddExpAndGold(reward.Exp, reward.Gold);
  user.Record.AddRecord(RecordType::AdReal, 1);
  GlobalBus().Raise(BattleMsgEvent{.Message = std::move(line)});
  UpdateAdData();
}

void Com_AD::OnVideoResult(ADTypeEnum type, int result) {
  const AdStateEnum state{result};
  if (state == AdStateEnum::Reward) {
    txt_FakeAD.SetText(txt_FakeAD.GetText() + "获得奖励");
    RewardAd(type, true);
    CD_Time = Time_Success;
  } else if (state == AdStateEnum::NotSupport || state == AdStateEnum::LoadFail) {
    ErrorAd();
    CD_Time = Time_Error;
  } else {
    // Any other result leaves the cool-down and its clock untouched.
    return;
  }
  Player().AdLastTime = TimeHelper::ClientNowSeconds();
}

void Com_AD::ErrorAd() {
  // Failures go up by one each, not by the claim rate, so with a maximum of six the sixth failure
  // makes `CheckErrorPlatform` true.
  ++CounterOf(ADTypeEnum::ErrorCount).CurrentShowCount;
  Refuse("广告加载失败,请稍候再试");
  UpdateAdData();
}

bool Com_AD::CheckErrorPlatform() { return !CheckCount(ADTypeEnum::ErrorCount); }

bool Com_AD::CheckCd() const {
  const auto now = TimeHelper::ClientNowSeconds();
  // The wait has to be exceeded, not just reached: with a cool-down of 30, a call at exactly 30
  // seconds still returns false.
  if (now - Player().AdLastTime <= CD_Time) return false;
  Player().AdLastTime = now;
  return true;
}

void Com_AD::ReadFakeAd(ADTypeEnum type) {
  StartRoutine(ShowFakeAD([this, type] { RewardAd(type, false); }));
}

// The callback is taken by value because the coroutine goes on after its caller has returned; a
// reference to the caller's temporary would dangle. It runs only when the countdown has reached
// zero and the node is hidden.
Routine Com_AD::ShowFakeAD(std::function<void()> endCallback) {
  tran_FakeAD.SetActive(true);
  for (int left = Engine::Get().Random().Range(kShortestFakeAd, kLongestFakeAd + 1); left > 0;
       --left) {
    txt_FakeAD.SetText(fmt::format("再看{0}秒广告就发奖励", left));
    co_await WaitSeconds(1);
  }
  tran_FakeAD.SetActive(false);
  endCallback();
}

}  // namespace idle
