/*
 * Lists recipes by category and turns a tap on one into a CompositeEvent on the global bus. Awake
 * registers its listener before it fills the menu, because switching on the first category
 * announces it, and that announcement builds the first list. A later change of category rebuilds
 * the rows, while ShowCost only has the existing ones count again.
 */
#include "ui/forge/crafting/Panel_Compound.h"

#include <algorithm>

#include "config/tables/goods/CraftTables.h"
#include "config/tables/goods/EquipTables.h"
#include "core/events/ForgeEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

constexpr int kFirstBulkRecipe = 500;
constexpr std::int64_t kMostAtOnce = 99'999'999;

}  // namespace

Item_Composite::Item_Composite(Node* parent, std::string name, const CompositeConfig& config)
    : CraftRow(parent, std::move(name)), Config(config) {
  Btn_Ok_All.SetActive(config.Id >= kFirstBulkRecipe);
  // One widget per input. The loops below run to inputs.size() and use the index for the config's
  // parallel lists of types, ids and counts.
  inputs.Resize(config.ItemIdList.size());
}

void Item_Composite::Check() {
  // Decided anew on each count, so a hidden row comes back once its inputs are held.
  SetActive(!HidesItself());
  if (!IsActive()) return;
  ShowTarget(Config.TargetName, Config.TargetType, Config.TargetId);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto held = Held(i);
    const auto need = Config.ItemCountList.at(i);
    inputs[i].SetContent(InputName(i),
                         BracketedCounts(StringHelper::FormatNumber(held),
                                         StringHelper::FormatNumber(need), held >= need));
  }
}

std::int64_t Item_Composite::Held(std::size_t input) const {
  return Player().Bag().Count(ItemType{Config.ItemTypeList.at(input)}, Config.ItemIdList.at(input));
}

std::string Item_Composite::InputName(std::size_t input) const {
  const int id = Config.ItemIdList.at(input);
  if (ItemType{Config.ItemTypeList.at(input)} != ItemType::Equip) return MaterialName(id);
  return StringHelper::Colored(
      QualityConfigHelper::GetQualityColor(Config.ItemQualityList.at(input)),
      EquipConfigCategory::Instance().Get(id).Name);
}

bool Item_Composite::HidesItself() const {
  if (ItemType{Config.TargetType} != ItemType::Equip || Config.AutoHide != 1) return false;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // One absent input is enough. Holding 3 and 0 hides the row, while holding 1 and 1 shows it
    // even where 5 are needed.
    if (Held(i) <= 0) return true;
  }
  return false;
}

bool Item_Composite::IsAffordable() const {
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (Held(i) < Config.ItemCountList.at(i)) return false;
  }
  return true;
}

void Item_Composite::Craft(bool asManyAsPossible) {
  // A single craft skips the loop and keeps 1, as OnClickOK has just checked the inputs. Otherwise
  // the scarcest input decides: 25 and 9 held against needs of 10 and 3 give min(2, 3) = 2.
  std::int64_t number = asManyAsPossible ? kMostAtOnce : 1;
  for (std::size_t i = 0; asManyAsPossible && i < inputs.size(); ++i) {
    const auto need = Config.ItemCountList.at(i);
    // A need of 0 counts as 0 crafts, which avoids dividing by zero and ends in no event.
    number = std::min(number, need > 0 ? Held(i) / need : 0);
  }
  if (number > 0) GlobalBus().Raise(CompositeEvent{.Config = &Config, .Number = number});
}

Com_CompositeMenu::Com_CompositeMenu(Node* parent, std::string name,
                                     const std::string& compositeType)
    : Toggle(parent, std::move(name), compositeType) {
  OnValueChanged.Add([compositeType](bool on) {
    if (on) GlobalBus().Raise(ChangeCompositeTypeEvent{.CompositeType = compositeType});
  });
}

void Panel_Compound::Awake() {
  GlobalBus().AddListener(this, &Panel_Compound::OnChangeCompositeTypeEvent);
  ShowCostOn<CompositeUIFreshEvent>(GlobalBus());
  InitComposite();
}

void Panel_Compound::InitComposite() {
  allCompositeDatas = CompositeConfigCategory::Instance().GetList();
  for (const auto& [category, recipes] : allCompositeDatas) menu.Add(category).SetGroup(menuGroup_);
  if (!menu.empty()) menu[0].SetOn(true);
}

void Panel_Compound::OnChangeCompositeTypeEvent(const ChangeCompositeTypeEvent& event) {
  list.Clear();
  // A new row has no texts until Check fills it.
  for (const auto* recipe : allCompositeDatas.at(event.CompositeType)) list.Add(*recipe).Check();
}

void Panel_Compound::ShowCost() {
  for (Item_Composite* row : list.All()) row->Check();
}

}  // namespace idle
