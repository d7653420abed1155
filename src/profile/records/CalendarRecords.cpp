/*
 * Keeps records that expire with the calendar, mostly by comparing a stored Ticket with the clock
 * and clearing or topping up when a new period has begun. These checks stamp the new Ticket at
 * once, so a second call in the same period does nothing. The hero-phantom run works differently:
 * Refresh grants a run, and GetCurrentRecord spends it when it opens one and draws the first
 * opponent.
 */
#include "profile/records/CalendarRecords.h"

#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/TimeHelper.h"
#include "items/random/RandomHelper.h"

namespace idle {
namespace {

using Skills = std::vector<const SkillConfig*>;

constexpr int kFirstBarredLayer = 12;
constexpr std::size_t kPhantomSkillCount = 6;
constexpr int kIndispensableRank = 5;
constexpr int kFirstAdvancedRank = 7;

// Loops over a copy because the body erases from the list. Of three skills with Repet 4, the first
// visit keeps one at random; the later visits find a group of one and skip it. A Repet of 0 or
// less means no group.
void KeepOneOfEachRepeatGroup(Skills& skills) {
  for (const SkillConfig* skill : Skills(skills)) {
    if (skill->Repet <= 0) continue;
    const auto inGroup = [skill](const SkillConfig* other) { return other->Repet == skill->Repet; };
    Skills group;
    std::ranges::copy_if(skills, std::back_inserter(group), inGroup);
    if (group.size() < 2) continue;
    const SkillConfig* kept = RandomHelper::Pick(group);
    std::erase_if(skills,
                  [&](const SkillConfig* other) { return inGroup(other) && other != kept; });
  }
}

// The indispensable skill stays, and one advanced skill at the most goes, unless only such are
// left.
void Prune(Skills& skills) {
  bool advancedRemoved = false;
  const auto rankOf = [](const SkillConfig* skill) {
    return skill->Id % ConfigHelper::kSkillIdsPerRole;
  };
  // With ranks 1 to 9, three must go. Once rank 8 is drawn, 7 and 9 are protected too, and the
  // rest come from 1 to 4 and 6.
  const auto removable = [&](const SkillConfig* skill) {
    return rankOf(skill) != kIndispensableRank &&
           (rankOf(skill) < kFirstAdvancedRank || !advancedRemoved);
  };
  while (skills.size() > kPhantomSkillCount) {
    Skills choices;
    std::ranges::copy_if(skills, std::back_inserter(choices), removable);
    if (choices.empty()) {
      // Cuts by position, so here even the indispensable rank can go if it stands after the sixth
      // place.
      skills.resize(kPhantomSkillCount);
      return;
    }
    const SkillConfig* removed = RandomHelper::Pick(choices);
    advancedRemoved = advancedRemoved || rankOf(removed) >= kFirstAdvancedRank;
    std::erase(skills, removed);
  }
}

}  // namespace

void HeroPhatomRecord::Next() {
  constexpr int kRandomOpponentsInTen = 2;
  ++Progress.Data;
  if (RandomHelper::RandomNumber(0, 10) < kRandomOpponentsInTen) {
    SkillIdList = RandomSkillList();
    ConfigId = 0;
    return;
  }
  const auto& opponent = RandomHelper::Pick(HeroPhatomConfigCategory::Instance().GetAll());
  SkillIdList = opponent.SkillList;
  ConfigId = opponent.Id;
}

std::vector<int> HeroPhatomRecord::RandomSkillList() {
  const int role = RandomHelper::RandomRole();
  Skills skills = SkillConfigCategory::Instance().FindAll([role](const SkillConfig& row) {
    return row.Role == role && ConfigHelper::IsRoleSkill(row.Id) &&
           row.SkillLayer < kFirstBarredLayer;
  });
  // Groups are thinned before the cut to six; the other way round, the list could end up shorter
  // than it need be.
  KeepOneOfEachRepeatGroup(skills);
  Prune(skills);
  std::vector<int> ids(skills.size());
  std::ranges::transform(skills, ids.begin(), &SkillConfig::Id);
  return ids;
}

// A run past stage 10 is dropped first, so the same call can open the next one. The run is paid
// for on opening, and returning to it later costs nothing.
HeroPhatomRecord* HeroPhatomData::GetCurrentRecord() {
  if (Current && Current->Progress.Data > MaxLevel) Current.reset();
  if (!Current && Count.Data > 0) {
    Current.emplace().Next();
    --Count.Data;
  }
  return Current ? &*Current : nullptr;
}

void HeroPhatomData::Refresh() {
  Current.reset();
  // Set, not added, so unused runs do not pile up.
  Count.Data = 1;
}

void MythData::Check() {
  if (!TimeHelper::IsLaterWeek(Ticket)) return;
  Ticket = TimeHelper::ClientNowSeconds();
  Record.clear();
}

int MythData::GetMax() const {
  int highest = 0;
  for (const auto& [id, clearedAt] : Record) {
    // GetOver leaves a 0 entry for each id it is asked about, so presence alone does not mean
    // cleared.
    if (clearedAt > 0) highest = std::max(highest, id);
  }
  return highest;
}

void MythData::SetOver(int id) { Record[id] = static_cast<double>(TimeHelper::ClientNowSeconds()); }

// Missed days are not made up: one call adds 600 at the most. 5900 becomes 6500, and from 6000
// upwards nothing is added. Without rebirths the time is set to 0.
void PillTime::Check(std::int64_t cycle) {
  constexpr double kDailySeconds = 600;
  constexpr double kNoTopUpFrom = 6000;
  if (!TimeHelper::IsLaterDay(Ticket)) return;
  Ticket = TimeHelper::ClientNowSeconds();
  if (cycle <= 0) {
    Time.Data = 0;
  } else if (Time.Data < kNoTopUpFrom) {
    Time.Data += kDailySeconds;
  }
}

bool FestiveWeekData::Check() {
  const std::int64_t week = TimeHelper::GetFestiveWeek();
  // Ticket holds a week number here, not a second. A clock set back gives a smaller number and
  // clears nothing.
  if (week <= Ticket) return false;
  Ticket = week;
  Record.clear();
  return true;
}

}  // namespace idle
