/*
 * Implements the shared test battlefield: the Fighter unit and the helpers that build skill rows,
 * records and panels. The SkillArena constructor opens a field and hands its parts to the game,
 * after which Ally and Foe can place fighters on it. Panels are built from the config tables, so
 * the helpers change the tables first and create the record and panel afterwards.
 */
#include "skills/SkillArena.h"

#include <memory>
#include <utility>

#include "battle/BattleField.h"
#include "battle/grid/MapData.h"
#include "profile/SkillData.h"

namespace idle {
namespace {

Fighter& Place(PlayerType camp, int groupId, Cell cell) {
  auto unit = std::make_unique<Fighter>(camp, groupId);
  unit->SetPosition(cell, true);
  // The unit manager takes over the fighter and the caller keeps only a reference. The downcast
  // holds because the object was made as a Fighter just above.
  return static_cast<Fighter&>(Units().AddPlayer(std::move(unit)));
}

}  // namespace

Fighter::Fighter(PlayerType camp, int groupId) : APlayer(camp, groupId, RuleType::Normal) {
  for (auto attack : {AttributeEnum::PhyAtt, AttributeEnum::MagicAtt, AttributeEnum::SpiritAtt}) {
    Set(attack, kAttack);
  }
  // The HP attribute is set before Enter, so the unit enters with its maximum already in place.
  Set(AttributeEnum::HP, kHp);
  Enter(kHp);
}

float Fighter::DoEvent() { return Fights ? APlayer::DoEvent() : 0; }

void Fighter::OnHit(DamageResult& dr) {
  // Recorded before the base class handles the hit, so the list holds the damage as it arrived,
  // lethal blows included.
  Hits.push_back(dr.Damage);
  APlayer::OnHit(dr);
}

void Fighter::Set(AttributeEnum attribute, double value) {
  AttributeBonus.SetAttr(attribute, AttributeFrom::HeroPanel, value);
}

double Fighter::Total(AttributeEnum attribute) const {
  return AttributeBonus.GetTotalAttrDouble(attribute);
}

SkillState& Fighter::Equip(SkillPanelPtr panel, SkillPanelPtr fromSkill) {
  // Read before the append, so the position equals the index of the new entry. The returned
  // reference outlives a regrowth of the list, since the state itself sits behind a shared
  // pointer.
  const int position = static_cast<int>(SelectSkillList.size());
  return *SelectSkillList.emplace_back(
      std::make_shared<SkillState>(*this, std::move(panel), std::move(fromSkill), position));
}

SkillArena::SkillArena() { OpenField(); }

void SkillArena::OpenField() {
  auto& field = Engine::Get().Root().Add<BattleField>("Field");
  // The game receives plain pointers to members of the field, so they are good only while that
  // field exists; a restarted game needs another OpenField.
  Game().MapData = &field.Map;
  Game().PlayerRoot = &field.PlayerRoot;
  Game().EffectRoot = &field.EffectRoot;
}

Fighter& SkillArena::Ally(Cell cell) { return Place(PlayerType::Hero, kHeroGroup, cell); }

Fighter& SkillArena::Foe(Cell cell) { return Place(PlayerType::Enemy, kEnemyGroup, cell); }

void SkillArena::TickGround() {
  for (MapCell& cell : CurrentMap().MapCells) cell.DoEvent();
}

SkillConfig SkillArena::AttackRow(int id) { return RowOf(SkillType::Attack, id); }

SkillConfig SkillArena::RowOf(SkillType type, int id) {
  return {.Id = id,
          .SkillId = id,
          .SkillLayer = 1,
          .Name = "试招",
          .ModelName = "Slash",
          .Type = static_cast<int>(type),
          .CastType = 1,
          .Role = 1,
          .Dis = 3,
          .Area = "Circle",
          .EnemyMax = 1,
          .Percent = 100};
}

SkillDataPtr SkillArena::Record(int skillId, int divineLevel) {
  auto record = std::make_shared<SkillData>(skillId, 0);
  record->MagicLevel.Data = 1;
  for (const SkillDivineConfig& part : SkillDivineConfigCategory::Instance().GetAll()) {
    // Covers the parts in the table at this moment, so a test that swaps the part table must do so
    // before it asks for a record.
    record->DivineData[part.Id].Data = divineLevel;
  }
  return record;
}

SkillPanelPtr SkillArena::Panel(const SkillConfig& row) {
  // The row must be in the table before the panel is built for its id.
  AddRows<SkillConfigCategory>({row});
  return std::make_shared<SkillPanel>(Record(row.Id), std::vector<SkillRune>(),
                                      std::vector<SkillSuit>(), false);
}

SkillPanelPtr SkillArena::DivinePanel(const SkillConfig& row, int level, int damageType,
                                      int param) {
  std::vector<SkillDivineConfig> parts;
  // The parts carry nothing but an id, so they reach the wanted level without raising a number,
  // and the single row below alone decides what being divine brings.
  for (int id = 1; id <= SkillData::kDivinePartCount; ++id) parts.push_back({.Id = id});
  UseRows<SkillDivineConfigCategory>(std::move(parts));
  UseRows<SkillDivineAttrConfigCategory>(
      {{.Id = 1, .SkillId = row.Id, .DamageType = damageType, .Param = param, .ParamRate = 2}});
  AddRows<SkillConfigCategory>({row});
  return std::make_shared<SkillPanel>(Record(row.Id, level), std::vector<SkillRune>(),
                                      std::vector<SkillSuit>(), false);
}

}  // namespace idle
