/*
 * Writes a bar's numbers across it, and keeps the bar of type PlayerExp in step with the player's
 * experience. Bars of other types subscribe to nothing and wait for SetProgress.
 */
#include "ui/shell/common/Com_Progress.h"

#include <fmt/format.h>

#include "core/events/PlayerEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

void Com_Progress::OnBattleStart() {
  if (type_ != ProgressType::PlayerExp) return;
  // Fills the bar at once, without waiting for the first update. The empty event will do, since
  // ShowPlayerExp reads the player and not its argument.
  ShowPlayerExp({});
  Player().EventCenter.AddListener(this, &Com_Progress::ShowPlayerExp);
}

void Com_Progress::SetProgress(double current, double total) {
  Show(current, total,
       fmt::format("{}{}/{}", type_ == ProgressType::PlayerExp ? "EXP:" : "",
                   StringHelper::FormatNumber(current), StringHelper::FormatNumber(total)));
}

void Com_Progress::ShowPlayerExp(const UserInfoUpdateEvent&) {
  SetProgress(Player().MagicExp.Data, Player().MagicUpExp.Data);
}

}  // namespace idle
