// The player's life cycle, its handlers, and experience and gold.
#include "profile/User.h"

#include "config/ConfigHelper.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/growth/LevelTables.h"
#include "core/Numeric.h"
#include "core/events/PlayerEvents.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "profile/SkillData.h"
#include "profile/TaskHelper.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

constexpr double kSecondsPerLevel = 0.2;
// Past this level, and after a rebirth, a level adds too little to be worth a rebuild.
constexpr std::int64_t kLastLevelThatRebuilds = 9999;

void ShowNewOutfit(const User& user) {
  Game().UpdateInfo();
  user.EventCenter.Raise(SkillShowEvent{});
}

void StartLevelUp(User& user) { Engine::Get().Routines().Start(user, user.LevelUp()); }

}  // namespace

// The player listens on its own bus, so events that its methods raise come back to it:
// UserAttrChangeEvent, for one, ends in SetAttr.
User::User() : bag_(std::make_unique<idle::Bag>(*this)) {
  EventCenter.AddListener(this, &User::HeroChange);
  EventCenter.AddListener(this, &User::HeroUseEquip);
  EventCenter.AddListener(this, &User::HeroUnUseEquip);
  EventCenter.AddListener(this, &User::HeroUseSkillBook);
  EventCenter.AddListener(this, &User::UserAttrChange);
}

// Defined here because unique_ptr needs the complete Bag type to delete it.
User::~User() = default;

void User::Init() { SetAttr(); }

void User::HeroChange(const HeroChangeEvent& event) {
  // The flag drops further requests until the running routine clears it at its end. AddExpAndGold
  // starts its routines without asking the flag.
  if (event.Type != UserChangeType::LevelUp || isInLevelUp) return;
  isInLevelUp = true;
  StartLevelUp(*this);
}

void User::HeroUseEquip(const HeroUseEquipEvent& /*event*/) { ShowNewOutfit(*this); }

void User::HeroUnUseEquip(const HeroUnUseEquipEvent& /*event*/) { ShowNewOutfit(*this); }

void User::HeroUseSkillBook(const HeroUseSkillBookEvent& event) {
  const Item& book = *event.BoxItem->Item;
  TaskHelper::CheckTask(TaskType::SkillBook, 1);
  if (event.IsLearn) {
    auto skill = std::make_shared<SkillData>(book.ConfigId, 0);
    skill->Status = SkillStatus::Learn;
    skill->MagicLevel.Data = 1;
    // If IsLearn is false and the skill is not known, the book adds nothing.
    SkillList.push_back(std::move(skill));
  } else if (const SkillDataPtr skill = FindSkill(book.ConfigId)) {
    // UseParam is the experience per book: 3 books of 200 give 600.
    skill->AddExp(SaturatingMultiply(event.Quantity, book.ItemConfig->UseParam));
  }
  EventCenter.Raise(SkillShowEvent{});
}

void User::UserAttrChange(const UserAttrChangeEvent& /*event*/) { SetAttr(); }

void User::AddExpAndGold(double exp, double gold) {
  if (exp > 0) {
    // At the level cap a gain empties the stored experience instead of adding to it.
    MagicExp.Data = MagicLevel.Data < GetMaxLevel() ? SaturatingSum(MagicExp.Data, exp) : 0;
  }
  if (gold > 0) MagicGold.Data = SaturatingSum(MagicGold.Data, gold);
  EventCenter.Raise(UserInfoUpdateEvent{});
  // Each gain starts one more routine, so a great store of experience is spent ever faster.
  if (MagicExp.Data >= MagicUpExp.Data) StartLevelUp(*this);
}

void User::SubGold(double gold) {
  // Written as a negation so that NaN, which fails every comparison, is turned away too.
  if (!(gold > 0)) return;
  MagicGold.Data -= gold;
  EventCenter.Raise(UserInfoUpdateEvent{});
}

void User::SubExp(double exp) {
  if (!(exp > 0)) return;
  MagicExp.Data -= exp;
  EventCenter.Raise(UserInfoUpdateEvent{});
}

std::int64_t User::GetMaxLevel() const {
  return Cycle.Data * ConfigHelper::Cycle_Level + ConfigHelper::Max_Level;
}

// Sets the price of the next level. Both factors depend on the current level, so LevelUp calls
// this after each level gained.
void User::SetUpExp() {
  const auto curve = static_cast<double>(LevelConfigCategory::GetLevelAttr(MagicLevel.Data));
  MagicUpExp.Data = LevelConfigCategory::Instance().GetByLevel(MagicLevel.Data).Exp * curve;
}

Routine User::LevelUp() {
  // Tested again after each wait, since experience may have been gained or spent, or another
  // routine may have raised the level, in the meantime.
  while (MagicExp.Data >= MagicUpExp.Data && MagicLevel.Data < GetMaxLevel()) {
    // Pays the old price before SetUpExp replaces it.
    MagicExp.Data -= MagicUpExp.Data;
    ++MagicLevel.Data;
    SetUpExp();
    EventCenter.Raise(UserInfoUpdateEvent{});
    EventCenter.Raise(SetPlayerLevelEvent{.Cycle = Cycle.Data, .Level = MagicLevel.Data});
    co_await WaitSeconds(kSecondsPerLevel);
  }
  // Even a routine that gains no level waits a frame before it clears the flag.
  co_await NextFrame();
  isInLevelUp = false;
  // One rebuild serves the whole run of levels, as a rebuild goes through everything the player
  // owns.
  if (MagicLevel.Data <= kLastLevelThatRebuilds && Cycle.Data <= 0) {
    EventCenter.Raise(UserAttrChangeEvent{});
  }
  TaskHelper::CheckTask(TaskType::Cycle, Cycle.Data);
}

bool User::Rebirth() {
  // Both tests come before the first change, so a refused rebirth leaves the player as it was.
  if (MagicLevel.Data < GetMaxLevel() || Cycle.Data >= ConfigHelper::Cycle_Max) return false;
  ++Cycle.Data;
  MagicLevel.Data = 1;
  EventCenter.Raise(SetPlayerLevelEvent{.Cycle = Cycle.Data, .Level = MagicLevel.Data});
  // LevelUp asks for no rebuild once Cycle is above 0, so the drop to level 1 needs its own
  // request here.
  EventCenter.Raise(UserAttrChangeEvent{});
  return true;
}

}  // namespace idle
