#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enums/UiEnums.h"
#include "items/ItemFwd.h"
#include "ui/shell/common/Dialog.h"
#include "ui/shell/details/DetailRows.h"

namespace idle {

// The base of the dialogs that show one piece: equipment, an exclusive item or a pet. They change
// nothing themselves; each action is a request to the bag page.
class PieceDialog : public Dialog {
 protected:
  PieceDialog(Node* parent, std::string name, std::string view);

  // Shows the dialog, titled in the colour of the entry's quality.
  void Open(BoxItemPtr entry, const std::string& title);
  // An upgraded piece is restored instead of recycled.
  void ShowButtons(bool upgraded, bool readOnly = false);
  bool IsInBag() const;

  virtual void OnEquip() = 0;
  virtual void OnRecovery();
  virtual void SetLock(bool isLock);
  virtual std::string RestoreQuestion() const;
  // On OK, the dialog closes and makes the request.
  void Ask(const std::string& question, std::function<void()> request);

  BoxItemPtr boxItem;
  Button btn_Lock{this, "btn_Lock"};
  Button btn_Unlock{this, "btn_Unlock"};

 private:
  void OnClick_Restore();

  Text tmp_Title{this, "tmp_Title"};
  Button btn_Equip{this, "btn_Equip"};
  Button btn_Recovery{this, "btn_Recovery"};
  Button btn_Restore{this, "btn_Restore"};
};

// What the dialogs of equipment and of exclusive items share: both are worn in a slot, and have
// base attributes, runes, suits and a set.
class WearableDialog : public PieceDialog {
 public:
  // Report the item as chosen for, or put back from, the panel that it was opened from.
  void OnClick_Select();
  void OnClick_Deselect();

 protected:
  WearableDialog(Node* parent, std::string name, std::string view);

  // Call after Open. The dialog is read-only unless it was opened from the bag page.
  void ShowActions(ComBoxType type, int position, bool upgraded);
  void ShowBase(const std::vector<std::string>& lines);
  // Ids of 0 stand for none.
  void ShowRune(std::vector<int> runeIds);
  void ShowSuit(std::vector<int> suitIds);
  static std::string SetLine(const std::string& text, bool active);

  TextBlock tran_GroupAttribute{this, "tran_GroupAttribute"};

 private:
  void OnEquip() override;
  void OnUnEquip();

  TextBlock tran_BaseAttribute{this, "tran_BaseAttribute", "[基础属性]"};
  DetailBlock<Item_Rune> tran_SkillAttribute{this, "tran_SkillAttribute", "[技能词条]"};
  DetailBlock<Item_Suit> tran_SuitAttribute{this, "tran_SuitAttribute", "[技能套装]"};
  Button btn_UnEquip{this, "btn_UnEquip"};
  ComBoxType BoxType = ComBoxType::Bag;
  int equipPositioin = 0;
};

}  // namespace idle
