/*
 * Holds the skill tables to rules that tie several columns or tables together, which a plain
 * lookup or range cannot express. CheckSkillRules runs six checks in turn; they share the
 * constants and id lists at the top but pass nothing to each other. Each reads the sheets and
 * records faults, mostly through Expect, so one bad row does not hide the next.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "config/ConfigHelper.h"
#include "config/tables/combat/SkillTables.h"
#include "core/enums/BattleEnums.h"
#include "core/text/StringHelper.h"
#include "packer/checks/Checks.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

constexpr int kBasicAttack = 9001;
constexpr int kAttack = 1;
constexpr int kSummon = 2;
constexpr int kHeal = 4;
constexpr int kShield = 5;
// Also the upper end of the range that the basic attack's Type must stay out of; the message there
// spells out 1-8.
constexpr int kPassive = 8;
// The fault for a wrong count has the 10 written into its text, so the two change together.
constexpr std::size_t kDivineParts = 10;

// The skills that the code singles out by id, and the Type that it expects of them.
const std::vector<std::pair<int, Values>> kSkillsByType{
    {kSummon, {3004, 3007, 3012}},
    {kHeal, {3005}},
    {kShield, {1005, 2005}},
    {kPassive, {1011, 2011, 3011, 2012, 3010}},
};

// These take their numbers from another skill.
const Values kDerivedSkills{1012, 4004};

bool IsAreaName(std::string_view text) {
  return std::ranges::any_of(EnumNames(AttackGeometryType{}),
                             [&](const auto& member) { return member.second == text; });
}

// The size is tested before front() is read, so an empty list never gets that far. {12, 3, 1, 50}
// passes if EffectConfig has a row 12. Only std::invalid_argument means a bad entry; other
// exceptions leave the check.
bool IsEffectEntry(const Sheet& effects, std::string_view text) {
  constexpr std::size_t kNumbersPerEntry = 4;
  try {
    const Values numbers = StringHelper::ConvertSkillParams(text);
    return numbers.size() == kNumbersPerEntry && effects.Find(numbers.front()) != nullptr;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// The expectations are independent, so one skill can collect several faults. With a LevelPercent
// of 20, a Percent of 21 passes and 20 does not; a LevelPercent of 0 accepts whatever Percent
// holds.
void CheckSkills(GameData& data) {
  std::set<std::string> models;
  for (const SheetRow& model : data["SkillModelConfig"]) models.insert(model.Text("ModelName"));
  const Values summoned = ValuesOf(data["ValetModelConfig"], "FromSkillId");

  for (const SheetRow& skill : data["SkillConfig"]) {
    Expect(data, skill, skill.Int("SkillId") == skill.Id(), "SkillId must equal Id");
    Expect(data, skill, IsAreaName(skill.Text("Area")), "Area is no AttackGeometryType");
    Expect(data, skill, models.contains(skill.Text("ModelName")),
           "ModelName has no SkillModelConfig");
    // Reads as "if it is a summon, a valet must name it"; other Types pass at once.
    Expect(data, skill, skill.Int("Type") != kSummon || Has(summoned, skill.Id()),
           "a summon needs a ValetModelConfig");
    // Monsters cast at level 0, one step below Percent.
    Expect(data, skill,
           skill.Int("LevelPercent") == 0 || skill.Int("Percent") > skill.Int("LevelPercent"),
           "Percent must be above LevelPercent");
    for (const std::string& entry : skill.Texts("EffectList")) {
      Expect(data, skill, IsEffectEntry(data["EffectConfig"], entry),
             fmt::format("'{}' is not an effect's id, duration, stacks and percent", entry));
    }
  }
}

void CheckSpecialSkills(GameData& data) {
  const Sheet& skills = data["SkillConfig"];
  for (const auto& [type, ids] : kSkillsByType) {
    // Where returns only rows that exist, so a listed id without a row is passed over here.
    for (const SheetRow* skill : Where(skills, {{"Id", ids}})) {
      Expect(data, *skill, skill->Int("Type") == type, fmt::format("Type must be {}", type));
    }
  }
  for (const SheetRow* skill : Where(skills, {{"Id", kDerivedSkills}})) {
    Expect(data, *skill, skill->Int("FromId") != 0, "needs a FromId");
  }
  if (const SheetRow* basic = skills.Find(kBasicAttack)) {
    // Run gives 1 to 8, which includes numbers that have no constant above: Type 3 is refused just
    // like Type 1.
    const bool isPlain = !Has(Run(kAttack, kPassive), basic->Int("Type"));
    Expect(data, *basic, isPlain && Has({1, 2, 3}, basic->Int("Role")) && basic->Int("Dis") >= 1,
           "the basic attack needs a Type outside 1-8, a Role and a Dis");
  }
  for (const SheetRow& valet : data["ValetModelConfig"]) {
    // The basic attack is looked for by id because its Type has to lie outside 1-8, so the search
    // for Type 1 would not find it. The other listed skills count through their own rows: one of
    // Type 1 is enough.
    const Key listed{"Id", valet.Ints("SkillList")};
    Expect(
        data, valet,
        Has(listed.values, kBasicAttack) || !Where(skills, {listed, {"Type", {kAttack}}}).empty(),
        "lists no attack");
  }
  if (data["SkillDivineConfig"].Rows().size() != kDivineParts) {
    data.Fault(data["SkillDivineConfig"], "needs exactly 10 rows");
  }
}

// The strongest monster of the infinite mode draws five different skills.
void CheckRandomLists(GameData& data) {
  constexpr int kLongestList = 5;
  constexpr int kFirstTopLayer = 11;
  // Layer 11 still counts and 12 does not. Exactly five fitting skills are enough.
  const auto mayBeDrawn = [](const SheetRow& skill) {
    return ConfigHelper::IsRoleSkill(skill.Id()) && skill.Int("SkillLayer") <= kFirstTopLayer &&
           std::ranges::count(SkillConfigCategory::exclusiveList, skill.Id()) == 0;
  };
  if (std::ranges::count_if(data["SkillConfig"].Rows(), mayBeDrawn) < kLongestList) {
    data.Fault(data["SkillConfig"], "fewer than 5 skills fit the random lists");
  }
}

void CheckEffects(GameData& data) {
  constexpr int kChangesAttribute = 1;
  // The reference check lets TargetAttr be 0 for effects of whatever Type; this closes that gap
  // for Type 1.
  for (const SheetRow* effect : Where(data["EffectConfig"], {{"Type", {kChangesAttribute}}})) {
    Expect(data, *effect, effect->Int("TargetAttr") != 0, "names no attribute to change");
  }
}

void CheckRunes(GameData& data) {
  constexpr int kGolden = 2;
  constexpr int kDarkGold = 3;
  const Sheet& runes = data["SkillRuneConfig"];
  for (const auto& [type, role] :
       {std::pair{kGolden, 1}, {kGolden, 2}, {kGolden, 3}, {kDarkGold, 0}}) {
    // One positive rate carries the whole group, and a group without rows sums to 0 and is
    // faulted.
    if (Sum(Where(runes, {{"Type", {type}}, {"Role", {role}}}), "EquipRate") <= 0) {
      data.Fault(runes, fmt::format("no rune of Type {}, Role {} can be rolled", type, role));
    }
  }

  std::set<std::pair<int, int>> suited;
  for (const SheetRow& suit : data["SkillSuitConfig"]) {
    if (suit.Int("EquipRate") > 0) suited.emplace(suit.Int("SkillId"), suit.Int("Type"));
  }
  const Values suitedLayers = ValuesOf(data["SkillSuitConfig"], "SkillLayer");
  for (const SheetRow& rune : runes) {
    const int type = rune.Int("Type");
    // A dark gold rune is matched by layer alone, the others by skill and Type together: a rune of
    // Type 2 for skill 1005 needs the pair {1005, 2} in the set.
    const bool hasSuit = type == kDarkGold ? Has(suitedLayers, rune.Int("SkillLayer"))
                                           : suited.contains({rune.Int("SkillId"), type});
    Expect(data, rune, hasSuit, "no suit can be rolled with it");
    Expect(data, rune, rune.Text("Name").find("·") != std::string::npos, "its name needs a ·");
  }
}

// A bonus matches by skill or by layer, so one with both would reach other skills too.
void CheckBonusTargets(GameData& data) {
  for (const std::string_view table : {"SkillRuneConfig", "SkillSuitConfig"}) {
    for (const SheetRow& bonus : data[table]) {
      // Comparing the two tests with != demands that exactly one is true. SkillId 1005 with layer
      // 0 passes; two zeros fail, and so do two filled columns.
      Expect(data, bonus, (bonus.Int("SkillId") == 0) != (bonus.Int("SkillLayer") == 0),
             "needs a SkillId or a SkillLayer, not both");
    }
  }
}

}  // namespace

void CheckSkillRules(GameData& data) {
  CheckSkills(data);
  CheckSpecialSkills(data);
  CheckRandomLists(data);
  CheckEffects(data);
  CheckRunes(data);
  CheckBonusTargets(data);
}

}  // namespace idle::packer
