#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/grid/Cell.h"
#include "battle/units/APlayer.h"
#include "core/IBattleLife.h"
#include "engine/Node.h"
#include "skills/SkillFwd.h"

namespace idle {

class Hero;
class PlayerDuplication;
class Valet;

// Owns the units of the current map: places them on free cells, finds them and removes them.
// A cell is free while no living unit stands on it.
class PlayerManager : public Component, public IBattleLife {
 public:
  using Component::Component;

  int Order() const override { return WiringOrder::kUnitManager; }
  void OnBattleStart() override {}

  // Placing. Each returns the unit, or none when it needed a free cell and the grid was full; that
  // unit is discarded.
  Hero* LoadHero(RuleType ruleType);
  Hero* LoadHero(std::unique_ptr<Hero> newHero);
  APlayer* LoadMonster(std::unique_ptr<APlayer> monster);
  // On the highest free row, as far as can be from the city.
  APlayer* LoadMonsterDefend(std::unique_ptr<APlayer> monster);
  // On the free cell nearest the master. The unit is built only when there is one.
  Valet* LoadValet(APlayer& master, const SkillPanelPtr& skill);
  PlayerDuplication* LoadDuplication(APlayer& master, const SkillPanelPtr& skill);
  // On cells of their own: the duellists in opposite corners, the city near the bottom.
  Hero* LoadHeroPvp(RuleType ruleType);
  APlayer* LoadHeroPhantom(std::unique_ptr<APlayer> phantom);
  APlayer* LoadDefend(std::unique_ptr<APlayer> city);
  // Gives a unit its id and takes it in, on the cell that it already has.
  APlayer& AddPlayer(std::unique_ptr<APlayer> unit);

  // Finding. The hero and the city are none once their map is left.
  Hero* GetHero() const;
  APlayer* GetDefend() const;
  // Only a living unit.
  APlayer* GetPlayer(int id) const;
  // The living unit on the cell, else a dead one that still lies there.
  APlayer* GetPlayer(Cell cell) const;
  std::vector<APlayer*> GetAllPlayers(bool includDeath) const;
  // The living units of a camp, or only its dead.
  std::vector<APlayer*> GetPlayersByCamp(PlayerType camp, bool isSurvice) const;
  int CountAlive(PlayerType camp) const;
  // Living summons, skill by skill.
  std::vector<Valet*> GetValets(const APlayer& master) const;
  std::vector<Valet*> GetValets(const APlayer& master, const SkillPanel& skill) const;
  // Every unit in the order of arrival, without a copy: for walks that only look.
  const std::vector<std::unique_ptr<APlayer>>& All() const { return AllPlayers; }

  // Free cells, in the grid's order.
  bool IsCellCanMove(Cell cell) const;
  std::vector<Cell> FreeCells() const;
  // `current` when none is free.
  Cell RandomCell(Cell current) const;

  // Removing. A unit leaves the lists at once and is destroyed at the end of the frame.
  void RemoveDeadPlayers(APlayer& unit);
  // Never the hero, who waits on the map to be revived.
  void RemoveAllDeadPlayers();
  // Kills the summons of one master and skill.
  void UnloadValet(const APlayer& master, const SkillPanel& skill);
  // Removes every unit.
  void OnDestroy();

 private:
  struct ValetData {
    int OwnerId = 0;
    int SkillId = 0;
    std::vector<Ref<Valet>> Valets;
  };

  template <class Unit>
  Unit* Place(std::unique_ptr<Unit> unit, std::optional<Cell> cell);
  std::optional<Cell> RandomFreeCell() const;
  std::optional<Cell> NearestFreeCell(Cell to) const;
  std::vector<Valet*> LivingValets(int ownerId, std::optional<int> skillId) const;
  void RememberValet(const APlayer& master, int skillId, Valet& valet);

  Ref<Hero> hero;
  Ref<APlayer> defend;
  int playerId = 0;
  std::vector<std::unique_ptr<APlayer>> AllPlayers;
  std::vector<ValetData> valetCache;
};

// The game's unit manager.
PlayerManager& Units();

}  // namespace idle
