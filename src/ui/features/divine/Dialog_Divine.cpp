/*
 * Raises the divine parts of one skill, singly or as a batch, and can turn them back into
 * materials. OnOpenDivine stores the skill that everything else reads and then draws it. Each of
 * the three buttons changes levels only after TryPay has accepted the cost, and then calls
 * OnPartsChanged, which tells the player's listeners and redraws. A step to level n costs n of the
 * part's material, a rule that the display, both upgrade paths and the refund share.
 */
#include "ui/features/divine/Dialog_Divine.h"

#include <fmt/format.h>

#include "config/Required.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/events/FeatureEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/BoxItem.h"
#include "items/ItemHelper.h"
#include "items/random/MathHelper.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"
#include "ui/shell/skills/SkillLook.h"

namespace idle {
namespace {

constexpr int MaxLevel = SkillDivineConfigCategory::kMaxPartLevel;
// The refusal texts below spell these two sums out, 1京 for 1e16 and 5000兆 for 5e15, so a changed
// sum needs a changed text.
constexpr double kBatchFee = 1e16;
constexpr double kRestoreFee = 5e15;

// Ids count from 1: id 1 gives the first name and 3 the last, while 0 or 4 gives an empty text.
std::string BonusName(int skillAttrId) {
  constexpr const char* kNames[] = {"技能系数倍率", "技能攻击加成", "技能终伤加成"};
  return skillAttrId >= 1 && skillAttrId <= std::ssize(kNames) ? kNames[skillAttrId - 1] : "";
}

// Asks only whether the bag covers the cost. The payment itself goes through TryPay.
bool CanPay(const Cost& cost) { return static_cast<bool>(Player().Bag().Check(cost)); }

}  // namespace

void Item_Divine::Init(const SkillDivineConfig& config) {
  Config = &config;
  // Level 0 gives the grey, inactive look until Show fills in the levels of the opened skill.
  SetContent(0);
}

void Item_Divine::SetContent(std::int64_t level) {
  Txt_Name.SetText(StringHelper::Colored(level > 0 ? "FF0000" : "888888", Config->Name));
  Txt_Level.SetActive(level > 0);
  Txt_Level.SetText(level > 0 ? fmt::format("{}阶", level) : "");
}

Dialog_Divine::Dialog_Divine(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/divine/Dialog_Divine") {
  items.OnSelect.Add([this](int index) {
    // Must be set before the next line, because SelectedItem reads it.
    selectedRow_ = index;
    ShowItem(SelectedItem());
  });
  Btn_Ok.OnClick.Add([this] { OnClick_Ok(); });
  Btn_Batch.OnClick.Add([this] { OnClick_Batch(); });
  Btn_Restore.OnClick.Add([this] { OnClick_Restore(); });
}

void Dialog_Divine::OnBattleStart() { GlobalBus().AddListener(this, &Dialog_Divine::OnOpenDivine); }

void Dialog_Divine::Start() {
  for (const SkillDivineConfig& part : SkillDivineConfigCategory::Instance().GetAll()) {
    items.Add().Init(part);
  }
  items.Mark(selectedRow_);
}

void Dialog_Divine::OnOpenDivine(const OpenDivineEvent& event) {
  SkillDataPtr skill = Player().FindSkill(event.SkillId);
  // An id that the player has no skill for leaves the dialog and the skill it held before
  // untouched.
  if (!skill) return;
  skillData = std::move(skill);
  SetActive(true);
  Txt_Title.SetText(skillData->SkillConfig->Name + "·神技");
  Icon.SetSprite(SkillLook::Picture(*skillData->SkillConfig));
  Show();
}

void Dialog_Divine::Show() {
  Btn_Restore.SetActive(true);
  for (Item_Divine* item : items.All()) item->SetContent(LevelOf(*item));
  ShowItem(SelectedItem());
}

void Dialog_Divine::ShowItem(const Item_Divine& currentItem) {
  const SkillDivineConfig& part = *currentItem.Config;
  const std::int64_t level = LevelOf(currentItem);
  // A part at level 3 with a SkillAttrValue of 10 shows 30% now and +10% for the next level.
  AttrItem.SetContent(BonusName(part.SkillAttrId), fmt::format("{}%", level * part.SkillAttrValue),
                      fmt::format("+{}%", part.SkillAttrValue));
  const auto& divine =
      Required(SkillDivineAttrConfigCategory::Instance().GetBySkillId(skillData->SkillId));
  Txt_Desc.SetText("完成神技所有阶段之后，获得神技效果：" +
                   StringHelper::Fmt(divine.Desc, level * divine.Param));

  const std::int64_t count = Player().GetBagItemCount(part.ItemId);
  // Having more than the level is the same as covering the next step: going from level 2 to 3
  // costs 3, so 3 held is enough and 2 is not.
  Btn_Ok.SetActive(level < MaxLevel && count > level);
  Btn_Ok.SetText(level == 0 ? "激活" : "升级");
  if (level >= MaxLevel) {
    Txt_Metail.SetText("");
    Txt_Fee.SetText("已满级");
    return;
  }
  Txt_Metail.SetText("消耗" + ItemConfigCategory::Instance().Get(part.ItemId).Name);
  Txt_Fee.SetText(HoldingText(count, level + 1));
}

std::int64_t Dialog_Divine::LevelOf(const Item_Divine& item) const {
  return skillData->GetDivineItemLevel(item.Config->Id);
}

void Dialog_Divine::OnClick_Ok() {
  const Item_Divine& item = SelectedItem();
  const std::int64_t next = LevelOf(item) + 1;
  if (next > MaxLevel) return;
  if (!TryPay(Cost().Material(item.Config->ItemId, next), fmt::format("材料数量不足{}个", next))) {
    return;
  }
  skillData->AddDivineItemLevel(item.Config->Id);
  OnPartsChanged();
  Game().SaveData();
}

// Each part that the materials still cover rises by one level, all for one fee.
void Dialog_Divine::OnClick_Batch() {
  // The running cost starts with the fee, which is charged once however many parts rise.
  Cost cost = Cost().Fee(kBatchFee);
  if (!CanPay(cost)) return Refuse("金币不足1京");
  std::vector<int> rising;
  for (const Item_Divine* item : items.All()) {
    const std::int64_t next = LevelOf(*item) + 1;
    // Each part is tried on a copy, so one that cannot be paid for leaves the running cost as it
    // was and later parts still get their turn. Earlier rows are served first.
    const Cost withPart = Cost(cost).Material(item->Config->ItemId, next);
    if (next > MaxLevel || !CanPay(withPart)) continue;
    cost = withPart;
    rising.push_back(item->Config->Id);
  }
  // Without this stop the fee would be charged although no part rises.
  if (rising.empty()) return Refuse("全部已满级或者材料全部不足");
  if (!TryPay(cost)) return;
  for (const int part : rising) skillData->AddDivineItemLevel(part);
  OnPartsChanged();
}

void Dialog_Divine::OnClick_Restore() {
  const Cost fee = Cost().Fee(kRestoreFee);
  if (!CanPay(fee)) return Refuse("金币不足5000兆");
  // The refund holds at most one entry per stored part, so room for a full set of parts is asked
  // for before anything is paid.
  if (Player().GetBagIdleCount(BoxItem::kMaterialTab) < SkillData::kDivinePartCount) {
    return Refuse("材料包裹空格不足10个");
  }
  // Show switches the button on again, whether the payment is refused or accepted.
  Btn_Restore.SetActive(false);
  ItemList refund;
  for (const auto& [part, level] : skillData->DivineData) {
    if (level.Data <= 0) continue;
    // Each step cost as many as the level it reached, so a part at level 3 has used up 1 + 2 + 3 =
    // 6.
    refund.push_back(
        ItemHelper::BuildMaterial(SkillDivineConfigCategory::Instance().Get(part).ItemId,
                                  MathHelper::GetSequence1(level.Data)));
  }
  // A refusal leaves the dialog as it was.
  if (!TryPay(fee, {}, refund)) return Show();
  // The levels go only after TryPay has taken the fee and the refund together. Clearing them
  // earlier would lose them on a refusal.
  skillData->DivineData.clear();
  OnPartsChanged();
}

// Call this after the levels have changed, since Show reads them from skillData again.
void Dialog_Divine::OnPartsChanged() {
  Player().EventCenter.Raise(UserAttrChangeEvent{});
  Player().EventCenter.Raise(SkillShowEvent{});
  Show();
}

}  // namespace idle
