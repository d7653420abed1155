/*
 * Builds the small battlefield that the battle tests share and the shortcuts they use to fill it.
 * The constructor loads a map and clears it again; after that a test places dummies through Enemy,
 * Ally or FillGridBut, which all end in Stand. The units belong to the battle's unit manager, and
 * the tests hold plain references to them. Hits made here go straight to a unit's OnHit, without
 * the damage formula.
 */
#include "battle/Arena.h"

#include <algorithm>
#include <memory>

#include "battle/display/PlayerUI.h"
#include "profile/SkillData.h"

namespace idle {
namespace {

// The dummy gets its cell before it is handed over. The pointer is empty after the move, so the
// reference comes from AddPlayer's answer, and the cast holds because the unit was made as a
// Dummy.
Dummy& Stand(Cell cell, int groupId, double hp, double attack) {
  auto dummy = std::make_unique<Dummy>(groupId, hp, attack);
  dummy->SetPosition(cell, true);
  return static_cast<Dummy&>(Units().AddPlayer(std::move(dummy)));
}

}  // namespace

Dummy::Dummy(int groupId, double hp, double attack) {
  Name = "木桩";
  GroupId = groupId;
  // The camp has to follow the group: KillEnemies picks its targets by camp and would strike
  // allies left in the enemy camp.
  if (groupId == kHeroGroup) Camp = PlayerType::Valet;
  SetCoreStats(hp, attack, 0);
  Enter(hp);
}

Arena::Arena() : field(Root().Add<BattleField>("Field")) {
  // A copy of the strike with another Type, stored as a row before the map is loaded, so that
  // skills made from this id find it.
  SkillConfig basicAttack = Strike(kBasicAttackId);
  basicAttack.Type = 0;
  AddRows<SkillConfigCategory>({basicAttack});
  Game().LoadMap(RuleType::Survivors, field);
  Game().ClearBattle();
}

// Returns a fresh value, so a test may change it freely; it takes effect once added to the rows.
// The id serves as row id and skill id alike.
SkillConfig Arena::Strike(int id) {
  return {.Id = id,
          .SkillId = id,
          .Name = "斩",
          .ModelName = "Strike",
          .Type = 1,
          .CastType = 1,
          .Role = 1,
          .MaxLevel = 10,
          .MythRate = 1,
          .Dis = 1,
          .Area = "Cross",
          .EnemyMax = 1,
          .Percent = 100};
}

Dummy& Arena::Enemy(Cell cell, double hp, double attack) {
  return Stand(cell, kEnemyGroup, hp, attack);
}

Dummy& Arena::Ally(Cell cell, double hp, double attack) {
  return Stand(cell, kHeroGroup, hp, attack);
}

// Cells that are already taken are not among the free ones and stay as they are, even when listed
// in left.
void Arena::FillGridBut(const std::vector<Cell>& left) {
  for (const Cell cell : Units().FreeCells()) {
    if (std::ranges::count(left, cell) == 0) Ally(cell);
  }
}

void Arena::SetPlayerStats(Stats stats) {
  // Starting from an empty store also drops what other sources gave, so the stats listed are all
  // the player has.
  Player().AttributeBonus = {};
  for (const auto& [type, value] : stats) {
    Player().AttributeBonus.SetAttr(type, AttributeFrom::Test, value);
  }
}

// The skill must be in both lists, learned and equipped. There is no check for duplicates: a
// second call with the same id enters it twice.
SkillData& Arena::LearnAndEquip(int skillId) {
  Player().SkillList.push_back(NewSkill(skillId, 0, 1));
  Player().GetCurrentSkillList().push_back(skillId);
  return *Player().SkillList.back();
}

void Arena::Hit(APlayer& unit, double damage, RoleType role) {
  DamageResult hit = DamageResult::From(0, damage, MsgType::Damage, role);
  unit.OnHit(hit);
}

// One blow of its present hit points for each enemy. A unit that limits the damage it takes can
// survive this.
void Arena::KillEnemies() {
  for (APlayer* enemy : Units().GetPlayersByCamp(PlayerType::Enemy, true)) Hit(*enemy, enemy->HP);
}

std::vector<std::string> Arena::FloatingTexts(const APlayer& unit) {
  std::vector<std::string> texts;
  for (const Text* text : unit.Transform->tran_Barrage.FindAll<Text>()) {
    texts.push_back(WithoutColorTags(text->GetText()));
  }
  return texts;
}

}  // namespace idle
