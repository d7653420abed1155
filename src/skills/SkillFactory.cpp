/*
 * Picks the class that carries out a skill and pairs it with a visual. The skill id is tried
 * first, then the type of its row; for attacks, a divine damage type or the cast type settles the
 * choice. Each path ends in Make, which builds the logic object and attaches a visual only if the
 * path names one and the display options allow it. Visuals are passed as functions, so a hidden
 * one is never built.
 */
#include "skills/SkillFactory.h"

#include "battle/units/APlayer.h"
#include "config/tables/combat/SkillTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "skills/attacks/AreaAttacks.h"
#include "skills/attacks/CounterStrike.h"
#include "skills/attacks/DrawnAttacks.h"
#include "skills/attacks/GroundAttack.h"
#include "skills/attacks/SingleAttacks.h"
#include "skills/support/Defences.h"
#include "skills/support/Passives.h"
#include "skills/support/RingSkills.h"
#include "skills/support/Skill_Restore.h"
#include "skills/support/Summons.h"
#include "skills/visuals/CasterGraphics.h"
#include "skills/visuals/FieldGraphics.h"

namespace idle {
namespace {

// The `DamageType` column of a skill's divine row.
enum class DivineDamageType { Repeat = 1, DistanceRise = 2, Rejection = 3 };

using GraphicMaker = std::unique_ptr<SkillGraphic> (*)(APlayer&, const SkillPanelPtr&);

// Gives each visual class the same signature, so that it fits GraphicMaker and can be passed as a
// plain function pointer.
template <class Shape>
std::unique_ptr<SkillGraphic> Graphic(APlayer& unit, const SkillPanelPtr& panel) {
  return std::make_unique<Shape>(unit, panel);
}

// Some models are drawn to fill one cell and are stretched or repeated; the rest are whole scenes.
bool HasCellSizedModel(const SkillPanel& panel) {
  // A skill without a model counts as not cell-sized and so gets the visual for whole scenes.
  const SkillModelConfig* model = SkillGraphic::FindModel(panel);
  return model && model->ScaleType == 1;
}

// Any shape other than an arc or a front row gets the square visual; only for a front row does the
// model's scale matter.
std::unique_ptr<SkillGraphic> AreaGraphic(APlayer& unit, const SkillPanelPtr& panel) {
  if (panel->Area == AttackGeometryType::Arc) return Graphic<SkillGraphic_Arc>(unit, panel);
  if (panel->Area != AttackGeometryType::FrontRow) return Graphic<SkillGraphic_Square>(unit, panel);
  return HasCellSizedModel(*panel) ? Graphic<SkillGraphic_FrontRow>(unit, panel)
                                   : Graphic<SkillGraphic_FrontRow1>(unit, panel);
}

std::unique_ptr<SkillGraphic> GroundGraphic(APlayer& unit, const SkillPanelPtr& panel) {
  return HasCellSizedModel(*panel) ? Graphic<SkillGraphic_Persistent>(unit, panel)
                                   : Graphic<SkillGraphic_Persistent_Square>(unit, panel);
}

// Keeps references to its arguments, so it must not outlive them; MakeSkillLogic uses it up within
// one expression.
class KindChooser {
 public:
  KindChooser(APlayer& unit, const SkillPanelPtr& panel, const SkillPanelPtr& fromSkill)
      : unit_(unit), panel_(panel), fromSkill_(fromSkill) {}

  // An id listed here wins over the type in the skill's row, so a new special skill needs its case
  // here to escape the choice by type.
  std::shared_ptr<ASkill> ById() const {
    switch (panel_->SkillId) {
      case SkillIds::kGuard:
        return Make<Skill_Huti>(Graphic<SkillGraphic_Shield>);
      case SkillIds::kCounterStrike:
        return Make<Skill_Chediding>(Graphic<SkillGraphic_Chediding>);
      case SkillIds::kSwordChain:
        // The skill that led to this one goes on as an extra constructor argument, here and for
        // the drawn strike; the other kinds do not receive it.
        return Make<Skill_Jian23>(Graphic<SkillGraphic_Jian23>, fromSkill_);
      case SkillIds::kEscape:
        return Make<Skill_Move>();
      case SkillIds::kClone:
        return Make<Skill_Duplication>();
      case SkillIds::kStealth:
        return Make<Skill_Yinshen>();
      case SkillIds::kRingFQ:
        return Make<Skill_Ring_FQ>();
      case SkillIds::kRingShield:
        return Make<Skill_Ring_HT>();
      case SkillIds::kRingRevive:
        return Make<Skill_Ring_FH>();
      case SkillIds::kDrawnStrike:
        return Make<Skill_Attack_Area_From>(AreaGraphic, fromSkill_);
      default:
        return ByType();
    }
  }

 private:
  std::shared_ptr<ASkill> ByType() const {
    switch (panel_->Type()) {
      case SkillType::Attack:
        // Both checks are needed, because DivineAttack reads the divine row through this pointer.
        return panel_->DivineLevel > 0 && panel_->DivineAttrConfig ? DivineAttack() : PlainAttack();
      case SkillType::Valet:
        return Make<Skill_Valet>();
      case SkillType::Map:
        return Make<Skill_Attack_Map>(GroundGraphic);
      case SkillType::Restore:
        return Make<Skill_Restore>(Graphic<SkillGraphic_Single>);
      case SkillType::Shield:
        return Make<Skill_Shield>(Graphic<SkillGraphic_Shield>);
      case SkillType::Expert:
        return Make<Skill_Expert>();
      case SkillType::Yeman:
        return Make<Skill_Yeman>(Graphic<SkillGraphic_Normal>);
      case SkillType::Passive:
        return Make<Skill_Passive>();
    }
    // The type is cast from a table column unchecked, so a number outside the enum leaves the
    // switch and ends here.
    return Make<Skill_Attack_Normal>(Graphic<SkillGraphic_Normal>);
  }

  std::shared_ptr<ASkill> DivineAttack() const {
    switch (static_cast<DivineDamageType>(panel_->DivineAttrConfig->DamageType)) {
      case DivineDamageType::Repeat:
        return Make<Skill_Attack_Single_Repeat>(Graphic<SkillGraphic_Single>);
      case DivineDamageType::DistanceRise:
        return Make<Skill_Attack_Distance_Rise>(AreaGraphic);
      case DivineDamageType::Rejection:
        return Make<Skill_Attack_Single_Rejection>(Graphic<SkillGraphic_Single_Sequence>);
    }
    // A divine row with any other damage type leaves the attack as it would be without divine
    // levels.
    return PlainAttack();
  }

  std::shared_ptr<ASkill> PlainAttack() const {
    return panel_->CastType == AttackCastType::Single
               ? Make<Skill_Attack_Single>(Graphic<SkillGraphic_Single>)
               : Make<Skill_Attack_Area>(AreaGraphic);
  }

  template <class Kind>
  std::shared_ptr<ASkill> Make(GraphicMaker graphic = nullptr, const auto&... extra) const {
    // Each kind is constructed from the unit and the panel, followed by whatever extras its case
    // passes.
    auto skill = std::make_shared<Kind>(unit_, panel_, extra...);
    if (graphic && IsDrawn()) skill->skillGraphic = graphic(unit_, panel_);
    return skill;
  }

  bool IsDrawn() const {
    // Every camp except Enemy follows the player's effect option.
    return unit_.Camp == PlayerType::Enemy ? Player().ShowMonsterSkill : Player().ShowPlayerEffect;
  }

  APlayer& unit_;
  const SkillPanelPtr& panel_;
  const SkillPanelPtr& fromSkill_;
};

}  // namespace

std::shared_ptr<ASkill> MakeSkillLogic(APlayer& unit, const SkillPanelPtr& panel,
                                       const SkillPanelPtr& fromSkill) {
  return KindChooser(unit, panel, fromSkill).ById();
}

}  // namespace idle
