/*
 * Checks the tables behind character growth: attribute bonuses, artifacts, pets, relics, soul
 * rings, auras, talents and achievements. Most of the rules concern numbering, because ids here
 * carry meaning such as the group of a relic or the page of a talent. CheckGrowthRules runs each
 * check on its own, and none relies on the result of another.
 */
#include <fmt/format.h>

#include <algorithm>

#include "packer/checks/Checks.h"
#include "packer/checks/Queries.h"

namespace idle::packer {
namespace {

// Rows of these kinds write to one place per attribute, where a second would replace the first.
void CheckAttributesDiffer(GameData& data) {
  // The columns count together: in EquipRedConfig an attribute may return under another Role or
  // Quality, while in AurasAttrConfig it may occur only once in the whole table.
  const std::vector<std::pair<std::string_view, Names>> distinct{
      {"AurasAttrConfig", {"AttrId"}},     {"EquipRedConfig", {"Role", "Quality", "AttrId"}},
      {"ExclusiveSuitConfig", {"AttrId"}}, {"PhantomAttrConfig", {"RewardId"}},
      {"RelicGroupConfig", {"AttrId"}},
  };
  for (const auto& [table, columns] : distinct)
    RequireDistinct(data, Where(data[table], {}), columns);
}

void CheckArtifactCaps(GameData& data) {
  const Sheet& artifacts = data["ArtifactConfig"];
  if (ArtifactTotal(data, ArtifactType::HolidomLimit) > 4) {
    data.Fault(artifacts, "the HolidomLimit artifacts may add up to 4 at most");
  }
  // RequiredRows adds 2 to this total, so at the minimum of 2 the exclusive tables need layers 1
  // to 4.
  if (ArtifactTotal(data, ArtifactType::ExclusiveLimit) < 2) {
    data.Fault(artifacts, "the ExclusiveLimit artifacts must add up to 2 at least");
  }
}

void CheckPetFlairs(GameData& data) {
  constexpr int kMostFlairs = 7;
  for (const int role : {1, 2, 3}) {
    // Rows with Role 0 count for every role.
    const RowList flairs = Where(data["PetConfig"], {{"Role", {0, role}}});
    for (const int place : Run(1, kMostFlairs)) {
      // Both ends are included. Rows for 1 to 3 and 5 to 7 leave flair 4 with nothing to roll.
      const auto isOpen = [place](const SheetRow* row) {
        return row->Int("StartQuality") <= place && place <= row->Int("EndQuality");
      };
      if (std::ranges::none_of(flairs, isOpen)) {
        data.Fault(data["PetConfig"],
                   fmt::format("role {} has nothing to roll for flair {}", role, place));
      }
    }
  }
}

void CheckNumbering(GameData& data) {
  constexpr int kRelicsPerGroup = 8;
  for (const int group : ValuesOf(data["RelicGroupConfig"], "Id")) {
    // Group 1 owns the relic ids 1 to 8, group 2 owns 9 to 16, and so on.
    const int last = group * kRelicsPerGroup;
    RequireEach(data, "RelicConfig",
                {{"Type", {group}}, {"Id", Run(last - kRelicsPerGroup + 1, last)}});
  }
  for (const int ring : ValuesOf(data["SoulRingConfig"], "Id")) {
    RequireEach(data, "SoulBoneConfig", {{"Id", {ring}}, {"Sid", {ring}}});
  }
  for (const SheetRow& aura : data["AurasAttrConfig"]) {
    Expect(data, aura, aura.Int("AurasId") == aura.Id(), "AurasId must equal Id");
  }
  constexpr int kTalentIdsPerPage = 100;
  for (const SheetRow& talent : data["TalentConfig"]) {
    // Id 201 opens a page and needs no predecessor, while 202 needs 201. A gap is thus reported at
    // the first talent after it.
    const bool opensPage = talent.Id() % kTalentIdsPerPage == 1;
    Expect(data, talent, opensPage || data["TalentConfig"].Find(talent.Id() - 1) != nullptr,
           "a page's talents are numbered on from 100 x page + 1");
  }
}

void CheckTalentsCanOpen(GameData& data) {
  const Sheet& talents = data["TalentConfig"];
  for (const SheetRow& talent : talents) {
    const int required = talent.Int("RequireLevel");
    int onOffer = 0;
    for (const SheetRow& other : talents) {
      // Only talents with a strictly lower RequireLevel count, since those on the same level are
      // still closed. Two talents open from 0 with a MaxLevel of 5 each can support a RequireLevel
      // of 10, but not 11.
      if (other.Int("RequireLevel") < required) onOffer += other.Int("MaxLevel");
    }
    Expect(data, talent, onOffer >= required,
           fmt::format("asks for {} levels, but the talents before it have {}", required, onOffer));
  }
}

void CheckAchievementChains(GameData& data) {
  const Sheet& steps = data["AchievementConfig"];
  for (const SheetRow& step : steps) {
    // Consecutive ids form one chain and must share a Type. A step whose previous id is unused
    // starts a new chain.
    if (const SheetRow* before = steps.Find(step.Id() - 1)) {
      Expect(data, step, before->Int("Type") == step.Int("Type"),
             "needs a gap to the chain before it");
    }
  }
}

}  // namespace

void CheckGrowthRules(GameData& data) {
  CheckAttributesDiffer(data);
  CheckArtifactCaps(data);
  CheckPetFlairs(data);
  CheckNumbering(data);
  CheckTalentsCanOpen(data);
  CheckAchievementChains(data);
}

}  // namespace idle::packer
