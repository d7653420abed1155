#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/DamageResult.h"
#include "battle/grid/Cell.h"
#include "battle/units/Logic.h"
#include "core/EventManager.h"
#include "core/OrderedMap.h"
#include "core/enums/BattleEnums.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "profile/AttributeBonus.h"
#include "skills/OrbState.h"
#include "skills/SkillFwd.h"

namespace idle {

class PlayerUI;

enum class MondelType { Nomal = 1, Boss = 2, YueLing = 5 };

// The two sides of a battle. Summons and clones stand on their master's.
inline constexpr int kHeroGroup = 1;
inline constexpr int kEnemyGroup = 2;

// A fighter on the battle map. Its kind's constructor builds it whole, model included; the unit
// manager then places and owns it, and its model drives it every frame. A removed unit lasts until
// the end of the frame, so a plain pointer is good for one action and a Ref for anything longer.
class APlayer : public Tracked {
 public:
  APlayer(const APlayer&) = delete;
  APlayer& operator=(const APlayer&) = delete;
  virtual ~APlayer();

  // Life.
  bool IsSurvice() const { return Logic.IsSurvice && HP > 0; }
  double MaxHP() const;
  // Takes a hit. A kind that caps, forces or resists the damage writes what it takes into `dr`.
  virtual void OnHit(DamageResult& dr);
  void OnRestore(int fromId, double hp);
  void AutoRestore();
  void SetHP(double hp) { HP = hp; }
  void AddSP(double sp) { SP = MaxSP = sp; }
  void SetSP(double sp) { SP = sp; }
  // Stores a percentage on the maximum under the key `fromId`; the share of hit points is kept.
  void ChangeMaxHp(int fromId, double total);
  // Takes the unit out of the battle. Only the unit manager calls it.
  virtual void OnDestroy();

  // Acting. Each returns the seconds until the unit's next action.
  virtual float DoEvent();
  virtual float AttackLogic();
  // 0 when the unit has no ready skill that can be cast through a hold.
  virtual float AttackIgnorePause();
  float MoveToEnemy();
  // Turn a speed percent into the delay between actions or steps.
  void SetAttackSpeed(int percent);
  void SetMoveSpeed(int percent);

  // Place. The cell changes at once; after Move the model follows over one step's time.
  void Move(idle::Cell cell);
  void SetPosition(idle::Cell position, bool isGraphic);

  // Targets. The nearest are counted in steps, and the earlier unit wins a tie.
  APlayer* Enemy() const;
  void SetEnemy(APlayer* enemy);
  void ClearEnemy() { SetEnemy(nullptr); }
  // Forgets a target that is hidden or dead, and returns what is left.
  virtual APlayer* CalcEnemy();
  APlayer* FindNearestEnemy() const;
  std::vector<APlayer*> FindNearestEnemys() const;

  // Stealth. Overlapping spells share one deadline, the latest.
  void HideFor(float seconds);
  void RunStealth(float seconds);

  // Skills. Both choices count the skill as used.
  // The usable skill of at least that priority whose turn it is; for priority 0 the basic attack
  // stands in when there is none.
  virtual SkillStatePtr GetSkill(int priority);
  // The first skill of exactly that priority, if it is usable.
  SkillStatePtr GetSkillByPriority(int priority);
  void DoCD(float seconds);
  // The skill that grows with every cast: found after the list is built, fed after each cast.
  virtual void SetSkillAfter();
  void SkillAfter();

  // Timed effects, kept in one stack for each source.
  void AddEffect(APlayer& attacher, const EffectData& data, double damage,
                 std::int64_t rolePercent);
  // Lets an effect act once without keeping it.
  void RunEffect(APlayer& attacher, const EffectData& data, double damage,
                 std::int64_t rolePercent);
  void DoEffect(float seconds);
  bool GetIsPause() const;

  // The attributes of a role (see DamageHelper).
  double GetRoleAttack(int role, bool haveBuff) const;
  std::int64_t GetRolePercent(int role) const;
  std::int64_t GetRoleDamage(int role) const;

  // Floating texts. The player's options decide whether a camp shows its misses and losses.
  void ShowMsg(MsgType type, std::string content);
  void ShowMiss();
  void ShowMiss2();
  bool ShowsCombatText() const;

  int ID = 0;  // given at placement and never used again
  std::string UUID;
  std::string Name;
  std::string Title;
  std::int64_t Level = 0;
  int Quality = 0;
  PlayerType Camp;
  int GroupId;
  idle::RuleType RuleType;
  MondelType ModelType = MondelType::Nomal;
  int FashionId = 0;
  int RingType = 0;

  double HP = 0;
  double SP = 0;
  double MaxSP = 0;
  bool IsHide = false;
  SteadyTime BirthDay;   // when it was made, in the fight's own time (FightClock)
  float MoveSpeed = 1;   // seconds a step
  float AttckSpeed = 1;  // seconds an action
  int RoundCounter = 0;  // actions so far
  idle::Cell Cell;

  idle::AttributeBonus AttributeBonus;
  std::vector<SkillStatePtr> SelectSkillList;
  std::vector<OrbState> OrbList;
  OrderedMap<int, std::vector<EffectPtr>> EffectMap;
  EventManager EventCenter;
  idle::Logic Logic{*this};
  Ref<PlayerUI> Transform;  // the model on the field

 protected:
  APlayer(PlayerType camp, int groupId, idle::RuleType ruleType);

  // Makes the model under the current map's unit root.
  virtual void Load();
  // The last step of every kind's constructor: sets the hit points, makes the model and fills in
  // its display.
  void Enter(double hp);

  // Takes the next step toward `target` if that cell is free.
  bool StepToward(const APlayer& target);
  // Writes what the running effects and the growing skill grant into a new attribute store.
  void RestoreBattleBonuses();

 private:
  bool CastReadySkill(int priority);
  void WriteStacks();

  Ref<APlayer> enemy_;
  std::optional<float> hiddenFor_;
  int state2012Count = 0;
  SkillStatePtr ss2012;
};

}  // namespace idle
