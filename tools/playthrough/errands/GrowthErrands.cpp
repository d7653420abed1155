// What is raised level by level: wing, soul rings and bones, pills, talents, legacies and the
// skills' divine stages.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "config/tables/combat/SkillTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "config/tables/growth/SoulTables.h"
#include "config/tables/modes/LegacyTables.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/Shopping.h"
#include "profile/LegacyPowers.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "ui/features/legacy/Dialog_Legacy.h"
#include "ui/features/pills/PillTrack.h"
#include "ui/features/talents/Dialog_Talent.h"

namespace idle {
namespace {

using fmt::format;

// Builds offers from the player's growth data and passes them to Shop together with the way to
// open the matching dialog or page. An offer reads its level through a function, so it holds keys,
// pointers or table references that must stay valid after the building loop ends. Rows and tabs
// are worked out from ids or by counting table entries, so they depend on the tables and the
// screens sharing one order. Where a button differs for the first level, a next level of 1 chooses
// activation and a higher one strengthening.
const char* ActivateOrRaise(std::int64_t next) { return next == 1 ? "Btn_Active" : "Btn_Strong"; }

Offers Wing() {
  const auto level = [] { return Player().WingData.Data; };
  const auto next = level() + 1;
  const WingConfig* band = WingConfigCategory::Instance().GetByLevel(next);
  // An empty list means that there is nothing to buy: the table has no band for the next level, or
  // the wing is at its limit.
  if (!band || next > Player().GetWingLimit()) return {};
  return {{"wing",
           level,
           Cost().Material(ItemHelper::SpecialId_Wing_Stone, band->GetFee(next)),
           {ActivateOrRaise(next)}}};
}

void RaiseWing(PlayHour& hour) { Shop(hour, Feature("btn_Wing"), Wing); }

std::int64_t SoulRingLevel(int sid) { return ValueOr(Player().SoulRingData, sid).Data; }
std::int64_t SoulBoneLevel(int sid) { return ValueOr(Player().SoulBoneData, sid).Data; }

Offers SoulRingsAndBones() {
  const auto& rings = SoulRingConfigCategory::Instance();
  Offers offers;
  for (const SoulRingConfig& ring : rings.GetAll()) {
    const int sid = ring.Id;
    // Ring ids are taken to run from one without gaps, so ring 1 sits in cell 0. The bone of the
    // same id uses the same cell on its own tab.
    const std::string cell = format("RingList/{}/toggle", sid - 1);
    const auto next = SoulRingLevel(sid) + 1;
    const SoulRingAttrConfig* band = rings.GetAttrConfig(sid, next);
    if (band && next <= Player().GetSoulRingLimit()) {
      offers.push_back({"soul ring",
                        [sid] { return SoulRingLevel(sid); },
                        Cost().Material(ItemHelper::SpecialId_SoulRingShard, band->GetFee(next)),
                        {"toggle_Ring", cell, ActivateOrRaise(next)}});
    }
    // A bone may catch up with its ring but not pass it: ring 3 with bone 2 gets an offer, ring 3
    // with bone 3 does not. The test stands outside the ring's own condition, so a ring at its
    // limit does not hold back its bone.
    if (SoulBoneLevel(sid) < SoulRingLevel(sid)) {
      offers.push_back({"soul bone",
                        [sid] { return SoulBoneLevel(sid); },
                        Cost().Material(SoulBoneConfigCategory::Instance().Get(sid).ItemId, 1),
                        {"toggle_Bone", cell, "Btn_Active"}});
    }
  }
  return offers;
}

void RaiseSouls(PlayHour& hour) { Shop(hour, Feature("btn_SoulRing"), SoulRingsAndBones); }

// Indexed by tab, so the names must follow the order of PillTracks. A track beyond the third would
// make the lookup with at() throw.
constexpr std::array<std::string_view, 3> kPillOperations{"body pill", "breath pill",
                                                          "spirit pill"};

Offers Pills() {
  Offers offers;
  for (std::size_t tab = 0; tab < PillTracks().size(); ++tab) {
    const PillTrack& track = PillTracks()[tab];
    const auto level = [&track] { return (Player().*track.level).Data; };
    if (level() >= track.fullLevel) continue;
    offers.push_back({kPillOperations.at(tab),
                      level,
                      Cost().Material(track.pillId, track.stepFrom(level()).fee),
                      {format("tracks/{}", tab), "Btn_Active_Batch"}});
  }
  return offers;
}

void TakePills(PlayHour& hour) { Shop(hour, Feature("btn_Pill"), Pills); }

// The first talent that is open and unfinished takes all the points.
Offers NextTalent() {
  constexpr int kIdsPerPage = 100;
  const auto total = TotalLevel(Player().TalentData);
  std::map<int, int> rowsOnPage;
  for (const TalentConfig& talent : TalentConfigCategory::Instance().GetAll()) {
    // Ids fill pages by the hundred, counted from one: id 100 is still on page 0 and id 101 opens
    // page 1.
    const int page = (talent.Id - 1) / kIdsPerPage;
    // Counted before the talent can be skipped, because finished and locked talents take up a row
    // as well.
    const int row = rowsOnPage[page]++;
    const auto level = [&talent] { return ValueOr(Player().TalentData, talent.Id).Data; };
    if (level() >= talent.MaxLevel || total < talent.RequireLevel) continue;
    // Stops instead of trying a later, cheaper talent, so that the points add up until this one
    // can be paid for.
    if (Dialog_Talent::FreePoints() < talent.Fee) break;
    return {{"talent",
             level,
             Cost(),
             {format("tgLevelList/{}", page), format("ItemList/{}/button", row), "Btn_OK_Batch",
              "Btn_Close"}}};
  }
  return {};
}

void LearnTalents(PlayHour& hour) { Shop(hour, Feature("btn_Talent"), NextTalent); }

Offers Legacies() {
  User& user = Player();
  std::map<int, int> rowsOnTab;
  Offers offers;
  for (const LegacyConfig& legacy : LegacyConfigCategory::Instance().GetAll()) {
    const std::string tab = format("toggles/{}", legacy.Role - 1);
    // Each role has its own tab and its own row count, so the rows start at zero again for another
    // role.
    const std::string cell = format("items/{}/toggle", rowsOnTab[legacy.Role]++);
    const auto level = [&legacy] { return ValueOr(Player().LegacyLevel, legacy.Id).Data; };
    const auto layer = [&legacy] { return ValueOr(Player().LegacyLayer, legacy.Id).Data; };
    offers.push_back(
        {"legacy level",
         level,
         Cost().Material(ItemHelper::SpecialId_Legacy_Stone, Dialog_Legacy::GetNeedNumber(level())),
         {tab, cell, "Btn_Ok"}});
    // The blessing has no material cost in its offer, so the points are checked here. The layer
    // must also lie below what the role's map has opened.
    if (user.LegacyPoint.Data >= Dialog_Legacy::GetNeedLayerNumber(legacy) &&
        layer() < OpenLegacyLayer(user, LegacyMapConfigCategory::Instance().Get(legacy.Role))) {
      offers.push_back({"legacy blessing", layer, Cost(), {tab, cell, "Btn_Layer_Up"}});
    }
  }
  return offers;
}

void RaiseLegacies(PlayHour& hour) { Shop(hour, ModeTile("LegacyItem", "Btn_Info"), Legacies); }

bool IsReadyForDivinity(const SkillData& skill) {
  const auto* divine = SkillDivineAttrConfigCategory::Instance().GetBySkillId(skill.SkillId);
  // A skill qualifies if it has a divine entry, has reached the level that entry requires and is
  // in the current skill list. The null test must come first.
  return divine && skill.MagicLevel.Data >= divine->LevelRequire &&
         std::ranges::count(Player().GetCurrentSkillList(), skill.SkillId) > 0;
}

Offers DivineParts() {
  const auto& parts = SkillDivineConfigCategory::Instance().GetAll();
  Offers offers;
  for (std::size_t card = 0; card < Player().SkillList.size(); ++card) {
    // The pointer is copied so that the level function can hold on to the skill. The card number
    // counts unready skills too, as it is the position in the full list.
    const SkillDataPtr skill = Player().SkillList[card];
    if (!IsReadyForDivinity(*skill)) continue;
    for (std::size_t row = 0; row < parts.size(); ++row) {
      const auto level = [skill, id = parts[row].Id] {
        return ValueOr(skill->DivineData, id).Data;
      };
      if (level() >= SkillDivineConfigCategory::kMaxPartLevel) continue;
      // The price is the number of the stage to be reached: from level 0 it takes 1 item, from
      // level 2 it takes 3.
      offers.push_back({"divine stage",
                        level,
                        Cost().Material(parts[row].ItemId, level() + 1),
                        {format("sr_AllSkill/{}/Btn_Divine", card),
                         format("Tran_Item_List/{}/toggle", row), "Btn_Ok", "Btn_Close"}});
    }
  }
  return offers;
}

bool OpenSkills(PlayHour& hour) {
  hour.GoTo(Page::Skills);
  // Shop expects an opener that reports success, and going to a page gives no result to pass on.
  return true;
}

void RaiseDivineStages(PlayHour& hour) { Shop(hour, OpenSkills, DivineParts); }

}  // namespace

Errands GrowthErrands() {
  return {{RaiseWing, {"wing"}},
          {RaiseSouls, {"soul ring", "soul bone"}},
          {TakePills, {kPillOperations.begin(), kPillOperations.end()}},
          {LearnTalents, {"talent"}},
          {RaiseLegacies, {"legacy level", "legacy blessing"}},
          {RaiseDivineStages, {"divine stage"}}};
}

}  // namespace idle
