/*
 * Shows the guide task, pays its reward and runs the clock beside it. Init draws the task that the
 * player's TaskId points to, and the battle page calls it again when a task changes. A tap runs
 * Reward, which pays, moves TaskId on and calls Init for the next task. Update runs apart from
 * this and touches only the clock.
 */
#include "ui/shell/battle/TaskNav.h"

#include <fmt/format.h>

#include "config/tables/growth/GoalTables.h"
#include "core/TimeHelper.h"
#include "core/events/BattleEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

const TaskConfig* CurrentTask() { return TaskConfigCategory::Instance().GetById(Player().TaskId); }

bool IsCurrentTaskDone() { return ValueOr(Player().TaskLog, Player().TaskId); }

// Builds the task's reward items, one per entry of RewardIdList. The three lists run in parallel;
// at() throws if the type or quality list is shorter than the id list.
ItemList RewardItems(const TaskConfig& task) {
  ItemList items;
  for (std::size_t i = 0; i < task.RewardIdList.size(); ++i) {
    const auto type = static_cast<ItemType>(task.RewardTypeList.at(i));
    const auto built =
        ItemHelper::BuildItems(type, task.RewardIdList[i], 1, task.QuanlityList.at(i));
    items.insert(items.end(), built.begin(), built.end());
  }
  return items;
}

}  // namespace

TaskNav::TaskNav(Node* parent, std::string name) : Component(parent, std::move(name)) {
  PlayerGuide.OnClick.Add([this] { Reward(); });
}

void TaskNav::Init() {
  const TaskConfig* task = CurrentTask();
  // With every task done the whole line goes, its clock included.
  SetActive(task != nullptr);
  if (!task) return;
  Done.Set(IsCurrentTaskDone() ? 1 : 0);
  PlayerGuide.SetText(StringHelper::Colored(QualityConfigHelper::GetTaskColor(IsCurrentTaskDone()),
                                            "[" + task->Memo + "]"));
}

void TaskNav::Update() {
  const auto second = TimeHelper::ClientNowSeconds();
  // Stores the new second and compares the old one in a single step, so the text is built once per
  // second and not on each frame.
  if (std::exchange(shownSecond_, second) == second) return;
  const DateTime now = TimeHelper::LocalNow();
  Txt_Time.SetText(fmt::format("{:02}-{:02} {}", now.Month, now.Day, now.TimeText()));
}

void TaskNav::Reward() {
  const TaskConfig* task = CurrentTask();
  if (!task || !IsCurrentTaskDone()) return Toast("任务没有完成");
  const ItemList items = RewardItems(*task);
  // Items go first because they can fail: a refusal returns before experience, gold and TaskId
  // change, so the reward can still be claimed later. A task without items skips this step.
  if (!items.empty() && !TryPay(Cost(), {}, items)) return;

  const auto exp = static_cast<double>(task->RewardExp);
  const auto gold = static_cast<double>(task->RewardGold);
  Player().AddExpAndGold(exp, gold);
  GlobalBus().Raise(BattleMsgEvent{
      .Message = BattleMsgHelper::BuildGiftPackMessage("完成任务奖励:", exp, gold, items)});
  // Moves on only after the payout, and Init then draws the next task or hides the line if there
  // is none.
  ++Player().TaskId;
  Init();
}

}  // namespace idle
