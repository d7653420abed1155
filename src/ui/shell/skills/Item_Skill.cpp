/*
 * Draws the card of a learned skill and handles its taps. SetItem computes a SkillPanel and the
 * Show methods read from it, so SetItem must run before ShowEquipped or any tap. Equipping appends
 * the skill to the current plan and raises an event, levelling pays pages, redraws the card and
 * saves, and the divine button only raises an event.
 */
#include "ui/shell/skills/Item_Skill.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/units/SkillLoadout.h"
#include "config/tables/combat/RuneTables.h"
#include "config/tables/combat/SkillTables.h"
#include "config/tables/goods/ItemTables.h"
#include "core/events/FeatureEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "skills/SkillPanel.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"
#include "ui/shell/skills/SkillLook.h"

namespace idle {
namespace {

constexpr int kPagesPerLevel = 20;
// Parts a rune's name from that of its skill.
constexpr std::string_view kNameDot = "·";

// Keeps only what follows the first dot: "火球·爆裂" gives "爆裂：", while a name without a dot stays
// whole. The dot takes more than one byte in UTF-8, hence the skip by its size.
std::string BonusLabel(const std::string& name) {
  const std::size_t dot = name.find(kNameDot);
  return name.substr(dot == std::string::npos ? 0 : dot + kNameDot.size()) + "：";
}

std::string CountText(int count) { return count > 0 ? fmt::format("+{}", count) : "无"; }

bool IsAtCap(const SkillData& skill) {
  return skill.MagicLevel.Data >= Player().GetSkillLimit(*skill.SkillConfig);
}

bool IsEquipped(int skillId) {
  return std::ranges::count(Player().GetCurrentSkillList(), skillId) > 0;
}

}  // namespace

Item_Skill_Rune::Item_Skill_Rune(Node* parent, std::string name) : Node(parent, std::move(name)) {
  Txt_Desc.SetActive(false);
  Btn_Show.OnClick.Add([this] { OnClick_Show(); });
}

void Item_Skill_Rune::SetRune(int runeId, int count) {
  const auto& rune = SkillRuneConfigCategory::Instance().Get(runeId);
  Show(rune.Name, rune.Des, count);
}

void Item_Skill_Rune::SetSuit(int suitId, int count) {
  const auto& suit = SkillSuitConfigCategory::Instance().Get(suitId);
  Show(suit.Name, suit.Des, count);
}

// Leaves the description folded or unfolded as it was, so that a refill does not close a row the
// player has opened.
void Item_Skill_Rune::Show(const std::string& name, const std::string& description, int count) {
  Txt_Name.SetText(BonusLabel(name));
  Txt_Count.SetText(CountText(count));
  Txt_Desc.SetText(description);
}

Item_Skill::Item_Skill(Node* parent, std::string name) : Node(parent, std::move(name)) {
  Btn_Equip.OnClick.Add([this] { OnPointerClick(); });
  Btn_UpLevel.OnClick.Add([this] { Click_UpLevel(); });
  Btn_Divine.OnClick.Add([this] { OnClickDivine(); });
  Recovery.OnValueChanged.Add([this](bool keep) { SkillPanel->SkillData->Recovery = keep; });
}

void Item_Skill::SetItem(const SkillDataPtr& skill) {
  const SkillConfig& config = *skill->SkillConfig;
  SkillPanel = WornPanel(Player(), skill, /*isPlayer=*/true, RuleType::Normal,
                         Player().GetPetSkillRate(config.Role));
  Icon.SetSprite(SkillLook::Picture(config));
  tmp_Name.SetText(StringHelper::Colored(SkillPanel->DivineLevel > 0 ? "FF0000" : "000000",
                                         InTwoLines(config.Name)));
  Btn_UpLevel.SetActive(config.UpItemId > 0 && !IsAtCap(*skill));
  // Set without notifying, or drawing the card would run the Recovery handler, which writes to the
  // skill.
  Recovery.SetOnWithoutNotify(skill->Recovery);
  ShowEquipped();
  ShowNumbers();
  ShowDivine();
  ShowRunesAndSuits();
}

void Item_Skill::ShowEquipped() { Equipped.SetActive(IsEquipped(SkillPanel->SkillId)); }

std::string Item_Skill::formatText(const std::pair<std::string, int>& pair) {
  return BonusLabel(pair.first) + StringHelper::Colored("FF0000", CountText(pair.second));
}

void Item_Skill::ShowNumbers() {
  // The type needs its namespace here because the member SkillPanel hides it.
  const idle::SkillPanel& panel = *SkillPanel;
  tmp_Level.SetText(
      fmt::format("LV:{0} (上限:{1})", panel.Level, Player().GetSkillLimit(panel.Config())));
  tmp_CD.SetText(fmt::format("CD：{0}秒", panel.CD));
  txt_Dis.SetText(panel.Dis > 0 ? fmt::format("距离：{0}格", panel.Dis) : "施法距离：无");
  tmp_Des.SetText(panel.Desc);
  Exp.SetProgress(static_cast<double>(panel.SkillData->MagicExp.Data),
                  static_cast<double>(panel.SkillData->GetLevelUpExp()));
}

void Item_Skill::ShowDivine() {
  const SkillDivineAttrConfig* divine = SkillPanel->DivineAttrConfig;
  // There are three outcomes: no divine entry hides both widgets, too low a level shows only the
  // text, and a sufficient level shows only the button. With a LevelRequire of 50, level 49 is
  // locked and level 50 is not.
  const bool locked = divine && SkillPanel->SkillData->MagicLevel.Data < divine->LevelRequire;
  Btn_Divine.SetActive(divine && !locked);
  Txt_Divine.SetActive(locked);
  if (locked) Txt_Divine.SetText(fmt::format("技能{}级解锁神技", divine->LevelRequire));
}

void Item_Skill::ShowRunesAndSuits() {
  // Both lists hold pairs of id and count, so one filler serves them, given the row method that
  // looks the id up in the right table.
  const auto fill = [](Rows<Item_Skill_Rune>& rows, const auto& counts, auto set) {
    rows.Resize(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i)
      (rows[i].*set)(counts[i].first, counts[i].second);
  };
  fill(rList, SkillPanel->RuneTextList, &Item_Skill_Rune::SetRune);
  fill(sList, SkillPanel->SuitTextList, &Item_Skill_Rune::SetSuit);
}

void Item_Skill::OnPointerClick() const {
  User& user = Player();
  const auto equipped = user.GetCurrentSkill();
  // A full bar or a skill already on it ends the tap without a message.
  if (std::ssize(equipped) >= user.SkillNumber || IsEquipped(SkillPanel->SkillId)) return;
  const int group = SkillPanel->Config().Repet;
  const auto inGroup = [group](const auto& skill) { return skill->SkillConfig->Repet == group; };
  // Skills with the same positive Repet exclude each other: while one of group 2 is on the bar,
  // another of group 2 is refused. Skills of group 0 are never compared.
  if (group > 0 && std::ranges::any_of(equipped, inGroup)) {
    return Refuse("已经上阵了同类技能");
  }
  user.GetCurrentSkillList().push_back(SkillPanel->SkillId);
  user.EventCenter.Raise(SkillUpEvent{});
}

void Item_Skill::Click_UpLevel() {
  // Held in a pointer of its own because SetItem replaces SkillPanel, through which the skill was
  // reached.
  const SkillDataPtr skill = SkillPanel->SkillData;
  const int pageId = skill->SkillConfig->UpItemId;
  const std::string& pages = ItemConfigCategory::Instance().Get(pageId).Name;
  const Cost cost = Cost().Material(pageId, kPagesPerLevel);
  // The button is hidden when a card is drawn at the cap, but the limit is read afresh at the tap.
  // This message needs 20 pages in the bag; with fewer, the tap goes on to TryPay.
  if (IsAtCap(*skill) && Player().Bag().Check(cost)) return Toast("技能已经满级了");
  if (!TryPay(cost, fmt::format("{}数量不足{}个", pages, kPagesPerLevel))) return;

  // Raised only after payment, so a refused cost leaves the level alone, and before SetItem, so
  // that the rebuilt panel shows the new level.
  ++skill->MagicLevel.Data;
  SetItem(skill);
  Toast(fmt::format("消耗{}个{}升级成功", kPagesPerLevel, pages), ToastTypeEnum::Success);
  Game().SaveData();
}

void Item_Skill::OnClickDivine() const {
  GlobalBus().Raise(OpenDivineEvent{.SkillId = SkillPanel->SkillId});
}

}  // namespace idle
