/*
 * Fights the endless waves one at a time, with progress and revives in the day's record and the
 * best wave in the player's counters. Start alternates the work: an empty field either settles the
 * wave just fought or loads the next one. The entry time taken in StartWave feeds UseTime, which
 * FinishWave reads to decide on a skip. Deaths are handled apart, in CheckGameResult.
 */
#include "battle/modes/waves/BattleRule_Infinite.h"

#include <algorithm>
#include <utility>

#include "battle/FightClock.h"
#include "battle/PlayerManager.h"
#include "battle/modes/waves/Monster_Infinite.h"
#include "config/tables/modes/InfiniteTables.h"
#include "core/Numeric.h"
#include "core/events/BattleEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr int kExtraSkipPerThousand = 5;

// The divine materials are too rare to be left to the periodic save.
constexpr int kFirstDivineDrop = 220101;
constexpr int kFirstUploadedDrop = 220106;
constexpr int kLastDivineDrop = 220110;

// Drop 220103 triggers the first save only, 220107 both, and 220111 neither.
void Safeguard(int dropId) {
  if (dropId < kFirstDivineDrop || dropId > kLastDivineDrop) return;
  Game().SaveData();
  if (dropId >= kFirstUploadedDrop) Game().SaveNetData();
}

}  // namespace

void BattleRule_Infinite::SpendRevive(InfiniteRecord& record) {
  record.Count.Data = std::max<std::int64_t>(record.Count.Data - 1, 0);
}

void BattleRule_Infinite::DoMapLogic(int /*roundNum*/, double /*currentRoundTime*/) {
  if (!Start) {
    UseTime = SkipTime - FightClock::WholeSecondsSince(AttckTime);
    GlobalBus().Raise(ShowInfiniteInfoEvent{.Time = UseTime});
  }
  if (EnemiesAlive() > 0) return;

  InfiniteRecord* record = Player().InfiniteData.GetCurrentRecord();
  // Without a record there is nothing to settle or continue, so the run stops with no message and
  // no pay.
  if (record == nullptr) {
    End();
  } else if (!Start) {
    FinishWave(*record);
  } else if (record->Progress.Data <= MaxProgress) {
    StartWave(*record);
  } else {
    EndRun("无尽闯关成功，您就是神！！！");
  }
}

void BattleRule_Infinite::CheckGameResult() {
  if (!IsHeroDead()) return;
  InfiniteRecord* record = Player().InfiniteData.GetCurrentRecord();
  if (record == nullptr) return;

  // With 2 revives, the first death leaves 1 and the run goes on; the second leaves 0 and ends it.
  SpendRevive(*record);
  const std::int64_t revives = record->Count.Data;
  GlobalBus().Raise(ShowInfiniteInfoEvent{.Count = record->Progress.Data, .PauseCount = revives});
  if (revives > 0) {
    LoseHero();
  } else {
    EndRun("无尽闯关失败，请明天再来");
  }
}

void BattleRule_Infinite::StartWave(const InfiniteRecord& record) {
  const int wave = Saturate<int>(record.Progress.Data);
  AnnounceWave(wave);
  AttckTime = FightClock::Now();
  for (const int quality : MonsterList) {
    Units().LoadMonster(std::make_unique<Monster_Infinite>(wave, quality));
  }
  GlobalBus().Raise(
      ShowInfiniteInfoEvent{.Count = wave, .PauseCount = record.Count.Data, .Time = SkipTime});
  Start = false;
}

void BattleRule_Infinite::FinishWave(InfiniteRecord& record) {
  MagicData& counter = Player().MagicRecord[AchievementSourceType::Infinite];
  const int best = Saturate<int>(counter.Data);
  const int wave = Saturate<int>(record.Progress.Data);
  // The division is whole, so a best of 2500 allows 2 * 5 + 10 = 20 waves.
  const int longestSkip = best / 1000 * kExtraSkipPerThousand + SkipCount;
  // With that best, wave 100 leads to 120, but wave 2495 skips only the 5 waves up to the best. A
  // late clear, or one at or above the best, advances by 1.
  const int cleared = UseTime >= 0 && best > wave ? std::min(best - wave, longestSkip) : 1;

  counter.Data = std::max(best, wave);
  // Progress moves on before the pay loop, so that a save made by Safeguard comes after the
  // advance.
  record.Progress.Data = wave + cleared;
  Start = true;
  for (int level = wave; level < wave + cleared; ++level) BuildReward(level);
}

void BattleRule_Infinite::BuildReward(int level) const {
  const InfiniteConfig* band = InfiniteConfigCategory::Instance().GetByLevel(level);
  if (band == nullptr) return;
  const int dropId = Player().InfiniteData.GetDropId(level);
  // A missing drop row means a factor of 1, whereas a missing band leaves the level unpaid.
  const auto* drop = InfiniteDropConfigCategory::Instance().GetConfig(dropId, level);
  PayWave("无尽闯关", level, {band->Exp, band->Gold, dropId, drop != nullptr ? drop->Number : 1});
  Safeguard(dropId);
}

void BattleRule_Infinite::EndRun(std::string message) {
  Player().InfiniteData.Complete();
  Report(std::move(message));
  End();
}

}  // namespace idle
