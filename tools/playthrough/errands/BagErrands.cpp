// Using up what lies in the bag: packs, boxes, books, tickets and pills.

#include <fmt/format.h>

#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ItemTables.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "playthrough/Session.h"
#include "playthrough/errands/BagTaps.h"
#include "playthrough/errands/Errands.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

// Taps the first of the buttons that the entry's dialog offers. True when some of it was used up.
bool Spend(Session& session, const BoxItemPtr& entry,
           std::initializer_list<std::string_view> buttons) {
  const auto before = entry->MagicNubmer.Data;
  if (!OpenEntry(session, entry)) return false;
  std::ignore = std::ranges::any_of(buttons, [&](auto button) { return session.TryTap(button); });
  return entry->MagicNubmer.Data < before || !Player().Bag().Contains(entry);
}

bool UseUp(Session& session, const BoxItemPtr& entry) {
  return Spend(session, entry, {"Btn_UseAll", "Btn_Use"});
}

// Takes the choices in turn, day by day and box by box.
bool ChooseFrom(Session& session, const BoxItemPtr& box) {
  const auto before = box->MagicNubmer.Data;
  if (!OpenEntry(session, box)) return false;
  const auto choice = (session.Day() + before) % session.RowCount("ItemList");
  session.SetToggle(fmt::format("ItemList/{}/toggle", choice), true);
  if (!session.TryTap("Btn_OK_All")) session.Tap("Btn_OK");
  return session.Toast().empty();
}

void OpenPacks(Session& session) {
  const auto isPack = [](const Item& item) {
    return item.Type == ItemType::GiftPack && item.Level <= Player().Cycle.Data;
  };
  for (const BoxItemPtr& pack : EntriesWhere(isPack)) {
    const bool isBox = dynamic_cast<const GiftPack&>(*pack->Item).Config->GiftType != 0;
    while (isBox ? ChooseFrom(session, pack) : UseUp(session, pack)) {
      session.Used(isBox ? "choice box" : "gift pack");
    }
  }
}

// The other roles' books become pages.
void ReadBooks(Session& session) {
  const auto isBook = [](const Item& item) { return item.Type == ItemType::SkillBox; };
  for (const BoxItemPtr& book : EntriesWhere(isBook)) {
    if (SkillConfigCategory::Instance().Get(book->Item->ConfigId).Role != kWarrior) {
      Spend(session, book, {"Btn_Recovery_All"});
      continue;
    }
    while (Spend(session, book, {"Btn_Learn", "Btn_UseAll", "Btn_Use"})) session.Used("skill book");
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

void UseSupplies(Session& session) {
  for (const BoxItemPtr& entry : EntriesWhere(IsWorthUsing)) {
    if (UseUp(session, entry)) session.Used("supplies");
  }
}

}  // namespace

Errands BagErrands() {
  return {{OpenPacks, {"gift pack", "choice box"}},
          {ReadBooks, {"skill book"}},
          {UseSupplies, {"supplies"}}};
}

}  // namespace idle
