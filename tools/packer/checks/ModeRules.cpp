/*
 * Checks the tables of the game modes: defend, phantom, world, pill and mine. The rules look for
 * trouble that shows only far into a mode or at its very start, such as offers that run short,
 * stats that overflow on the last layer, or a mine with nothing open. CheckModeRules runs the
 * defend buff check once per level and the world check once per monster.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/ConfigHelper.h"
#include "core/text/StringHelper.h"
#include "packer/checks/Checks.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

// The seventh defend level draws its skills from the boss templates of the last layer of maps.
void CheckTemplates(GameData& data) {
  constexpr int kBossQuality = 5;
  constexpr int kLateMap = 1176;
  // One and the same template must meet both conditions. A strong early boss and a weak late one
  // do not add up.
  const auto isLateBoss = [](const SheetRow& row) {
    return row.Int("Quality") >= kBossQuality && row.Int("StartMapId") >= kLateMap;
  };
  if (std::ranges::none_of(data["PlayerModel"].Rows(), isLateBoss)) {
    data.Fault(data["PlayerModel"], "no template has Quality 5 and starts at map 1176 or later");
  }
}

// Even a player who uses up the scarcest buffs first must find the last offer full.
void CheckDefendBuffs(GameData& data, int level) {
  constexpr int kEarlierPicks = 9;
  constexpr int kBuffsPerOffer = 3;
  Values stocks;
  for (const SheetRow& buff : data["DefendBuffConfig"]) {
    if (buff.Int("StartCycle") <= level && level <= buff.Int("EndCycle"))
      stocks.push_back(buff.Int("MaxCount"));
  }
  // Taking the smallest stocks first uses up the most kinds of buff, which is the worst case. With
  // stocks of 2, 3, 4, 5, 5 and 5, nine picks empty the first three and leave exactly the three an
  // offer needs.
  std::ranges::sort(stocks);
  int picks = kEarlierPicks;
  int left = 0;
  for (const int stock : stocks) {
    picks -= stock;
    // A stock that is used up exactly brings picks to 0 and does not count as left.
    if (picks < 0) ++left;
  }
  if (left < kBuffsPerOffer) {
    data.Fault(data["DefendBuffConfig"],
               fmt::format("the offers of level {} can run short", level));
  }
}

void CheckWorldMonster(GameData& data, const SheetRow& monster) {
  const std::vector<std::pair<std::string_view, std::string_view>> statsAndRises{
      {"Attr", "AttrRise"},     {"Def", "DefRise"},       {"Hp", "RiseHp"},
      {"DamageMul", "MulRise"}, {"Strong", "StrongRise"}, {"Parray", "ParrayRise"}};
  for (const auto& [stat, rise] : statsAndRises) {
    try {
      // The rise applies once per layer after the first, hence one less than MaxWorld. A result
      // too large for a double becomes infinite and fails the test.
      const double growth = std::pow(monster.Number(rise), ConfigHelper::MaxWorld - 1);
      Expect(data, monster,
             std::isfinite(StringHelper::StringToNumber(monster.Text(stat)) * growth),
             fmt::format("{} overflows before the last layer", stat));
    } catch (const std::invalid_argument&) {
      // The check of the texts reports this one.
      continue;
    }
  }
}

void CheckPillStages(GameData& data) {
  const Sheet& stages = data["MonsterPillConfig"];
  for (const int track : ValuesOf(stages, "Type")) {
    // The number of rows sets the last layer. Layers 1, 2 and 4 make three rows, so Layer 3 is
    // asked for and found missing.
    const int count = static_cast<int>(Where(stages, {{"Type", {track}}}).size());
    RequireEach(data, stages.Name(), {{"Type", {track}}, {"Layer", Run(1, count)}});
  }
}

void CheckMine(GameData& data) {
  // The rates are added up, so a matching ore with a Rate of 0 does not help a new player.
  if (Sum(Where(data["MineConfig"], {{"Type", {0}}, {"RequireLevel", {0, 1}}}), "Rate") <= 0) {
    data.Fault(data["MineConfig"], "no ore is open to a new player");
  }
}

}  // namespace

void CheckModeRules(GameData& data) {
  CheckTemplates(data);
  for (const int level : Run(1, ConfigHelper::DefendMaxLevel)) CheckDefendBuffs(data, level);
  RequireEach(data, "DefendDropConfig", {{"Layer", Run(1, ConfigHelper::DefendMaxLevel)}});
  for (const SheetRow& band : data["PhantomAttrConfig"]) {
    Expect(data, band, band.Int("PhId") == band.Id(), "a phantom has one band, and PhId equals Id");
  }
  for (const SheetRow& monster : data["MonsterWorldConfig"]) CheckWorldMonster(data, monster);
  CheckPillStages(data);
  CheckMine(data);
}

}  // namespace idle::packer
