#include "game/save/UserData.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "config/ConfigHelper.h"
#include "core/AppHelper.h"
#include "core/Log.h"
#include "core/Numeric.h"
#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/system/JsonPreferences.h"
#include "game/GameProcessor.h"
#include "game/save/SaveSlot.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/Pet.h"
#include "profile/User.h"
#include "profile/bag/Wearing.h"

namespace idle::UserData {
namespace {

constexpr std::string_view savePath = "user";
constexpr std::string_view fileName = "data.json";
constexpr const char* ppKey = "key";
constexpr std::string_view backPath = "back";
constexpr std::array<std::string_view, kBackupCount> BackFileName{"back1.json", "back2.json",
                                                                  "back3.json"};
constexpr std::array<std::string_view, kBackupCount> BackKeyList{"key1", "key2", "key3"};

std::string MainFile() { return fmt::format("{}/{}", savePath, fileName); }

std::string BackupFile(int slot) {
  return fmt::format("{}/{}", backPath, BackFileName.at(static_cast<std::size_t>(slot)));
}

SaveSlot MainSlot() { return {MainFile(), ppKey}; }

SaveSlot BackupSlot(int slot) { return {BackupFile(slot), GetBackKey(slot)}; }

// The unreadable files that the last load could not move aside. None is written until it has moved.
std::set<std::string>& FilesToKeep() {
  static std::set<std::string> paths;
  return paths;
}

void KeepAsideIfDue(const SaveSlot& slot) {
  if (!FilesToKeep().contains(slot.Path())) return;
  const std::string kept = slot.KeepAside();
  FilesToKeep().erase(slot.Path());
  if (!kept.empty()) Log::Warning(fmt::format("kept {} aside as {}", slot.Path(), kept));
}

// Runs a step whose failure is logged and ends nothing else. False when it failed.
bool Attempt(std::string_view failurePrefix, const auto& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("{}{}", failurePrefix, failure.what()));
    return false;
  }
}

// The disk's reason, as its files and the preferences throw it, so that the player can be told.
SaveResult WritePlayer(User& player, const SaveSlot& slot, std::optional<std::int64_t> count,
                       std::string_view success, std::string_view failurePrefix) {
  const auto failed = [&](const std::exception& failure, std::error_code reason) {
    Log::Warning(fmt::format("{}{}", failurePrefix, failure.what()));
    return SaveResult{.written = false, .reason = reason};
  };
  try {
    KeepAsideIfDue(slot);
    // The next run's clock starts no earlier than this one's has come.
    player.GameClockTime = std::max(player.GameClockTime, TimeHelper::ClientNowSeconds());
    slot.Write(ToJson(player), count);
    Log::Debug(success);
    return {};
  } catch (const std::system_error& failure) {
    return failed(failure, failure.code());
  } catch (const UnreadableStore& failure) {
    return failed(failure, failure.Reason());
  } catch (const std::exception& failure) {
    return failed(failure, {});
  }
}

bool HasPlayer() { return GameProcessor::Exists() && Game().User != nullptr; }

struct Reading {
  std::unique_ptr<User> Player;
  // The slot held a save, and it was no player the game can play.
  bool Damaged = true;
};

void KeepAside(const SaveSlot& slot) {
  FilesToKeep().insert(slot.Path());
  Attempt("cannot keep a save aside: ", [&] { KeepAsideIfDue(slot); });
}

// Whether a file that the disk will not give up ends the load, or counts as damaged.
enum class Unreadable { EndsLoad, IsDamaged };

// A slot whose key is stored held a save, even if its file is now empty or gone. Without the keys
// nothing can be judged, so a key file that cannot be read ends the load. A file that the disk will
// not give up tells nothing of the game in it: only one that reads and does not open is damaged.
Reading JudgePlayer(const SaveSlot& slot, Unreadable unreadable) {
  Reading reading;
  try {
    const std::optional<std::string> document = slot.Read();
    if (document) reading.Player = PlayableFromJson(*document);
    reading.Damaged = document ? !reading.Player : slot.HasKey();
  } catch (const UnreadableStore&) {
    throw;
  } catch (const std::system_error& failure) {
    if (unreadable == Unreadable::EndsLoad) {
      throw UnreadableStore(slot.Path(), failure.code(), failure.code().message());
    }
    Log::Warning(failure.what());
  } catch (const std::exception& failure) {
    Log::Warning(failure.what());
  }
  return reading;
}

// What the load writes of a slot that it has judged: the file, made where it is missing, and a
// damaged one kept aside.
void Settle(const SaveSlot& slot, const Reading& reading) {
  Attempt("", [&] { slot.Touch(); });
  if (reading.Damaged) KeepAside(slot);
}

Reading ReadPlayer(const SaveSlot& slot, Unreadable unreadable) {
  Reading reading = JudgePlayer(slot, unreadable);
  Settle(slot, reading);
  return reading;
}

// Numbered from 1, as the player is told.
int BackupNumber(int slot) { return slot + 1; }

Reading ReadBackup(int slot) {
  Log::Debug(fmt::format("读取备份文件:{}", BackupNumber(slot)));
  return ReadPlayer(BackupSlot(slot), Unreadable::IsDamaged);
}

struct Choice {
  std::unique_ptr<User> Player;
  int Slot = 0;
  bool Damaged = false;
};

// How recent a backup is: first the count of periodic saves at which it was written, kept beside
// its key; then the time up to which its per-second income was paid, which every version saves and
// which never goes back with the clock. A backup written before the count was kept has none, and is
// older than any that has one.
std::pair<std::int64_t, std::int64_t> Recency(int slot, const User& player) {
  constexpr std::int64_t kUncounted = -1;
  return {BackupSlot(slot).Count().value_or(kUncounted), player.SecondExpTick};
}

// Every backup is read, so that each damaged one is kept aside. On a tie the lower slot wins.
Choice ReadNewestBackup() {
  Choice newest;
  std::pair<std::int64_t, std::int64_t> newestRecency;
  for (int slot = 0; slot < kBackupCount; ++slot) {
    Reading backup = ReadBackup(slot);
    newest.Damaged = newest.Damaged || backup.Damaged;
    if (!backup.Player) continue;
    const auto recency = Recency(slot, *backup.Player);
    if (!newest.Player || recency > newestRecency) {
      newest.Player = std::move(backup.Player);
      newest.Slot = slot;
      newestRecency = recency;
    }
  }
  return newest;
}

std::unique_ptr<User> NewPlayer() {
  auto user = std::make_unique<User>();
  user->Name = "传奇";
  user->MagicLevel.Data = 1;
  user->MagicTowerFloor.Data = 1;
  user->MagicCopyTikerCount.Data = ConfigHelper::CopyTicketFirstCount;
  user->HeroPhatomData.Count.Data = 1;
  user->First_Create_Time = TimeHelper::ClientNowSeconds();
  return user;
}

void TellPlayer(std::string text) {
  if (GameProcessor::Exists()) Toast(std::move(text), ToastTypeEnum::Failure);
}

// A load starts anew: what an earlier one could not keep aside is judged again by this one. Nothing
// is written yet, so that a start that waits for a backup next and is quit meanwhile leaves the
// folder as it found it.
Reading ReadMain() {
  FilesToKeep().clear();
  return JudgePlayer(MainSlot(), Unreadable::EndsLoad);
}

// The main file as ReadAhead read it, for the next Load.
std::optional<Reading>& MainReadAhead() {
  static std::optional<Reading> main;
  return main;
}

std::unique_ptr<User> ReadAnyPlayer(Reading main) {
  Settle(MainSlot(), main);
  if (main.Player) return std::move(main.Player);

  Choice backup = ReadNewestBackup();
  if (backup.Player) {
    const int number = BackupNumber(backup.Slot);
    Log::Warning(fmt::format("loaded backup {} from {}", number, BackupSlot(backup.Slot).Path()));
    TellPlayer(fmt::format("存档无法读取，已载入备份{}", number));
    return std::move(backup.Player);
  }
  if (main.Damaged || backup.Damaged) {
    Log::Warning("a new game begins: no save holds a player that the game can play");
    TellPlayer("存档无法读取，已另存保留并开始新游戏");
  } else {
    Log::Debug("a new game begins: there is no save yet");
  }
  return NewPlayer();
}

template <class Plan>
void AddMissingPlans(OrderedMap<int, Plan>& plans) {
  if (plans.size() >= Wearing::kPlanCount) return;
  for (int index = 0; index < Wearing::kPlanCount; ++index) plans.try_emplace(index);
}

void PrepareLegacyQueues(LegacyData& legacy) {
  if (!legacy.DropIdList.empty()) return;
  for (int role = 1; role <= ConfigHelper::kRoleCount; ++role) legacy.GetDropId(role);
  for (int role = 1; role <= ConfigHelper::kRoleCount; ++role) legacy.GetDropLayer(role, 1);
}

// Every time of a save is a second of the game's clock, which no clock has made before 1970 or
// past the end of the calendar; counting from such a time could overflow. It is taken as absent.
bool IsOnTheCalendar(std::int64_t seconds) {
  return seconds >= 0 && seconds <= TimeHelper::kLastSecond;
}

void TakeAsAbsent(std::int64_t& time, std::string_view name) {
  Log::Warning(fmt::format("{} {} lies outside the calendar: taken as absent", name, time));
  time = 0;
}

void ForgetClockTimesOffTheCalendar(User& user) {
  for (const auto& [name, time] : std::initializer_list<std::pair<const char*, std::int64_t*>>{
           {"GameClockTime", &user.GameClockTime},
           {"SecondExpTick", &user.SecondExpTick},
           {"LastResetTime", &user.LastResetTime},
           {"First_Create_Time", &user.First_Create_Time},
           {"SaveTicketTime", &user.SaveTicketTime},
           {"SaveTickeTimeHand", &user.SaveTickeTimeHand},
           {"LoadTicketTime", &user.LoadTicketTime},
           {"CloudSaveTime", &user.CloudSaveTime},
           {"CopyTicketTime", &user.CopyTicketTime},
           {"LegacyTicketTime", &user.LegacyTicketTime},
           {"MinerTime", &user.MinerTime},
           {"AdLastTime", &user.AdLastTime},
           {"WorldData.Ticket", &user.WorldData.Ticket}}) {
    if (!IsOnTheCalendar(*time)) TakeAsAbsent(*time, name);
  }
  for (const PetPtr& pet : user.PetList) {
    if (pet && !IsOnTheCalendar(pet->RunTime)) TakeAsAbsent(pet->RunTime, "PetList.RunTime");
  }
  if (user.DataDate < 0 || user.DataDate > TimeHelper::kLastTicks) {
    TakeAsAbsent(user.DataDate, "DataDate");
  }
}

void AdoptEarlierMark(std::int64_t& mark, std::string_view name) {
  const std::int64_t seconds = TimeHelper::SecondsOfMark(mark);
  if (IsOnTheCalendar(seconds)) {
    mark = seconds;
  } else {
    TakeAsAbsent(mark, name);
  }
}

void AdoptEarlierMarks(const EquipPlan& plan) {
  for (auto& [slot, equip] : plan) {
    if (equip) AdoptEarlierMark(equip->RefreshDate, "RefreshDate");
  }
}

// Earlier releases kept the day and week marks in local ticks. Read, as the daily reset reads
// DataDate, in the time zone of the first start after the update, each gives that start the day
// the earlier release saw, so that an allowance spent then stays spent until the next local day.
void AdoptEarlierMarks(User& user) {
  for (const auto& [name, mark] : std::initializer_list<std::pair<const char*, std::int64_t*>>{
           {"DefendData.Ticket", &user.DefendData.Ticket},
           {"InfiniteData.Ticket", &user.InfiniteData.Ticket},
           {"HeroPhatomData.Ticket", &user.HeroPhatomData.Ticket},
           {"MythData.Ticket", &user.MythData.Ticket},
           {"PillTime.Ticket", &user.PillTime.Ticket},
           {"ADShowData.LastTicket", &user.ADShowData.LastTicket}}) {
    AdoptEarlierMark(*mark, name);
  }
  for (auto clear = user.MythData.Record.begin(); clear != user.MythData.Record.end(); ++clear) {
    const auto clearedAt = Saturate<std::int64_t>(clear->second);
    clear.value() = static_cast<double>(TimeHelper::SecondsOfMark(clearedAt));
  }
  for (const BoxItemPtr& entry : user.Bags) {
    if (const auto equip = std::dynamic_pointer_cast<Equip>(entry->Item)) {
      AdoptEarlierMark(equip->RefreshDate, "RefreshDate");
    }
  }
  for (const auto* plans : {&user.EquipPanelList, &user.EquipPanelGoldenList,
                            &user.EquipPanelDarkGoldList, &user.EquipPanelHundunList}) {
    for (auto& [index, plan] : *plans) AdoptEarlierMarks(plan);
  }
  AdoptEarlierMarks(user.EquipPanelSpecial);
}

std::string TouchedPath(const SaveSlot& slot) {
  slot.Touch();
  return slot.Path();
}

}  // namespace

SaveResult Save() {
  if (!HasPlayer()) return {};
  return Save(Player());
}

SaveResult Save(User& player) {
  return WritePlayer(player, MainSlot(), std::nullopt, "saved successfully.", "saved Error.");
}

SaveResult SaveBack(int slot, std::optional<std::int64_t> count) {
  if (!HasPlayer()) return {};
  Log::Debug(fmt::format("save back {}", slot));
  return WritePlayer(Player(), BackupSlot(slot), count, "save back successfully.",
                     "saved back Error.");
}

std::unique_ptr<User> Load() {
  std::optional<Reading> main = std::exchange(MainReadAhead(), std::nullopt);
  std::unique_ptr<User> user;
  try {
    user = ReadAnyPlayer(main ? std::move(*main) : ReadMain());
    Repair(*user);
  } catch (const UnreadableStore&) {
    throw;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Load Error:{}", failure.what()));
  }
  return user;
}

std::vector<std::string> ReadAhead() {
  // A read that throws leaves nothing from an earlier one.
  MainReadAhead().reset();
  MainReadAhead() = ReadMain();
  if (MainReadAhead()->Player) return {};
  return BackupFiles();
}

void ForgetReadAhead() { MainReadAhead().reset(); }

std::vector<std::string> StoredFiles() {
  std::vector<std::string> files = FilesReadFirst();
  std::ranges::move(BackupFiles(), std::back_inserter(files));
  return files;
}

std::vector<std::string> FilesReadFirst() {
  return {std::string(JsonPreferences::kFileName), MainFile()};
}

std::vector<std::string> BackupFiles() {
  std::vector<std::string> files;
  for (int slot = 0; slot < kBackupCount; ++slot) files.push_back(BackupFile(slot));
  return files;
}

std::unique_ptr<User> LoadByKey(int slot) { return ReadBackup(slot).Player; }

std::string GetSavePath() { return TouchedPath(MainSlot()); }

std::string GetBackPath(int slot) { return TouchedPath(BackupSlot(slot)); }

std::string GetBackKey(int slot) {
  return fmt::format("{}1", BackKeyList.at(static_cast<std::size_t>(slot)));
}

std::string GetBackCountKey(int slot) { return BackupSlot(slot).CountName(); }

bool HasBackup() {
  for (int slot = 0; slot < kBackupCount; ++slot) {
    bool readable = false;
    // A file that no key opens is no backup, and is for the load to judge.
    Attempt("", [&] { readable = BackupSlot(slot).Read().has_value(); });
    if (readable) return true;
  }
  return false;
}

std::int64_t HighestBackupCount() {
  std::int64_t highest = 0;
  for (int slot = 0; slot < kBackupCount; ++slot) {
    Attempt("the count of a backup cannot be read: ",
            [&] { highest = std::max(highest, BackupSlot(slot).Count().value_or(0)); });
  }
  return highest;
}

std::unique_ptr<User> PlayableFromJson(std::string_view json) {
  std::unique_ptr<User> playable;
  Attempt("the player cannot be played: ", [&] {
    std::unique_ptr<User> user = FromJson(json);
    if (user) CheckPlayable(*user);
    playable = std::move(user);
  });
  return playable;
}

void Repair(User& user) {
  ForgetClockTimesOffTheCalendar(user);
  AdoptEarlierMarks(user);
  AddMissingPlans(user.EquipPanelList);
  AddMissingPlans(user.EquipPanelGoldenList);
  AddMissingPlans(user.EquipPanelDarkGoldList);
  AddMissingPlans(user.EquipPanelHundunList);
  AddMissingPlans(user.ExclusivePanelList);
  for (const int level : {1, 2}) user.DefendData.CountDict.try_emplace(level, MagicData{1});
  PrepareLegacyQueues(user.LegacyData);
  if (user.DeviceId.empty()) user.DeviceId = AppHelper::GetDeviceIdentifier();
  user.VersionLog[AppHelper::kClientVersion] = TimeHelper::ClientNowSeconds();
}

}  // namespace idle::UserData
