/*
 * Defends the city through numbered waves, resuming from the wave, hit points and entries passed
 * in. On an empty field the Start flag decides between settling a wave and loading the next. Each
 * settled wave writes progress and city health to the attempt's record. The attempt is completed
 * once the last wave is settled or the city falls.
 */
#include "battle/modes/waves/Battle_Defend.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleParams.h"
#include "battle/PlayerManager.h"
#include "battle/modes/waves/Defend.h"
#include "battle/modes/waves/Monster_DefendNew.h"
#include "config/Required.h"
#include "config/tables/modes/DefendTables.h"
#include "core/AppHelper.h"
#include "core/Numeric.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kWavesPerBuff = 10;

}  // namespace

Battle_Defend::Battle_Defend(const BattleParams& params)
    : AWaveRule(RuleType::Defend),
      Level(AppHelper::DefendLevel),
      Progress(Saturate<int>(params.Long("progress"))),
      PauseCount(params.Long("count")) {
  LoadDefend(params.Long("hp"));
}

void Battle_Defend::LoadDefend(std::int64_t hp) {
  defendPlayer = Units().LoadDefend(std::make_unique<Defend>(hp));
}

void Battle_Defend::DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) {
  // A fallen city stops here even on an empty field, so the wave in which it fell is not paid;
  // CheckGameResult closes the attempt.
  if (EnemiesAlive() > 0 || CityHasFallen()) return;
  if (!Start) {
    FinishWave();
  } else if (Progress <= MaxProgress) {
    StartWave();
  } else {
    Player().DefendData.Complete();
    Report("守卫成功");
    End();
  }
}

void Battle_Defend::CheckGameResult() {
  if (CityHasFallen()) {
    Player().DefendData.Complete();
    Report("守卫失败");
    GameOver();
  } else {
    ABattleRule::CheckGameResult();
  }
}

void Battle_Defend::StartWave() {
  // Waves 1 to 10 form group 1 and wave 11 opens group 2. The choice is offered again at each wave
  // until BuffDict holds the group.
  const int group = (Progress - 1) / kWavesPerBuff + 1;
  if (!Record().BuffDict.contains(group)) {
    GlobalBus().Raise(DefendBuffSelectEvent{.Level = Level, .Index = group});
  }
  AnnounceWave(Progress);
  for (const int quality : MonsterList) {
    Units().LoadMonsterDefend(std::make_unique<Monster_DefendNew>(Level, Progress, quality));
  }
  GlobalBus().Raise(ShowDefendInfoEvent{.Count = Progress, .PauseCount = PauseCount});
  Start = false;
}

void Battle_Defend::FinishWave() {
  std::int64_t& best = Player().MagicRecord[AchievementSourceType::Defend].Data;
  // Levels are laid end to end: level 3, wave 40 scores 2 * 100 + 40 = 240.
  best = std::max<std::int64_t>(best, (Level - 1) * MaxProgress + Progress);
  // Paid while Progress still names the cleared wave; it moves on below.
  BuildRewardNew();

  Start = true;
  DefendRecord& record = Record();
  record.Progress.Data = ++Progress;
  record.Hp.Data = Saturate<std::int64_t>(defendPlayer->HP);
}

void Battle_Defend::BuildRewardNew() const {
  const auto& row = Required(DefendConfigCategory::Instance().GetByLayerAndLevel(Level, Progress));
  const int dropId = Player().DefendData.GetDropId(Level, Progress);
  const auto* drop = DefendDropConfigCategory::Instance().GetConfig(Level, dropId);
  PayWave("守卫沙城", Progress, {row.Exp, row.Gold, dropId, drop != nullptr ? drop->Number : 1});
}

// An empty reference counts as a fallen city.
bool Battle_Defend::CityHasFallen() const { return !defendPlayer || !defendPlayer->IsSurvice(); }

DefendRecord& Battle_Defend::Record() const {
  DefendRecord* record = Player().DefendData.GetCurrentRecord(Level);
  if (record == nullptr) throw std::logic_error("the defend level has no open attempt");
  return *record;
}

}  // namespace idle
