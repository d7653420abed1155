/*
 * Holds the player's search for automatic rerolls: the wanted entries, the pass limit and the
 * batch switch. Edits in the fields count only once Confirm accepts them, except the batch switch,
 * which is read live.
 */
#include "ui/forge/pieces/RefreshSettings.h"

#include <algorithm>

#include "config/tables/goods/EquipTables.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "ui/shell/common/Prompts.h"

namespace idle {
namespace {

constexpr int kFewestWanted = 3;
constexpr int kMostWanted = 6;
constexpr int kBatchRolls = 20;

}  // namespace

Refresh_Setting_Item::Refresh_Setting_Item(Node* parent, std::string name, int attrId)
    : Node(parent, std::move(name)), AttrId(attrId) {
  Txt_Title.SetText(StringHelper::FormatAttrValueName(attrId));
}

int Refresh_Setting_Item::GetCount() const { return std::max(NumberIn(If_Count), 0); }

RefreshSettings::RefreshSettings(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "forge/pieces/RefreshSettings") {
  If_Max.SetText(std::to_string(AutoMax));
  Btn_Setting_OK.OnClick.Add([this] { Confirm(); });
}

void RefreshSettings::Awake() {
  for (const auto* entry : AttrEntryConfigCategory::Instance().GetRedAttrList()) {
    ItemList.Add(entry->AttrId);
  }
}

// Extra entries do no harm: a wish for two of one attribute is met by three. An empty wish matches
// anything, so callers go by IsAutomatic first.
bool RefreshSettings::Matches(const AttrEntries& entries) const {
  return std::all_of(AutoAttrDict.begin(), AutoAttrDict.end(), [&entries](const auto& wanted) {
    return std::ranges::count(entries, wanted.first, &AttrEntry::first) >= wanted.second;
  });
}

int RefreshSettings::RollsPerPass() const { return Tg_Batch.IsOn() ? kBatchRolls : 1; }

void RefreshSettings::Confirm() {
  std::int64_t total = 0;
  for (const auto* row : ItemList.All()) total += row->GetCount();
  // A total of 0 is allowed, as it clears the wishes and brings back manual rolls. A refused total
  // leaves the old settings in force and the dialog open.
  if (total != 0 && (total < kFewestWanted || total > kMostWanted)) {
    return Toast("设置错误,保留词条总和，必须是3-6之间");
  }
  AutoAttrDict.clear();
  for (const auto* row : ItemList.All()) {
    if (row->GetCount() > 0) AutoAttrDict[row->AttrId] += row->GetCount();
  }
  AutoMax = NumberIn(If_Max);
  SetActive(false);
  // Has to come last, because the listening panel reads the new wishes to pick its buttons.
  OnConfirmed();
}

}  // namespace idle
