// Using up what lies in the bag: packs, boxes, books, tickets and pills.

#include <fmt/format.h>

#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ItemTables.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "playthrough/PlayHour.h"
#include "playthrough/errands/BagTaps.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

// Taps the first of the buttons that the entry's dialog offers. True when some of it was used up.
bool Spend(PlayHour& hour, const BoxItemPtr& entry,
           std::initializer_list<std::string_view> buttons) {
  const auto before = entry->MagicNubmer.Data;
  if (!OpenEntry(hour, entry)) return false;
  std::ignore = std::ranges::any_of(buttons, [&](auto button) { return hour.TryTap(button); });
  return entry->MagicNubmer.Data < before || !Player().Bag().Contains(entry);
}

bool UseUp(PlayHour& hour, const BoxItemPtr& entry) {
  return Spend(hour, entry, {"Btn_UseAll", "Btn_Use"});
}

// Takes the choices in turn, day by day and box by box.
bool ChooseFrom(PlayHour& hour, const BoxItemPtr& box) {
  const auto before = box->MagicNubmer.Data;
  if (!OpenEntry(hour, box)) return false;
  const auto choice = (hour.Day() + before) % hour.RowCount("ItemList");
  hour.SetToggle(fmt::format("ItemList/{}/toggle", choice), true);
  if (!hour.TryTap("Btn_OK_All")) hour.Tap("Btn_OK");
  return hour.Toast().empty();
}

void OpenPacks(PlayHour& hour) {
  const auto isPack = [](const Item& item) {
    return item.Type == ItemType::GiftPack && item.Level <= Player().Cycle.Data;
  };
  for (const BoxItemPtr& pack : EntriesWhere(isPack)) {
    const bool isBox = dynamic_cast<const GiftPack&>(*pack->Item).Config->GiftType != 0;
    while (isBox ? ChooseFrom(hour, pack) : UseUp(hour, pack)) {
      hour.Used(isBox ? "choice box" : "gift pack");
    }
  }
}

// The other roles' books become pages.
void ReadBooks(PlayHour& hour) {
  const auto isBook = [](const Item& item) { return item.Type == ItemType::SkillBox; };
  for (const BoxItemPtr& book : EntriesWhere(isBook)) {
    if (SkillConfigCategory::Instance().Get(book->Item->ConfigId).Role != kWarrior) {
      Spend(hour, book, {"Btn_Recovery_All"});
      continue;
    }
    while (Spend(hour, book, {"Btn_Learn", "Btn_UseAll", "Btn_Use"})) hour.Used("skill book");
  }
}

bool IsWorthUsing(const Item& item) {
  User& user = Player();
  if (item.Level > user.Cycle.Data) return false;
  if (item.ConfigId == ItemHelper::SpecialId_Level_Stone) {
    // The last levels before a rebirth are the dearest.
    const auto missing = user.GetMaxLevel() - user.MagicLevel.Data;
    return missing > 0 && missing <= user.GetBagItemCount(item.ConfigId);
  }
  using enum ItemType;
  return item.Type == GoldPack || item.Type == ExpPack || item.Type == Ticket ||
         item.Type == Material_Usable;
}

void UseSupplies(PlayHour& hour) {
  for (const BoxItemPtr& entry : EntriesWhere(IsWorthUsing)) {
    if (UseUp(hour, entry)) hour.Used("supplies");
  }
}

}  // namespace

Errands BagErrands() {
  return {{OpenPacks, {"gift pack", "choice box"}},
          {ReadBooks, {"skill book"}},
          {UseSupplies, {"supplies"}}};
}

}  // namespace idle
