/*
 * Lists the defend levels and starts a fight or a sweep for the one tapped. ShowLevel and
 * OnClick_Start judge a level by the same two things: BestWave, derived from one achievement
 * total, and the level's current record. A fight takes an entry and raises the start event, while
 * a sweep adds up the rewards of the waves and pays them out in place.
 */
#include "ui/features/dungeons/choosers/Dialog_Defend.h"

#include <fmt/format.h>

#include <array>

#include "config/Required.h"
#include "config/tables/modes/DefendTables.h"
#include "core/AppHelper.h"
#include "core/events/BagEvents.h"
#include "core/events/ModeEvents.h"
#include "core/text/StringHelper.h"
#include "items/drops/DropHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

// The length of this list is the number of rows shown, and level 1 is its first entry.
constexpr std::array names{"普通", "困难", "噩梦", "地狱", "深渊", "混沌", "虚无"};

// The most waves ever held on a level; negative while it is locked.
std::int64_t BestWave(int level) {
  // The total runs on from level to level. With kWaves at 100, a total of 250 gives 150 on level
  // 2, 50 on level 3 and -50 on level 4, which is locked. A total of exactly 200 gives 0 on level
  // 3 and opens it.
  return Player().GetAchievementProgeress(AchievementSourceType::Defend) -
         std::int64_t{level - 1} * Dialog_Defend::kWaves;
}

void ShowLevel(ChoiceRow& row, int level) {
  row.Id = level;
  const std::string name = Dialog_Defend::LevelName(level);
  const auto best = BestWave(level);
  const DefendRecord* record = Player().DefendData.GetCurrentRecord(level);
  if (best < 0) {
    // Level 1 gets here only with a negative total, so level - 1 stays a valid name.
    row.Offer(name, fmt::format("通关「{0}」后开启", Dialog_Defend::LevelName(level - 1)));
    // Close has to follow Offer, which would bring the button back and hide the mark.
    row.Close("未开启");
  } else if (!record) {
    // A level without a current record counts as finished for today. This is tested before the
    // sweep, so a level held earlier also closes.
    row.Offer(name, "明日可再次挑战");
    row.Close("已结束");
  } else if (best >= Dialog_Defend::kWaves) {
    row.Offer(name, "已守住，可直接领取全部奖励");
    row.Btn_Start.SetText("扫荡");
  } else {
    row.Offer(name,
              fmt::format("今日第{0}波 · 最佳{1}波 · 可进入{2}次", record->Progress.Data, best,
                          record->Count.Data),
              true);
  }
}

}  // namespace

Dialog_Defend::Dialog_Defend(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::Defend, "Dialog_Defend") {
  ItemList.OnStart.Add([this](int level) { OnClick_Start(level); });
}

void Dialog_Defend::OnBattleStart() { OpenOn<OpenDefendEvent>(); }

std::string Dialog_Defend::LevelName(int level) { return names.at(level - 1); }

void Dialog_Defend::OnEnable() {
  // The records must be built before Show, because ShowLevel reads them.
  Player().DefendData.BuildCurrent();
  Show();
}

void Dialog_Defend::Show() {
  ItemList.Resize(names.size());
  for (int level = 1; ChoiceRow * row : ItemList.All()) ShowLevel(*row, level++);
}

void Dialog_Defend::OnClick_Start(int level) {
  if (BestWave(level) < 0) return;
  AppHelper::DefendLevel = level;
  DefendRecord* record = Player().DefendData.GetCurrentRecord(level);
  if (!record || record->Count.Data <= 0) return Toast("没有了挑战次数", ToastTypeEnum::Failure);
  if (BestWave(level) >= kWaves) return Sweep(level);

  --record->Count.Data;
  SetActive(false);
  GlobalBus().Raise(CloseViewMoreEvent{});
  GlobalBus().Raise(DefendStartEvent{});
}

void Dialog_Defend::Sweep(int level) {
  double exp = 0;
  double gold = 0;
  for (int wave = 1; wave <= kWaves; ++wave) {
    const auto& band = Required(DefendConfigCategory::Instance().GetByLayerAndLevel(level, wave));
    exp += band.Exp;
    gold += band.Gold;
  }
  User& user = Player();
  const idle::ItemList items = DropHelper::BuildDropItem(user.DefendData.GetDropIdList(level));
  // Experience and gold are added only after the payment has gone through. If it is refused, the
  // sweep ends here and the level is not completed.
  if (!TryPay(Cost(), {}, items)) return;

  user.AddExpAndGold(exp, gold);
  // Completed before Show, so that the rows are redrawn from the updated record.
  user.DefendData.Complete();
  Show();
  GlobalBus().Raise(ShowDropEvent{
      .Items = items,
      .Message = fmt::format("获得金币：{0} 经验：{1}", StringHelper::FormatNumber(gold),
                             StringHelper::FormatNumber(exp))});
}

}  // namespace idle
