/*
 * Reads the running game into one Standing and prints it as a progress line or a CSV row. Measure
 * samples blows with the hero's own skills for the two hit figures and leaves minutesPlayed at 0.
 * IsFinite and IsBeyond then work on the copied numbers alone, without touching the game.
 */
#include "playthrough/Standing.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/DamageHelper.h"
#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "config/ConfigHelper.h"
#include "config/tables/combat/SkillTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

constexpr int kBlowsSampled = 50;
constexpr SkillType kBasicAttack{9};
constexpr int kSlotCount = 10;

// 0 when the hero has no skill of that type.
double AverageHit(const Hero& hero, SkillType type) {
  const AttributeBonus defenceless;
  double sum = 0;
  int blows = 0;
  for (const auto& skill : hero.SelectSkillList) {
    if (SkillType{skill->SkillPanel->Config().Type} != type) continue;
    // Each matching skill adds 50 blows to one common average, so two skills give a mean over 100.
    for (int blow = 0; blow < kBlowsSampled; ++blow, ++blows) {
      sum += DamageHelper::CalcDamage(hero.AttributeBonus, defenceless, *skill->SkillPanel).Damage;
    }
  }
  // Without a match, 0.0 / 0 would be NaN and IsFinite would fail.
  return blows > 0 ? sum / blows : 0;
}

}  // namespace

Standing Standing::Measure(int day) {
  using enum AttributeEnum;
  User& user = Player();
  const Hero& hero = *Units().GetHero();
  const double plainHit = AverageHit(hero, kBasicAttack);
  // Strength is a whole-number division: 1234 over ten slots gives 123. A hero without attack
  // skills still gets the plain blow as his hit.
  return {.day = day,
          .map = user.MapId,
          .floor = user.MagicTowerFloor.Data,
          .level = user.MagicLevel.Data,
          .rebirths = user.Cycle.Data,
          .strength = user.GetAchievementProgeress(AchievementSourceType::Strong) / kSlotCount,
          .gold = user.MagicGold.Data,
          .experience = user.MagicExp.Data,
          .power = user.AttributeBonus.GetPower(),
          .attack = hero.AttributeBonus.GetTotalAttrDouble(PhyAtt),
          .defence = hero.AttributeBonus.GetTotalAttrDouble(Def),
          .hp = hero.AttributeBonus.GetTotalAttrDouble(HP),
          .hit = std::max(plainHit, AverageHit(hero, SkillType::Attack)),
          .plainHit = plainHit};
}

bool Standing::IsFinite() const {
  // One NaN or infinity carries through the sum, so a single test covers all eight figures.
  return std::isfinite(gold + experience + power + attack + defence + hp + hit + plainHit);
}

bool Standing::IsBeyond(const Standing& earlier) const {
  // One rise is enough, even if another value fell.
  return map > earlier.map || floor > earlier.floor || rebirths > earlier.rebirths;
}

std::string Standing::Text() const {
  return fmt::format("day {:>3}  map {}  floor {:>8}  rebirths {:>2}  level {:>6}  power {:.1e}",
                     day, map, floor, rebirths, level, power);
}

std::string Standing::CsvHeader() {
  return "day,stage,floor,rebirths,level,strength,power,attack,defence,hp,hit,plain_hit,minutes";
}

std::string Standing::CsvRow() const {
  // The values must keep the order of CsvHeader.
  return fmt::format("{},{},{},{},{},{},{:.3g},{:.3g},{:.3g},{:.3g},{:.3g},{:.3g},{:.1f}", day,
                     map - ConfigHelper::MapStartId, floor, rebirths, level, strength, power,
                     attack, defence, hp, hit, plainHit, minutesPlayed);
}

}  // namespace idle
