#include "ui/features/menu/Exchanges.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/tables/goods/DropTables.h"
#include "config/tables/goods/FestiveTables.h"
#include "core/TimeHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

// The limited drop that pays the tokens also carries the festival's name and dates.
constexpr int kFestivalDropId = 1;
constexpr int kFestiveTiers = 5;
constexpr int kSunday = 0;
constexpr int kNewPlayerDays = 30;
constexpr const char* kFestiveLogText = "兑换节日奖励:";

const DropLimitConfig& Festival() {
  return DropLimitConfigCategory::Instance().Get(kFestivalDropId);
}

std::string DayText(std::int64_t ticks) {
  const auto date = DateTime::FromTicks(ticks);
  return fmt::format("{}月{}日", date.Month, date.Day);
}

// A clock set back before the player's creation counts as the first day.
std::int64_t WholeDaysPlayed() {
  const auto seconds = TimeHelper::ClientNowSeconds() - Player().First_Create_Time;
  return std::max<std::int64_t>(0, seconds / TimeHelper::kSecondsPerDay);
}

FestiveOffer OfferOf(const auto& row, int taken, bool unlocked) {
  return {.Id = row.Id,
          .Title = row.Title,
          .TargetName = row.TargetName,
          .TargetType = ItemType{row.TargetType},
          .TargetId = row.TargetId,
          .TargetCount = row.TargetCount,
          .Cost = row.Cost,
          .Max = row.Max,
          .Taken = taken,
          .Unlocked = unlocked};
}

}  // namespace

Dialog_Festive::Dialog_Festive(Node* parent, std::string name)
    : ExchangeDialog(parent, std::move(name), kFestiveLogText) {
  Txt_Des.SetActive(false);
}

const std::string& Dialog_Festive::FestivalName() { return Festival().Name; }

bool Dialog_Festive::IsOffered() {
  return TimeHelper::NowTicks() < Festival().EndTicks() + TimeHelper::kTicksPerDay;
}

void Dialog_Festive::Prepare() {
  Txt_Name.SetText(FestivalName());
  Txt_Time.SetText(fmt::format("活动持续时间 {0}00:00  到 {1}23:59  ",
                               DayText(Festival().StartTicks()),
                               DayText(Festival().EndTicks() - TimeHelper::kTicksPerDay)));
}

std::vector<FestiveOffer> Dialog_Festive::Offers() const {
  User& user = Player();
  const int currentStep = user.GetFestiveStep();
  const bool hasBegun = TimeHelper::NowTicks() > Festival().StartTicks();
  std::vector<FestiveOffer> offers;
  for (const auto& row : FestiveConfigCategory::Instance().GetAll()) {
    const bool unlocked = row.Step <= currentStep && row.RequireCycle <= user.Cycle.Data;
    auto& offer = offers.emplace_back(OfferOf(row, user.GetFestiveCount(row.Id), unlocked));
    offer.OnSale = hasBegun;
    if (row.Step > 0) offer.Title += fmt::format(" 档位（{}/{}）", row.Step, kFestiveTiers);
  }
  return offers;
}

void Dialog_Festive::CountExchanges(int offerId, int times) {
  Player().SaveFestiveCount(offerId, times);
}

Dialog_Festive_Week::Dialog_Festive_Week(Node* parent, std::string name)
    : ExchangeDialog(parent, std::move(name), "兑换快乐周末奖励:") {
  Txt_Time.SetActive(false);
  Txt_Name.SetText("快乐周末");
  Txt_Des.SetText("每周日开放，兑换次数每周重置");
}

bool Dialog_Festive_Week::IsOffered() { return TimeHelper::LocalNow().DayOfWeek() == kSunday; }

void Dialog_Festive_Week::Prepare() { Player().WeekData.Check(); }

std::vector<FestiveOffer> Dialog_Festive_Week::Offers() const {
  User& user = Player();
  std::vector<FestiveOffer> offers;
  for (const auto& row : FestiveWeekConfigCategory::Instance().GetAll()) {
    offers.push_back(
        OfferOf(row, user.WeekData.GetFestiveWeekCount(row.Id), row.Cycle <= user.Cycle.Data));
  }
  return offers;
}

void Dialog_Festive_Week::CountExchanges(int offerId, int times) {
  Player().WeekData.SaveFestiveWeekCount(offerId, times);
}

Dialog_Seven_Day::Dialog_Seven_Day(Node* parent, std::string name)
    : ExchangeDialog(parent, std::move(name), kFestiveLogText) {
  Txt_Time.SetActive(false);
  Txt_Name.SetText("七日新手礼");
}

bool Dialog_Seven_Day::IsOffered() { return WholeDaysPlayed() < kNewPlayerDays; }

void Dialog_Seven_Day::Prepare() {
  const auto daysLeft = std::max<std::int64_t>(0, kNewPlayerDays - 1 - WholeDaysPlayed());
  Txt_Des.SetText(fmt::format(
      "开局七天，每天解锁一批奖励，{}天之后关闭新手活动入口，请及时兑换完毕", daysLeft));
}

std::vector<FestiveOffer> Dialog_Seven_Day::Offers() const {
  const auto today = WholeDaysPlayed() + 1;
  std::vector<FestiveOffer> offers;
  for (const auto& row : SevenDayConfigCategory::Instance().GetAll()) {
    offers.push_back(OfferOf(row, Player().GetSevenDayCount(row.Id), row.Day <= today));
  }
  return offers;
}

void Dialog_Seven_Day::CountExchanges(int offerId, int times) {
  Player().SaveSevenDayCount(offerId, times);
}

}  // namespace idle
