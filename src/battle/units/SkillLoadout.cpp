/*
 * Equips units with skills and turns passive skills into attribute bonuses. A skill record becomes
 * a panel, either with a set amount of gear or with what the player wears, and EquipSkill adds it
 * to the unit as a state. Once the list is complete, GrantPassives writes the bonuses of the
 * skills in it. WithdrawPassives walks the same list to undo them, so it has to run before the
 * list changes.
 */
#include "battle/units/SkillLoadout.h"

#include <memory>
#include <vector>

#include "battle/RoleAttributes.h"
#include "battle/units/APlayer.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "items/SkillSuitHelper.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "skills/SkillEnums.h"
#include "skills/SkillPanel.h"
#include "skills/SkillState.h"

namespace idle {
namespace {

// Moves the keys of expert skills into a range of their own.
constexpr int kExpertKeyBase = 40000;

struct PassiveValue {
  AttributeEnum attribute;
  double value;
  // The grade a caller must grant for this value to count.
  Passives grade;
};

std::vector<PassiveValue> PassiveValuesOf(const SkillPanel& panel) {
  using enum AttributeEnum;
  // Most passives give two bonuses, one from the panel's Percent and one from its Damage.
  const auto pair = [&panel](AttributeEnum fromPercent, AttributeEnum fromDamage, Passives grade) {
    return std::vector<PassiveValue>{{fromPercent, panel.Percent, grade},
                                     {fromDamage, panel.Damage, grade}};
  };
  if (panel.Type() == SkillType::Expert) {
    const auto* role = RoleAttributes::Of(panel.Config().Role);
    // A role without attributes of its own gives no bonus.
    if (role == nullptr) return {};
    return pair(role->SkillPercent, role->SkillDamage, Passives::Experts);
  }

  const auto divine = static_cast<double>(panel.DivineAmount());
  switch (panel.SkillId) {
    case SkillIds::kWarriorPhysique:
      return pair(MulHp, MulAttrPhy, Passives::Physique);
    case SkillIds::kMagePhysique:
      return pair(MulHp, MulAttrMagic, Passives::Physique);
    case SkillIds::kWarlockPhysique:
      return pair(MulHp, MulAttrSpirit, Passives::Physique);
    case SkillIds::kClone:
      return {{SkillDivine2010, divine, Passives::Divine}};
    case SkillIds::kSummonMastery: {
      // One skill can yield values of different grades: a grant without the Divine grade may still
      // give the first two.
      auto values = pair(InheritAdvance, SkillValetHp, Passives::Summoning);
      values.push_back({SkillDivine3010, divine, Passives::Divine});
      return values;
    }
    default:
      return {};
  }
}

void WritePassives(APlayer& unit, Passives grade, bool granted) {
  for (const SkillStatePtr& state : unit.SelectSkillList) {
    const SkillPanel& panel = *state->SkillPanel;
    // Each expert skill writes under its own key, so several that raise the same attribute do not
    // overwrite each other: skill 12 uses 40012 and skill 13 uses 40013. The other passives share
    // one key.
    const int key = panel.Type() == SkillType::Expert ? panel.SkillId + kExpertKeyBase
                                                      : static_cast<int>(AttributeFrom::Skill);
    for (const PassiveValue& passive : PassiveValuesOf(panel)) {
      if (passive.grade > grade) continue;
      // Withdrawing writes zero under the same key that granting used, so both must derive it in
      // the same way.
      unit.AttributeBonus.SetAttr(passive.attribute, key, granted ? passive.value : 0);
    }
  }
}

}  // namespace

SkillDataPtr NewSkill(int skillId, int position, std::optional<std::int64_t> level) {
  auto record = std::make_shared<SkillData>(skillId, position);
  // Without a level the record keeps the one it was created with, which differs from passing 0.
  if (level) record->MagicLevel.Data = *level;
  return record;
}

SkillPanelPtr GearedPanel(const SkillDataPtr& record, SkillGear gear, bool isPlayer) {
  std::vector<SkillRune> runes;
  std::vector<SkillSuit> suits;
  // A count of zero means no gear, and the tables are not asked at all.
  if (gear.Runes > 0) {
    runes = SkillRuneConfigCategory::Instance().GetAllRune(record->SkillId, gear.Runes);
  }
  if (gear.Suits > 0) suits = SkillSuitHelper::GetAllSuit(record->SkillId, gear.Suits);
  return std::make_shared<SkillPanel>(record, runes, suits, isPlayer);
}

SkillPanelPtr WornPanel(User& user, const SkillDataPtr& record, bool isPlayer, RuleType ruleType,
                        int petRate) {
  return std::make_shared<SkillPanel>(record, user.GetRuneList(record->SkillId),
                                      user.GetSuitList(record->SkillId), isPlayer, ruleType,
                                      petRate);
}

void EquipSkill(APlayer& unit, const SkillPanelPtr& panel, const SkillPanelPtr& fromSkill,
                std::optional<int> position) {
  // Without an explicit position the skill takes the one in its record, as the mirror image's
  // skills do.
  unit.SelectSkillList.push_back(std::make_shared<SkillState>(
      unit, panel, fromSkill, position.value_or(panel->SkillData->Position)));
}

void GrantPassives(APlayer& unit, Passives grade) { WritePassives(unit, grade, true); }

// Divine has to stay the highest grade, or values of a higher one would be left in the store.
void WithdrawPassives(APlayer& unit) { WritePassives(unit, Passives::Divine, false); }

}  // namespace idle
