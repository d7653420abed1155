/*
 * Keeps the units of a map in one owning list and answers questions about cells, camps and summons
 * by walking that list. The loaders choose a cell, then pass through Place, which sets the
 * position, and AddPlayer, which gives the id and takes ownership. The hero, the city and the
 * summons are also held as weak references beside the list, so those must be dropped when the map
 * is left. Removal takes a unit out of the list at once but leaves its destruction to the end of
 * the frame, so pointers handed out earlier in the frame stay usable.
 */
#include "battle/PlayerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "battle/display/PlayerUI.h"
#include "battle/grid/MapData.h"
#include "battle/units/Hero.h"
#include "battle/units/summons/PlayerDuplication.h"
#include "battle/units/summons/Valet.h"
#include "config/tables/combat/MonsterTables.h"
#include "engine/Engine.h"
#include "game/GameProcessor.h"
#include "items/random/RandomHelper.h"
#include "skills/SkillPanel.h"

namespace idle {
namespace {

constexpr Cell kDuelCell{minX, minY};
constexpr Cell kPhantomCell{maxX, maxY};
constexpr Cell kCityCell{3, 1};

std::string_view NameOf(PlayerType camp) {
  constexpr std::array<std::string_view, 6> kNames{"Hero",   "Enemy",      "Valet",
                                                   "Defend", "HeroPhatom", "Duplication"};
  // The names are indexed by the camp's numeric value, so their order must match PlayerType; a
  // value past the sixth name throws.
  return kNames.at(static_cast<std::size_t>(camp));
}

std::vector<APlayer*> Select(const std::vector<std::unique_ptr<APlayer>>& units, auto matches) {
  std::vector<APlayer*> selected;
  for (const auto& unit : units) {
    if (matches(*unit)) selected.push_back(unit.get());
  }
  return selected;
}

// The first of the cells with the lowest score.
std::optional<Cell> Best(const std::vector<Cell>& cells, auto score) {
  if (cells.empty()) return std::nullopt;
  // On equal scores min_element keeps the earliest cell, so ties follow the grid's order.
  return *std::ranges::min_element(cells, {}, score);
}

}  // namespace

// Without a cell the unit dies with its unique_ptr here, before it has an id or a place in the
// list. With one, the position is set before AddPlayer, so SetPosition runs while the unit is not
// yet listed and has no id from this manager. The raw pointer is taken first because the move
// empties `unit`.
template <class Unit>
Unit* PlayerManager::Place(std::unique_ptr<Unit> unit, std::optional<Cell> cell) {
  if (!cell) return nullptr;
  Unit* placed = unit.get();
  placed->SetPosition(*cell, true);
  AddPlayer(std::move(unit));
  return placed;
}

APlayer& PlayerManager::AddPlayer(std::unique_ptr<APlayer> unit) {
  // Counting up before use makes the first id 1, which leaves 0 free to mean "no unit" in a
  // DamageResult. A first unit of the Hero camp is named "Hero_1".
  unit->ID = ++playerId;
  unit->Transform->SetName(fmt::format("{0}_{1}", NameOf(unit->Camp), unit->ID));
  return *AllPlayers.emplace_back(std::move(unit));
}

Hero* PlayerManager::LoadHero(RuleType ruleType) {
  return LoadHero(std::make_unique<Hero>(ruleType));
}

Hero* PlayerManager::LoadHero(std::unique_ptr<Hero> newHero) {
  // A full grid makes Place return none, and the stored hero then becomes none as well, even if an
  // earlier one was set.
  hero = Place(std::move(newHero), RandomFreeCell());
  return GetHero();
}

Hero* PlayerManager::LoadHeroPvp(RuleType ruleType) {
  hero = Place(std::make_unique<Hero>(ruleType), kDuelCell);
  return GetHero();
}

APlayer* PlayerManager::LoadHeroPhantom(std::unique_ptr<APlayer> phantom) {
  return Place(std::move(phantom), kPhantomCell);
}

APlayer* PlayerManager::LoadDefend(std::unique_ptr<APlayer> city) {
  // The city's cell is fixed and is not checked for being free, unlike the cells that come from
  // FreeCells.
  defend = Place(std::move(city), kCityCell);
  return GetDefend();
}

APlayer* PlayerManager::LoadMonster(std::unique_ptr<APlayer> monster) {
  return Place(std::move(monster), RandomFreeCell());
}

APlayer* PlayerManager::LoadMonsterDefend(std::unique_ptr<APlayer> monster) {
  // The lowest score wins, so the row is negated: row 5 scores -5 and beats row 4 with -4.
  return Place(std::move(monster), Best(FreeCells(), [](Cell cell) { return -cell.y; }));
}

PlayerDuplication* PlayerManager::LoadDuplication(APlayer& master, const SkillPanelPtr& skill) {
  const auto cell = NearestFreeCell(master.Cell);
  if (!cell) return nullptr;
  return Place(std::make_unique<PlayerDuplication>(master, skill), cell);
}

Valet* PlayerManager::LoadValet(APlayer& master, const SkillPanelPtr& skill) {
  const auto cell = NearestFreeCell(master.Cell);
  const auto* model = ValetModelConfigCategory::Instance().GetByFromSkillId(skill->SkillId);
  // Both the cell and the model are settled before the Valet is built, so a skill without a valet
  // model gives none and leaves nothing to undo.
  if (!cell || model == nullptr) return nullptr;
  Valet* valet = Place(std::make_unique<Valet>(master, skill, *model), cell);
  RememberValet(master, skill->SkillId, *valet);
  return valet;
}

// Files the summon under its master and skill. Before that it drops references whose summon has
// been destroyed, then the entries left empty, so the cache does not grow over a long fight. A
// summon that is dead but not yet destroyed can remain, which is why LivingValets checks for life
// itself.
void PlayerManager::RememberValet(const APlayer& master, int skillId, Valet& valet) {
  for (ValetData& entry : valetCache) {
    std::erase_if(entry.Valets, [](const Ref<Valet>& summon) { return !summon; });
  }
  std::erase_if(valetCache, [](const ValetData& entry) { return entry.Valets.empty(); });

  const auto entry = std::ranges::find_if(valetCache, [&](const ValetData& candidate) {
    return candidate.OwnerId == master.ID && candidate.SkillId == skillId;
  });
  if (entry == valetCache.end()) {
    valetCache.push_back({.OwnerId = master.ID, .SkillId = skillId, .Valets = {&valet}});
  } else {
    entry->Valets.emplace_back(&valet);
  }
}

Hero* PlayerManager::GetHero() const { return hero.Get(); }

APlayer* PlayerManager::GetDefend() const { return defend.Get(); }

APlayer* PlayerManager::GetPlayer(int id) const {
  const auto found = std::ranges::find(AllPlayers, id, &APlayer::ID);
  // A dead unit that is still listed gives none, just like an unknown id.
  return found != AllPlayers.end() && (*found)->IsSurvice() ? found->get() : nullptr;
}

// A body does not block its cell, so a living unit may stand on top of one. The search therefore
// goes on past a body and falls back to the first one found only when nobody on the cell lives.
APlayer* PlayerManager::GetPlayer(Cell cell) const {
  APlayer* corpse = nullptr;
  for (const auto& unit : AllPlayers) {
    if (unit->Cell != cell) continue;
    if (unit->IsSurvice()) return unit.get();
    if (corpse == nullptr) corpse = unit.get();
  }
  return corpse;
}

std::vector<APlayer*> PlayerManager::GetAllPlayers(bool includDeath) const {
  return Select(AllPlayers, [=](const APlayer& unit) { return includDeath || unit.IsSurvice(); });
}

std::vector<APlayer*> PlayerManager::GetPlayersByCamp(PlayerType camp, bool isSurvice) const {
  return Select(AllPlayers, [=](const APlayer& unit) {
    return unit.Camp == camp && unit.IsSurvice() == isSurvice;
  });
}

int PlayerManager::CountAlive(PlayerType camp) const {
  return static_cast<int>(std::ranges::count_if(
      AllPlayers, [camp](const auto& unit) { return unit->Camp == camp && unit->IsSurvice(); }));
}

std::vector<Valet*> PlayerManager::GetValets(const APlayer& master) const {
  return LivingValets(master.ID, std::nullopt);
}

std::vector<Valet*> PlayerManager::GetValets(const APlayer& master, const SkillPanel& skill) const {
  return LivingValets(master.ID, skill.SkillId);
}

// Without a skill id the summons of all the owner's skills match; with one, just those of that
// skill.
std::vector<Valet*> PlayerManager::LivingValets(int ownerId, std::optional<int> skillId) const {
  std::vector<Valet*> living;
  for (const ValetData& entry : valetCache) {
    if (entry.OwnerId != ownerId || (skillId && entry.SkillId != *skillId)) continue;
    for (const Ref<Valet>& valet : entry.Valets) {
      if (valet && valet->IsSurvice()) living.push_back(valet.Get());
    }
  }
  return living;
}

bool PlayerManager::IsCellCanMove(Cell cell) const {
  const APlayer* unit = GetPlayer(cell);
  // GetPlayer prefers the living, so getting a dead unit proves that no living one stands here.
  return unit == nullptr || !unit->IsSurvice();
}

std::vector<Cell> PlayerManager::FreeCells() const {
  // Works on a copy, since the map's own cell list must stay whole.
  std::vector<Cell> cells = CurrentMap().AllCells;
  std::erase_if(cells, [this](Cell cell) { return !IsCellCanMove(cell); });
  return cells;
}

Cell PlayerManager::RandomCell(Cell current) const { return RandomFreeCell().value_or(current); }

std::optional<Cell> PlayerManager::RandomFreeCell() const {
  const std::vector<Cell> cells = FreeCells();
  if (cells.empty()) return std::nullopt;
  return RandomHelper::Pick(cells);
}

std::optional<Cell> PlayerManager::NearestFreeCell(Cell to) const {
  return Best(FreeCells(), [to](Cell cell) { return Distance(cell, to); });
}

// Does not ask whether the unit is dead, so the living can be removed too. Ownership goes to the
// engine before the emptied slot is erased, which keeps `unit` valid for OnDestroy. By then
// lookups no longer find it. A unit that is not in the list is ignored, so a second removal does
// nothing.
void PlayerManager::RemoveDeadPlayers(APlayer& unit) {
  const auto found = std::ranges::find(AllPlayers, &unit, &std::unique_ptr<APlayer>::get);
  if (found == AllPlayers.end()) return;
  Engine::Get().FreeAtFrameEnd(std::move(*found));
  AllPlayers.erase(found);
  unit.OnDestroy();
}

void PlayerManager::RemoveAllDeadPlayers() {
  // GetAllPlayers returns a separate list, which is needed because each removal erases from
  // AllPlayers.
  for (APlayer* unit : GetAllPlayers(true)) {
    if (!unit->IsSurvice() && unit->Camp != PlayerType::Hero) RemoveDeadPlayers(*unit);
  }
}

// Deals each living summon a hit worth its current hit points, credited to the master, so death
// runs through the ordinary OnHit path. The hit is a named variable because its target may write
// back to it. The cache entry is dropped after the loop, since GetValets reads it.
void PlayerManager::UnloadValet(const APlayer& master, const SkillPanel& skill) {
  for (Valet* valet : GetValets(master, skill)) {
    DamageResult end = DamageResult::From(master.ID, valet->HP, MsgType::Damage, RoleType::All);
    valet->OnHit(end);
  }
  std::erase_if(valetCache, [&](const ValetData& entry) {
    return entry.OwnerId == master.ID && entry.SkillId == skill.SkillId;
  });
}

void PlayerManager::OnDestroy() {
  for (APlayer* unit : GetAllPlayers(true)) RemoveDeadPlayers(*unit);
  // The removed units exist until the frame ends, so these references are cleared by hand. The id
  // counter is left alone, so ids are not reused on the next map.
  hero = nullptr;
  defend = nullptr;
  valetCache.clear();
}

PlayerManager& Units() { return *Game().PlayerManager; }

}  // namespace idle
