/*
 * Shows one suit at a time and raises its parts, singly or in a batch, for pieces the player
 * holds. A tab or a call of Show leads to ShowSuit, which sets CurrentSuit and then fills the
 * rows, the suit's bonus and the details of the selected row. Levels live in the player's
 * FashionData, not in the widgets: a purchase writes there through LevelOf, and ShowSuit reads
 * them back. Suit and part numbers start at 1, while tabs and rows count from 0.
 */
#include "ui/features/fashion/Panel_Fashion.h"

#include <fmt/core.h>
#include <functional>

#include <algorithm>

#include "config/Curves.h"
#include "config/Required.h"
#include "config/tables/growth/FashionTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kSuitsOnFirstTab = 6;
constexpr std::int64_t kMostPiecesPerLevel = 20;
// A batch uses this in place of each suit's own base cap.
constexpr std::int64_t kBatchBaseCap = 20;

int TabOfSuit(int suitId) { return suitId > kSuitsOnFirstTab ? 1 : 0; }

// Each level costs one piece more than the one before until the price stops at 20: level 0 asks
// for 1, level 18 for 19, and level 19 and above for 20.
std::int64_t CalNeedCount(std::int64_t level) { return std::min(level + 1, kMostPiecesPerLevel); }

const FashionConfig& PartOf(int suitId, int part) {
  return Required(FashionConfigCategory::Instance().GetBySuitAndPart(suitId, part));
}

// Returns a reference into the live data, so ++LevelOf(part) is what raises a part.
std::int64_t& LevelOf(const FashionConfig& part) {
  return Player().FashionData[part.SuitId][part.Part].Data;
}

Cost CostOfNextLevel(const FashionConfig& part) {
  return Cost().Stock(part.ItemId, CalNeedCount(LevelOf(part)));
}

}  // namespace

void Item_Fashion::Init(const FashionConfig& config) {
  Config = &config;
  Icon.SetSprite(fmt::format("UI/Fashion/Part{}", config.Part));
}

// Init has to come first, as the name and the item to count are read from Config.
void Item_Fashion::SetLevel(std::int64_t level) {
  Txt_Level.SetText(level < 1 ? "" : std::to_string(level));
  Txt_Name.SetText(PriceText(Config->Name,
                             Player().GetItemMeterialCount(Config->ItemId) >= CalNeedCount(level)));
}

Panel_Fashion::Panel_Fashion(Node* parent, std::string name) : Component(parent, std::move(name)) {
  toggles.OnSelect.Add([this](int index) { ShowSuit(index + 1); });
  items.OnSelect.Add([this](int index) {
    selectedRow_ = index;
    ShowItem(items[index]);
  });
  Btn_Ok.OnClick.Add([this] { OnClick_Ok(); });
  Btn_Batch.OnClick.Add([this] { OnClick_Batch(); });
}

void Panel_Fashion::Show(int type) {
  std::vector<std::string> names;
  for (const auto& suit : FashionSuitConfigCategory::Instance().GetAll())
    names.push_back(suit.Name);
  toggles.SetLabels(names);
  // Every suit gets a label and those of the other type are merely hidden, so that a tab's index
  // stays the suit's id minus 1.
  for (int i = 0; i < std::ssize(names); ++i) toggles[i].SetActive(TabOfSuit(i + 1) == type);

  const int suitId = type * kSuitsOnFirstTab + 1;
  // Without notice, or OnSelect would run ShowSuit a second time. Type 1 starts with suit 1 * 6 +
  // 1 = 7, which is tab 6.
  toggles.SelectWithoutNotify(suitId - 1);
  ShowSuit(suitId);
}

void Panel_Fashion::ShowSuit(int suitId) {
  // Set before the rest, since ShowSuitBonus and PartCap read it.
  CurrentSuit = suitId;
  items.Resize(CountMax);
  for (int part = 1; part <= CountMax; ++part) {
    const FashionConfig& config = PartOf(suitId, part);
    items[part - 1].Init(config);
    items[part - 1].SetLevel(LevelOf(config));
  }
  items.Mark(selectedRow_);
  ShowSuitBonus();
  ShowItem(items[selectedRow_]);
}

void Panel_Fashion::ShowSuitBonus() {
  const FashionSuitConfig& suit = FashionSuitConfigCategory::Instance().Get(CurrentSuit);
  const auto level = LowestLevel(Player().FashionData[CurrentSuit]);
  Txt_Suit.SetText(fmt::format("{}套装 {}级", suit.Name, level));
  SuitAttrList.ShowLevel(suit.AttrIdList, level,
                         std::bind_front(&FashionSuitConfig::GetAttrValue, &suit));
}

void Panel_Fashion::ShowItem(const Item_Fashion& currentItem) {
  const FashionConfig& part = *currentItem.Config;
  const auto level = LevelOf(part);
  Txt_Part.SetText(fmt::format("{} {}/{}级", part.Name, level, PartCap()));
  ItemAttrList.ShowLevel(part.AttrIdList, level, [&part](int i, std::int64_t at) {
    return ValueAtLevel(part.AttrValueList, part.AttrRiseList, i, at);
  });

  const auto held = Player().GetItemMeterialCount(part.ItemId);
  Txt_Fee.SetText(HoldingText(held, CalNeedCount(level), part.Name + " * "));
  Btn_Ok.SetActive(held >= CalNeedCount(level));
}

// The player's limit comes on top of the suit's own: a limit of 5 and a MaxLevel of 20 let a part
// reach 25.
std::int64_t Panel_Fashion::PartCap() const {
  return std::int64_t{Player().GetFashionLimit()} +
         FashionSuitConfigCategory::Instance().Get(CurrentSuit).MaxLevel;
}

void Panel_Fashion::OnClick_Ok() {
  const FashionConfig& part = *items[selectedRow_].Config;
  // Btn_Ok is shown by the pieces held alone, so the cap has to be tested here.
  if (LevelOf(part) >= PartCap()) return Refuse("已满级");
  Upgrade(
      CostOfNextLevel(part), fmt::format("{}数量不足{}个", part.Name, CalNeedCount(LevelOf(part))),
      [&] { ++LevelOf(part); }, Reach::Player);
  ShowSuit(CurrentSuit);
}

void Panel_Fashion::OnClick_Batch() {
  User& user = Player();
  const auto cap = user.GetFashionLimit() + kBatchBaseCap;
  // Walks a copy, so that writing levels through LevelOf cannot disturb the loop. It covers the
  // suits recorded there, not just the one on show, and raises a part by one level at most per
  // tap.
  for (const auto suits = user.FashionData; const auto& [suitId, parts] : suits) {
    for (const auto& [number, level] : parts) {
      const FashionConfig& part = PartOf(suitId, number);
      // The cap is tested first, so a part that has reached it costs nothing. A failed payment
      // only skips its own part.
      if (level.Data < cap && user.Bag().Pay(CostOfNextLevel(part))) ++LevelOf(part);
    }
  }
  // Once after the loop, for all the parts raised together.
  ApplyGain(Reach::Player);
  ShowSuit(CurrentSuit);
}

}  // namespace idle
