/*
 * Provides the steps from which skill kinds build a cast: find the cells, pick living foes on
 * them, roll for a miss, strike, and show it. Strike is the centre, passing the effects of the
 * skill and its rider through DoEffect around the hit. The caster and the panel are used without
 * null checks, so both must be set before a cast.
 */
#include "skills/ASkill.h"

#include <utility>

#include "battle/PlayerManager.h"
#include "battle/grid/MapData.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"

namespace idle {

ASkill::ASkill(APlayer& unit, SkillPanelPtr panel)
    : SelfPlayer(&unit), SkillPanel(std::move(panel)) {}

void ASkill::SetParent(APlayer& unit) { SelfPlayer = &unit; }

std::vector<Cell> ASkill::RangeCells(Cell from, Cell toward) const {
  return MapData::GetAttackRangeCell(from, toward, *SkillPanel);
}

// Keeps the order of the cells, and a cell given twice yields its foe twice.
std::vector<AttackData> ASkill::FoesOn(const std::vector<Cell>& cells) const {
  std::vector<AttackData> foes;
  for (const Cell& cell : cells) {
    const APlayer* unit = Units().GetPlayer(cell);
    if (unit && unit->IsSurvice() && unit->GroupId != SelfPlayer->GroupId) {
      foes.push_back({unit->ID, cell});
    }
  }
  return foes;
}

std::vector<Cell> ASkill::CellsOf(const std::vector<AttackData>& targets) {
  std::vector<Cell> cells;
  cells.reserve(targets.size());
  for (const AttackData& target : targets) cells.push_back(target.Cell);
  return cells;
}

// Every call rolls anew, so ask once per hit.
bool ASkill::Misses(APlayer& target) const {
  const bool missed = DamageHelper::IsMiss(*SelfPlayer, target, SkillPanel->Accuracy);
  if (missed) target.ShowMiss();
  return missed;
}

DamageResult ASkill::Strike(APlayer& target, const idle::SkillPanel* rider,
                            const std::function<DamageResult()>& rollHit) const {
  const auto handOutEffects = [&](bool beforeHit, double damage) {
    // as_const gives both pointers the same type, which the braced list needs.
    for (const idle::SkillPanel* panel : {&std::as_const(*SkillPanel), rider}) {
      if (!panel) continue;
      for (const auto& [key, effect] : panel->EffectIdList) {
        if (effect.ComesBeforeHit() != beforeHit) continue;
        // A share of a hit that did no harm is no bleeding and no life stolen.
        if (!beforeHit && effect.FeedsOnHit() && damage <= 0) continue;
        // The effect gets its percentage of the damage: 200 at 30 percent passes 60. Before the
        // hit the damage is 0, and so is the share.
        DoEffect(target, damage * effect.Percent / 100, 0, effect);
      }
    }
  };

  handOutEffects(true, 0);
  DamageResult hit = rollHit();
  hit.FromId = SelfPlayer->ID;
  // OnHit must run before the later effects, since hit.Damage is read again after it.
  target.OnHit(hit);
  handOutEffects(false, hit.Damage);
  return hit;
}

void ASkill::DoEffect(APlayer& target, double damage, std::int64_t rolePercent,
                      const EffectData& effect) const {
  APlayer& bearer = effect.Targets(EffectTarget::Self) ? *SelfPlayer : target;
  // A duration of 1 or more is added to the bearer; anything shorter runs at once. Either way the
  // caster is passed as the source.
  if (effect.Duration >= 1) {
    bearer.AddEffect(*SelfPlayer, effect, damage, rolePercent);
  } else {
    bearer.RunEffect(*SelfPlayer, effect, damage, rolePercent);
  }
}

// The caster is passed as target too, so effects land on it whatever their row says.
void ASkill::ApplyCasterEffects() const {
  for (const auto& [key, effect] : SkillPanel->EffectIdList) {
    DoEffect(*SelfPlayer, 0, RolePercent(), effect);
  }
}

std::int64_t ASkill::RolePercent() const {
  return SelfPlayer->GetRolePercent(SkillPanel->Config().Role);
}

void ASkill::Play(const std::vector<Cell>& cells) const {
  if (skillGraphic) skillGraphic->PlayAnimation(cells);
}

void ASkill::Announce(MsgType type) const { SelfPlayer->ShowMsg(type, SkillPanel->Config().Name); }

}  // namespace idle
