#include "playthrough/random/Checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <ranges>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/AppHelper.h"
#include "core/json/JsonReader.h"
#include "engine/Widgets.h"
#include "game/GameProcessor.h"
#include "game/save/SaveSlot.h"
#include "game/save/UserData.h"
#include "headless/FakeServices.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "items/Pet.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle::Checks {
namespace {

// The saved members that are no counts: seeds, ids in which -1 stands for none, and the pill time,
// which a run that runs out of it overdraws.
constexpr std::array<std::string_view, 7> kMayBeNegative{
    "Seed", "RuneSeed", "SuitSeed", "MinerSeed", "BoxId", "DropDict", "PillTime"};

void RequireAmount(double amount, std::string_view name) {
  if (!std::isfinite(amount) || amount < 0) {
    throw std::runtime_error(fmt::format("{} is {}", name, amount));
  }
}

void CheckNumbers(const json::Value& value) {
  if (value.IsNumber()) RequireAmount(value.GetDouble(), "");
  if (value.IsArray()) std::ranges::for_each(value.GetArray(), CheckNumbers);
  if (!value.IsObject()) return;
  for (const auto& member : value.GetObject()) {
    const std::string_view name = json::TextOf(member.name);
    try {
      CheckNumbers(member.value);
    } catch (const std::runtime_error& fault) {
      const bool allowed = std::ranges::count(kMayBeNegative, name) > 0;
      if (!allowed) throw std::runtime_error(fmt::format("/{}{}", name, fault.what()));
    }
  }
}

// The items met so far.
class Census {
 public:
  void Count(const Item* item) {
    if (!item) throw std::runtime_error("a place holds a null item");
    if (!items_.insert(item).second) throw std::runtime_error(item->Name + " is in two places");
  }
  void CountPlan(const auto& plan) {
    for (const auto& [slot, piece] : plan) Count(piece.get());
  }
  void CountPlans(const auto& plans) {
    for (const auto& [index, plan] : plans) CountPlan(plan);
  }

 private:
  std::unordered_set<const Item*> items_;
};

void CheckCells(const User& user) {
  std::set<std::pair<int, int>> cells;
  for (const BoxItemPtr& entry : user.Bags) {
    const std::string& name = entry->Item->Name;
    if (entry->MagicNubmer.Data <= 0) throw std::runtime_error("an empty cell holds " + name);
    if (entry->BoxId != Bag::kNoCell && !cells.emplace(entry->GetBagType(), entry->BoxId).second) {
      throw std::runtime_error(name + " shares its cell");
    }
  }
}

void RequireSame(std::string_view expected, std::string_view actual, std::string_view what) {
  if (expected == actual) return;
  constexpr std::ptrdiff_t kContext = 60;
  const auto at = std::ranges::mismatch(expected, actual).in1 - expected.begin();
  const auto from = std::max<std::ptrdiff_t>(at - kContext, 0);
  throw std::runtime_error(fmt::format("{}: {} became {}", what,
                                       expected.substr(from, 2 * kContext),
                                       actual.substr(from, 2 * kContext)));
}

// The start of a value as JSON, to show in a fault.
std::string Excerpt(const json::Value& value) {
  constexpr std::size_t kLongest = 80;
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                    rapidjson::CrtAllocator, rapidjson::kWriteNanAndInfFlag>
      writer(text);
  value.Accept(writer);
  return std::string(std::string_view(text.GetString(), text.GetSize()).substr(0, kLongest));
}

// A level of 0 that a ledger holds reads as the level of an id that it lacks, and the game's
// lookups add such entries as they look, the start-up's among them.
bool IsUnwrittenLevel(const json::Value& expected, const json::Value::Member& member) {
  if (expected.HasMember(member.name)) return false;
  const json::Value& value = member.value;
  return value.IsObject() && value.MemberCount() == 1 && value.HasMember("Data") &&
         value["Data"].IsInt64() && value["Data"].GetInt64() == 0;
}

// The path of the first member, in the order written, that is not the same in both; empty when
// there is none. The writer puts the members of an object in a fixed order, and those of a map in
// the order that play depends on.
std::string FirstDifference(const json::Value& expected, const json::Value& actual,
                            const std::string& path) {
  if (expected.GetType() != actual.GetType()) return path;
  if (expected.IsObject()) {
    std::vector<const json::Value::Member*> others;
    for (const auto& member : actual.GetObject()) {
      if (!IsUnwrittenLevel(expected, member)) others.push_back(&member);
    }
    auto other = others.begin();
    for (const auto& member : expected.GetObject()) {
      const std::string inner = fmt::format("{}/{}", path, json::TextOf(member.name));
      if (other == others.end() || (*other)->name != member.name) return inner;
      if (auto found = FirstDifference(member.value, (*other)->value, inner); !found.empty()) {
        return found;
      }
      ++other;
    }
    return other == others.end() ? "" : fmt::format("{}/{}", path, json::TextOf((*other)->name));
  }
  if (expected.IsArray()) {
    const auto count = std::min(expected.Size(), actual.Size());
    for (rapidjson::SizeType at = 0; at < count; ++at) {
      const std::string inner = fmt::format("{}/{}", path, at);
      if (auto found = FirstDifference(expected[at], actual[at], inner); !found.empty()) {
        return found;
      }
    }
    return expected.Size() == actual.Size() ? "" : fmt::format("{}/{}", path, count);
  }
  return expected == actual ? "" : path;
}

const json::Value* MemberAt(const json::Value& root, std::string_view path) {
  const json::Value* value = &root;
  for (const auto step : std::views::split(path.substr(1), '/')) {
    const std::string name(step.begin(), step.end());
    if (value->IsObject() && value->HasMember(name.c_str())) {
      value = &(*value)[name.c_str()];
    } else if (value->IsArray() && !name.empty() && std::ranges::all_of(name, ::isdigit) &&
               std::stoul(name) < value->Size()) {
      value = &(*value)[static_cast<rapidjson::SizeType>(std::stoul(name))];
    } else {
      return nullptr;
    }
  }
  return value;
}

std::string Shown(const json::Value& root, std::string_view path) {
  const json::Value* value = MemberAt(root, path);
  return value ? Excerpt(*value) : "missing";
}

// Throws naming the first member of the written player that the player read back lacks or holds
// otherwise.
void RequireSamePlayer(const std::string& written, const std::string& readBack) {
  if (written == readBack) return;
  const json::Document before(written);
  const json::Document after(readBack);
  const std::string path = FirstDifference(before.Root(), after.Root(), "");
  if (path.empty()) return;
  throw std::runtime_error(fmt::format("the save reads back changed: {} was {}, is {}", path,
                                       Shown(before.Root(), path), Shown(after.Root(), path)));
}

ReadBacks& Reading() {
  static ReadBacks reading;
  return reading;
}

}  // namespace

void Totals(const User& user) {
  RequireAmount(user.MagicGold.Data, "the gold");
  RequireAmount(user.MagicExp.Data, "the experience");
  RequireAmount(user.AttributeBonus.GetPower(), "the power");
}

void Readable(const Widget& widget) {
  const std::string& text = widget.GetText();
  for (const std::string_view word : {"nan", "NaN", "inf", "Infinity", "∞"}) {
    if (text.find(word) == text.npos) continue;
    throw std::runtime_error(fmt::format("{} reads {}", widget.Path(), text));
  }
}

void Belongings(const User& user) {
  Census census;
  for (const BoxItemPtr& entry : user.Bags) census.Count(entry->Item.get());
  for (const PetPtr& pet : user.PetList) census.Count(pet.get());
  census.CountPlans(user.EquipPanelList);
  census.CountPlans(user.EquipPanelGoldenList);
  census.CountPlans(user.EquipPanelDarkGoldList);
  census.CountPlans(user.EquipPanelHundunList);
  census.CountPlans(user.ExclusivePanelList);
  census.CountPlan(user.EquipPanelSpecial);
  CheckCells(user);
}

void Numbers(const std::string& document) { CheckNumbers(json::Document(document).Root()); }

void ReadsBack(const std::string& document) {
  const auto start = std::chrono::steady_clock::now();
  const std::string stored = SaveSlot("user/data.json", "key").Read().value_or("");
  RequireSame(document, stored, "the save file differs");
  // As the start-up reads it, so that a save it would refuse or change is caught here.
  const std::unique_ptr<User> player = UserData::Load();
  if (!player) throw std::runtime_error("the save cannot be read");
  // Each start notes when this version last started, which is the start's and not the save's.
  const auto written = UserData::FromJson(document);
  if (!written) throw std::runtime_error("the save that was written cannot be read");
  player->VersionLog[AppHelper::kClientVersion] = written->VersionLog[AppHelper::kClientVersion];
  RequireSamePlayer(document, UserData::ToJson(*player));
  ++Reading().count;
  Reading().seconds +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const ReadBacks& SavesReadBack() { return Reading(); }

void SavesAndReadsBack() {
  if (!Game().SaveNow()) throw std::runtime_error("the game could not be saved");
  ReadsBack(UserData::ToJson(Player()));
}

void LoadedTheSave(const RecordedLog& log) {
  for (const char* refusal : {"a new game begins: no save holds", "loaded backup"}) {
    if (log.Has(refusal))
      throw std::runtime_error(fmt::format("a start did not load the save: {}", refusal));
  }
}

}  // namespace idle::Checks
