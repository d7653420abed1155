/*
 * Shows a pet on a ShowPetDetailEvent and sends the player's actions as events on the global bus.
 * OnShowEvent opens the dialog and fills it with the level, layer, flairs, attributes and skill
 * bonus. The action methods then work on boxItem, and recovery falls back on PieceDialog for lower
 * qualities.
 */
#include "ui/shell/details/Dialog_Detail_Pet.h"

#include <fmt/format.h>

#include "config/ConfigHelper.h"
#include "core/events/BagEvents.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/EquipTier.h"
#include "items/Pet.h"

namespace idle {
namespace {

// Level 1 counts as not upgraded, whatever the layer.
bool IsUpgraded(const Item& pet) { return dynamic_cast<const Pet&>(pet).PetLevel.Data > 1; }

}  // namespace

Dialog_Detail_Pet::Dialog_Detail_Pet(Node* parent, std::string name)
    : PieceDialog(parent, std::move(name), "shell/details/Dialog_Detail_Pet") {}

void Dialog_Detail_Pet::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_Detail_Pet::OnShowEvent);
}

void Dialog_Detail_Pet::OnShowEvent(const ShowPetDetailEvent& event) {
  const auto& pet = dynamic_cast<const Pet&>(*event.boxItem->Item);
  Open(event.boxItem, pet.Name);
  ShowButtons(IsUpgraded(pet));
  TxtLevel.SetText(std::to_string(pet.PetLevel.Data));
  TxtLayer.SetText(std::to_string(pet.PetLayer.Data));
  ShowFlairs(pet);
  tran_FinalAttribute.SetLines(AttributeTexts(pet.GetBaseAttr()));
  ShowSkillBonus(pet);
}

void Dialog_Detail_Pet::ShowFlairs(const Pet& pet) {
  // Layer 1 adds nothing, and each further layer adds LayerRiseAttr to every flair: at layer 3, a
  // flair of 10 shows 10 + 2 * LayerRiseAttr.
  const auto rise = Pet::LayerRiseAttr * (pet.PetLayer.Data - 1);
  std::vector<std::string> lines;
  for (const auto& [id, flair] : pet.Flairs) {
    lines.push_back(
        fmt::format("{}：{}", StringHelper::FormatAttrValueName(id), flair.Data + rise));
  }
  tran_BaseAttribute.SetLines(lines);
}

void Dialog_Detail_Pet::ShowSkillBonus(const Pet& pet) {
  // Roles count from 1 but RoleName from 0, hence the `- 1` below: role 1 reads entry 0. A pet
  // with no positive role has no such bonus, so its block is hidden.
  if (pet.Role <= 0) return tran_SkillAttribute.Resize(0);
  tran_SkillAttribute.SetLines(
      {fmt::format("{}所有技能：", ConfigHelper::RoleName.at(pet.Role - 1)),
       fmt::format("系数增幅{}%", pet.GetSkillPercent())});
}

void Dialog_Detail_Pet::OnEquip() { GlobalBus().Raise(PetBattleUpEvent{.BoxItem = boxItem}); }

void Dialog_Detail_Pet::OnRecovery() {
  // Only pets of orange quality or above get the extra question here; the base class deals with
  // the rest.
  if (boxItem->Item->GetQuality() < kOrangeQuality) return PieceDialog::OnRecovery();
  // The captured copy of the pointer keeps the question tied to this pet, whatever boxItem holds
  // when the answer comes.
  Ask("是否确认回收？", [entry = boxItem] { GlobalBus().Raise(RecoveryEvent{.BoxItem = entry}); });
}

// Unlike the other dialogs, this one stays open.
void Dialog_Detail_Pet::SetLock(bool isLock) {
  GlobalBus().Raise(EquipLockEvent{.BoxItem = boxItem, .IsLock = isLock});
  // The buttons follow the item's own flag, not the argument, so they show what the event's
  // handling really left. This relies on the lock being changed before Raise returns.
  btn_Lock.SetActive(!boxItem->Item->IsLock);
  btn_Unlock.SetActive(boxItem->Item->IsLock);
}

std::string Dialog_Detail_Pet::RestoreQuestion() const {
  return "重生消耗5000兆金币，其他材料全部返回。是否确认？";
}

}  // namespace idle
