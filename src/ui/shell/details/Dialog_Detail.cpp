/*
 * Shows one item on a ShowDetailEvent and turns button clicks into requests on the global bus.
 * OnShow stores the entry in boxItem, which the action handlers read later, and ShowButtons picks
 * the buttons that fit the item. A chosen amount goes through the count panel: AskCount notes in
 * Type what is being counted, and OnConfirm passes the number to OnUse or Recover.
 */
#include "ui/shell/details/Dialog_Detail.h"

#include <fmt/format.h>

#include "config/tables/goods/ItemTables.h"
#include "core/events/BagEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"

namespace idle {
namespace {

// Stands in an event's Quantity in place of a count. A typed number can't be mistaken for it,
// since OnConfirm drops everything below 1.
constexpr int kWholeStack = -1;

// The ways in which an entry can be used.
struct Uses {
  bool one = false;
  bool batch = false;
  bool all = false;
  bool learn = false;
};

// Fields that a return doesn't name stay false, so a type without a case gets no use at all.
Uses UsesOf(const BoxItem& entry) {
  const Item& item = *entry.Item;
  switch (item.Type) {
    case ItemType::SkillBox:
      // While the player lacks the skill, its book can only be learned; after that, copies can be
      // used singly, in a batch or all at once.
      if (!Player().FindSkill(item.ConfigId)) return {.learn = true};
      return {.one = true, .batch = true, .all = true};
    case ItemType::GiftPack:
      // A gift pack has no batch use, and its whole stack can be opened only with the matching
      // OpenType. The reference cast throws if the item isn't a GiftPack.
      return {.one = true,
              .all = dynamic_cast<const GiftPack&>(item).Config->OpenType == kOpensWholeStack};
    case ItemType::GoldPack:
    case ItemType::ExpPack:
    case ItemType::Ticket:
    case ItemType::Material_Usable: {
      // For a single piece, the batch and whole-stack buttons would offer nothing beyond plain
      // use.
      const bool several = entry.MagicNubmer.Data > 1;
      return {.one = true, .batch = several, .all = several};
    }
    default:
      return {};
  }
}

}  // namespace

Dialog_Detail::Dialog_Detail(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "shell/details/Dialog_Detail") {
  Btn_Use.OnClick.Add([this] { OnUse(1); });
  Btn_UseAll.OnClick.Add([this] { OnUse(kWholeStack); });
  Btn_Use_Batch.OnClick.Add([this] { AskCount(Counted::Use); });
  Btn_Learn.OnClick.Add([this] { OnLearnSkill(); });
  Btn_Recovery.OnClick.Add([this] { OnRecovery(); });
  Btn_Recovery_All.OnClick.Add([this] { Recover(kWholeStack); });
  Btn_Lose.OnClick.Add([this] { OnLose(); });
  Btn_Confirm.OnClick.Add([this] { OnConfirm(); });
  Btn_Cancle.OnClick.Add([this] { tf_Count.SetActive(false); });
}

void Dialog_Detail::OnBattleStart() { GlobalBus().AddListener(this, &Dialog_Detail::OnShow); }

void Dialog_Detail::OnShow(const ShowDetailEvent& event) {
  // Must come before ShowButtons, which reads the entry from this field.
  boxItem = event.boxItem;
  const Item& item = *boxItem->Item;
  const bool reached = Player().Cycle.Data >= item.Level;
  Txt_Title.SetText(StringHelper::Colored(QualityConfigHelper::GetColor(item), item.Name));
  Box.SetItem(item.Name, item.GetQuality(), boxItem->MagicNubmer.Data);
  Txt_Memo.SetText(item.ItemConfig ? item.ItemConfig->Des : item.Des);
  Txt_NeedLevel.SetText(
      fmt::format("<color={}>需要轮回{}转</color>", reached ? "green" : "red", item.Level));
  // An item shown from anywhere but the bag, or one whose required cycle isn't reached, gets no
  // action buttons.
  ShowButtons(reached && event.Type == ComBoxType::Bag);
  // The count panel is closed and emptied, so a number typed for the previous item can't carry
  // over to this one.
  tf_Count.SetActive(false);
  if_Count.SetText("");
  SetActive(true);
}

void Dialog_Detail::ShowButtons(bool usable) {
  const Item& item = *boxItem->Item;
  const Uses uses = usable ? UsesOf(*boxItem) : Uses{};
  Btn_Use.SetActive(uses.one);
  Btn_Use_Batch.SetActive(uses.batch);
  Btn_UseAll.SetActive(uses.all);
  Btn_Learn.SetActive(uses.learn);

  const bool recyclable = item.ItemConfig && item.ItemConfig->RecoveryItemId > 0;
  Btn_Recovery.SetActive(usable && recyclable);
  Btn_Recovery_All.SetActive(usable && recyclable);
  // Discarding is offered only for materials that have no recovery item, so this button and the
  // recovery buttons are never switched on together.
  Btn_Lose.SetActive(usable && !recyclable && item.Type == ItemType::Material);
}

void Dialog_Detail::OnUse(int quantity) {
  SetActive(false);
  GlobalBus().Raise(BagUseEvent{.BoxItem = boxItem, .Quantity = quantity});
}

void Dialog_Detail::OnLearnSkill() {
  SetActive(false);
  GlobalBus().Raise(SkillBookLearnEvent{.BoxItem = boxItem});
}

void Dialog_Detail::OnRecovery() {
  if (boxItem->Item->IsLock) return Refuse("锁定的不能回收");
  AskCount(Counted::Recovery);
}

void Dialog_Detail::Recover(int quantity) {
  SetActive(false);
  GlobalBus().Raise(RecoveryEvent{.Quantity = quantity, .BoxItem = boxItem});
}

void Dialog_Detail::OnLose() {
  if (boxItem->Item->IsLock) return Refuse("锁定的不能丢弃");
  if (Btn_Recovery.IsActive()) return Refuse("能回收的不能丢弃");
  SetActive(false);
  // The entry is captured by value, so the answer applies to this item even if the dialog has
  // moved on to another.
  AskToConfirm("不会有任何收益,是否确认丢弃道具？",
               [entry = boxItem] { GlobalBus().Raise(LoseEvent{.BoxItem = entry}); });
}

void Dialog_Detail::AskCount(Counted type) {
  Type = type;
  Txt_Action.SetText(type == Counted::Use ? "使用数量" : "回收数量");
  Placeholder.SetText(fmt::format("最大输入{}", boxItem->MagicNubmer.Data));
  tf_Count.SetActive(true);
}

void Dialog_Detail::OnConfirm() {
  // Closing comes before the checks, so a refused count closes the dialog too.
  SetActive(false);
  const int count = NumberIn(if_Count);
  if (count > boxItem->MagicNubmer.Data) return Refuse("数量超出了最大值");
  // An empty field reads as 0 and ends here without a toast. With 5 in the stack, 6 was refused
  // above and 5 goes through.
  if (count <= 0) return;
  Type == Counted::Use ? OnUse(count) : Recover(count);
}

}  // namespace idle
