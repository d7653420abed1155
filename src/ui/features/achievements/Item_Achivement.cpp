/*
 * Fills one achievement row and sends the player's claim. SetItem stores the step and its
 * progress, then derives texts, colours and the claim button from two facts: whether the goal is
 * reached and whether the step is already claimed. A click runs Active, which tests the stored
 * progress again and raises an event with the step's id. The row changes no player data, so its
 * look stays as it is until SetItem is called again.
 */
#include "ui/features/achievements/Item_Achivement.h"

#include "config/tables/growth/GoalTables.h"
#include "core/enums/ProgressEnums.h"
#include "core/events/FeatureEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "ui/shell/common/Prompts.h"

namespace idle {
namespace {

constexpr auto kClaimedColor = "FFFF00";
constexpr auto kPlainColor = "D8CAB0";
constexpr auto kUnmetColor = "FF0000";

std::string RewardText(const AchievementConfig& step) {
  switch (AchievementRewardType{step.RewardType}) {
    case AchievementRewardType::Attr:
      return "成就属性:" + StringHelper::FormatAttrText(step.AttrId, step.AttrValue);
    case AchievementRewardType::Suit:
      return "成就属性:装备技能套装上限 -1";
    case AchievementRewardType::Stone:
      return fmt::format("成就属性:装备分解精炼石数量 + {}", step.AttrValue);
    case AchievementRewardType::SoulRing:
      return fmt::format("成就属性:魂环碎片掉落数量 + {}", step.AttrValue);
    case AchievementRewardType::Tower:
      return fmt::format("成就属性:离线闯关寻怪时间 - {}", step.AttrValue);
    case AchievementRewardType::Skill:
      return fmt::format("成就属性:技能出战栏 + {}", step.AttrValue);
  }
  // A reward type that matches no case ends here, and the row then names no reward.
  return "";
}

}  // namespace

Item_Achivement::Item_Achivement(Node* parent, std::string name) : Node(parent, std::move(name)) {
  Btn_Active.OnClick.Add([this] { Active(); });
}

void Item_Achivement::SetItem(const AchievementConfig& config, std::int64_t progress, bool active) {
  // Only the address is kept, so the config entry must outlive the row.
  Config = &config;
  Progress = progress;
  const bool reached = progress >= config.Condition;
  Txt_Name.SetText(config.Name);
  Txt_Des.SetText(StringHelper::Fmt(config.Memo, config.Condition));
  Txt_Attr.SetText(StringHelper::Colored(active ? kClaimedColor : kPlainColor, RewardText(config)));
  // With a Condition of 100, a progress of 40 shows "40/100" in the unmet colour and no button,
  // while 100 shows the plain colour and the button.
  Txt_Progress.SetText(StringHelper::Colored(reached ? kPlainColor : kUnmetColor,
                                             fmt::format("{}/{}", progress, config.Condition)));
  Bar.SetRange(0, static_cast<double>(config.Condition));
  Bar.SetValue(static_cast<double>(progress));
  Txt_Progress.SetActive(!active);
  Bar.SetActive(!active);
  Btn_Active.SetActive(!active && reached);
}

void Item_Achivement::Active() const {
  if (!Config) return;
  if (Progress < Config->Condition) return Refuse("您还没有完成");
  GlobalBus().Raise(ActiveAchievementEvent{.Id = Config->Id});
}

}  // namespace idle
