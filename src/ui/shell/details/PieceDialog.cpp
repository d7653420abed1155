/*
 * Carries what the dialogs for a single piece share: which buttons appear, what a tap requests,
 * and the blocks common to wearables. Open stores the entry in boxItem, and the button states and
 * raised events read it, so it must run before the rest. An accepted action closes the dialog and
 * raises an event with that entry; a refusal leaves the dialog open, and restoring asks a question
 * first. WearableDialog also keeps the panel type and slot from ShowActions, for the requests that
 * have to name them.
 */
#include "ui/shell/details/PieceDialog.h"

#include <fmt/format.h>

#include "core/events/BagEvents.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/Item.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Slots.h"

namespace idle {

PieceDialog::PieceDialog(Node* parent, std::string name, std::string view)
    : Dialog(parent, std::move(name), std::move(view)) {
  btn_Equip.OnClick.Add([this] {
    // Closed here, because overrides of OnEquip such as the one in WearableDialog only raise their
    // request. Recycling and locking close the dialog in their own handlers.
    SetActive(false);
    OnEquip();
  });
  btn_Recovery.OnClick.Add([this] {
    // ShowButtons hides this button for a locked piece, but only as of the moment it ran, so the
    // lock is tested again at the tap.
    if (boxItem->Item->IsLock) return Refuse("锁定的不能回收");
    OnRecovery();
  });
  btn_Restore.OnClick.Add([this] { OnClick_Restore(); });
  btn_Lock.OnClick.Add([this] { SetLock(true); });
  btn_Unlock.OnClick.Add([this] { SetLock(false); });
}

void PieceDialog::Open(BoxItemPtr entry, const std::string& title) {
  boxItem = std::move(entry);
  tmp_Title.SetText(StringHelper::Colored(QualityConfigHelper::GetColor(boxItem->Item), title));
  SetActive(true);
}

void PieceDialog::ShowButtons(bool upgraded, bool readOnly) {
  const bool locked = boxItem->Item->IsLock;
  // A piece outside the bag can still be locked or unlocked, but not equipped, recycled or
  // restored from here. Recycle and restore exclude each other through the upgraded flag.
  const bool atHand = IsInBag() && !readOnly;
  btn_Equip.SetActive(atHand);
  btn_Recovery.SetActive(atHand && !locked && !upgraded);
  btn_Restore.SetActive(atHand && !locked && upgraded);
  btn_Lock.SetActive(!readOnly && !locked);
  btn_Unlock.SetActive(!readOnly && locked);
}

// An entry without a cell is, for example, a piece that is being worn.
bool PieceDialog::IsInBag() const { return boxItem->BoxId != Bag::kNoCell; }

void PieceDialog::OnRecovery() {
  SetActive(false);
  GlobalBus().Raise(RecoveryEvent{.BoxItem = boxItem});
}

void PieceDialog::SetLock(bool isLock) {
  SetActive(false);
  GlobalBus().Raise(EquipLockEvent{.BoxItem = boxItem, .IsLock = isLock});
}

std::string PieceDialog::RestoreQuestion() const {
  return "重生消耗5000兆金币，其他材料全额返回。是否确认？";
}

void PieceDialog::Ask(const std::string& question, std::function<void()> request) {
  // The request moves into the closure because the answer can come after Ask has returned. The
  // closure also holds this, so the dialog has to outlive the open question.
  const auto confirmed = [this, request = std::move(request)] {
    SetActive(false);
    request();
  };
  AskToConfirm(question, confirmed);
}

void PieceDialog::OnClick_Restore() {
  if (boxItem->Item->IsLock) return Refuse("锁定的不能重生");
  // Captures its own copy of the entry pointer, so the piece restored is the one that was asked
  // about, even if boxItem has been set to another by then.
  Ask(RestoreQuestion(), [entry = boxItem] { GlobalBus().Raise(RestoreEvent{.BoxItem = entry}); });
}

WearableDialog::WearableDialog(Node* parent, std::string name, std::string view)
    : PieceDialog(parent, std::move(name), std::move(view)) {
  btn_UnEquip.OnClick.Add([this] { OnUnEquip(); });
}

void WearableDialog::OnClick_Select() {
  SetActive(false);
  GlobalBus().Raise(ComBoxSelectEvent{.BoxItem = boxItem, .Type = BoxType});
}

void WearableDialog::OnClick_Deselect() {
  SetActive(false);
  GlobalBus().Raise(
      ComBoxDeselectEvent{.BoxItem = boxItem, .Type = BoxType, .Position = equipPositioin});
}

void WearableDialog::ShowActions(ComBoxType type, int position, bool upgraded) {
  BoxType = type;
  equipPositioin = position;
  // Either condition is enough: a panel other than the bag, or a position at or below the preview
  // slot.
  const bool readOnly = type != ComBoxType::Bag || position <= Slots::kPreview;
  ShowButtons(upgraded, readOnly);
  // The counterpart of the equip button: for one piece at most one of the two is shown.
  btn_UnEquip.SetActive(!readOnly && !IsInBag());
}

void WearableDialog::ShowBase(const std::vector<std::string>& lines) {
  tran_BaseAttribute.SetLines(lines);
  tran_BaseAttribute.NeedLevel.SetText(
      fmt::format("<color=green>需要等级{}</color>", boxItem->Item->Level));
}

void WearableDialog::ShowRune(std::vector<int> runeIds) {
  // Dropped before the rows are counted, so the ids 0 and 7 give a single row, for 7, and no valid
  // id gives an empty block.
  std::erase_if(runeIds, [](int id) { return id <= 0; });
  tran_SkillAttribute.Resize(runeIds.size());
  for (std::size_t i = 0; i < runeIds.size(); ++i) {
    tran_SkillAttribute.rows[i].SetContent(runeIds[i]);
  }
}

void WearableDialog::ShowSuit(std::vector<int> suitIds) {
  std::erase_if(suitIds, [](int id) { return id <= 0; });
  tran_SuitAttribute.Resize(suitIds.size());
  User& user = Player();
  for (std::size_t i = 0; i < suitIds.size(); ++i) {
    tran_SuitAttribute.rows[i].SetContent(suitIds[i], user.GetSuitCount(suitIds[i]), user.SuitMax);
  }
}

std::string WearableDialog::SetLine(const std::string& text, bool active) {
  return StringHelper::Colored(QualityConfigHelper::GetEquipGroupColor(active), text);
}

void WearableDialog::OnEquip() {
  // Part keeps its default here, whereas taking off names the slot that the dialog was opened for.
  GlobalBus().Raise(EquipOneEvent{.IsWear = true, .BoxItem = boxItem});
}

void WearableDialog::OnUnEquip() {
  SetActive(false);
  GlobalBus().Raise(EquipOneEvent{.IsWear = false, .Part = equipPositioin, .BoxItem = boxItem});
}

}  // namespace idle
