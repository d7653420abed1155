#include "playthrough/random/Checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "core/json/JsonReader.h"
#include "engine/Widgets.h"
#include "game/save/SaveSlot.h"
#include "game/save/UserData.h"
#include "items/BoxItem.h"
#include "items/Equip.h"
#include "items/ExclusiveItem.h"
#include "items/Pet.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle::Checks {
namespace {

// The saved members that are no counts: seeds, and ids in which -1 stands for none.
constexpr std::array<std::string_view, 6> kMayBeNegative{"Seed",      "RuneSeed", "SuitSeed",
                                                         "MinerSeed", "BoxId",    "DropDict"};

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
  const std::string stored = SaveSlot("user/data.json", "key").Read().value_or("");
  RequireSame(document, stored, "the save file differs");
  const auto player = UserData::FromJson(stored);
  if (!player) throw std::runtime_error("the save cannot be read");
  RequireSame(document, UserData::ToJson(*player), "the save reads back changed");
}

}  // namespace idle::Checks
