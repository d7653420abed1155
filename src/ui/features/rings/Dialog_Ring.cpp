/*
 * Lists the rings, shows the chosen one and raises it by a level for each copy spent. Awake()
 * makes one cell per config row, and cell i stands for Rings()[i] from then on. CurrentConfig is
 * what the methods share: ShowItem() sets it, and the fee, the skill toggle and the upgrade all
 * act on it.
 */
#include "ui/features/rings/Dialog_Ring.h"

#include <fmt/format.h>
#include <functional>

#include "config/tables/combat/SkillTables.h"
#include "config/tables/growth/GrowthTables.h"
#include "core/events/PlayerEvents.h"
#include "game/GameProcessor.h"
#include "profile/SkillData.h"
#include "profile/User.h"
#include "skills/SkillPanel.h"
#include "skills/SkillRune.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kBaseCap = 15;
constexpr int kItemsPerLevel = 1;

const std::vector<RingConfig>& Rings() { return RingConfigCategory::Instance().GetAll(); }

// With an artifact value of 3 the cap is 18. It is read afresh each time, so a change in the
// artifact counts at once.
int LevelCap() { return kBaseCap + Player().GetArtifactValue(ArtifactType::RingLimit); }

std::string SpriteOf(const RingConfig& ring) { return fmt::format("UI/Ring/Ring{}", ring.Id); }

std::string Describe(const RingConfig& ring, std::int64_t level) {
  // The table's own text goes first. A skill's text is built only for a ring that has a skill and
  // no text; a ring with neither gets an empty string.
  if (!ring.Desc.empty() || ring.SkillId <= 0) return ring.Desc;
  // A throwaway skill, set to the ring's level so that the panel words its effect for that level.
  const auto skill = std::make_shared<SkillData>(ring.SkillId, 0);
  skill->MagicLevel.Data = level;
  const SkillPanel panel(skill, {}, {}, true);
  return fmt::format("{}Lv.{} : {}", skill->SkillConfig->Name, level, panel.Desc);
}

}  // namespace

Dialog_Ring::Dialog_Ring(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/rings/Dialog_Ring") {
  items.OnSelect.Add([this](int index) { ShowItem(Rings().at(index)); });
  Tg_Select.OnValueChanged.Add([this](bool isOn) { ChangeSelect(isOn); });
  Btn_Ok.OnClick.Add([this] { OnClick_Ok(); });
}

void Dialog_Ring::Awake() {
  for (const RingConfig& ring : Rings()) items.Add().image_Background.SetSprite(SpriteOf(ring));
  // CurrentConfig starts as null and Show() dereferences it, so a ring has to be chosen first.
  // Switching on the first cell does this through OnSelect and ShowItem(), and needs at least one
  // ring in the table.
  items[0].toggle.SetOn(true);
}

void Dialog_Ring::Show() {
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item_Ring& cell = items[i];
    cell.SetContent(Rings().at(i).Name, Player().GetRingLevel(Rings().at(i).Id));
  }
  ShowItem(*CurrentConfig);
}

void Dialog_Ring::ShowItem(const RingConfig& ring) {
  CurrentConfig = &ring;
  const auto level = Player().GetRingLevel(ring.Id);
  Img_Ring.SetSprite(SpriteOf(ring));
  Txt_Title.SetText(ring.Name);
  Txt_Progress.SetText(fmt::format("等级：{}/{}", level, LevelCap()));
  Txt_Progress.Set(static_cast<double>(level));
  Txt_Desc.SetText(Describe(ring, level));
  AttrList.ShowLevel(ring.AttrIdList, level, std::bind_front(&RingConfig::GetAttr, &ring));
  Tg_Select.SetActive(ring.SkillId > 0);
  // A notice here would run ChangeSelect() and write to RingSelect merely because another ring was
  // looked at.
  Tg_Select.SetOnWithoutNotify(Player().RingSelect.contains(ring.Id));
  ShowFee(level);
}

void Dialog_Ring::ShowFee(std::int64_t level) {
  const bool full = level >= LevelCap();
  const auto count = Player().GetBagItemCount(CurrentConfig->ItemId);
  Txt_Metail.SetText(full ? "已满级" : "消耗" + CurrentConfig->Name);
  Txt_Fee.SetText(full ? "" : HoldingText(count, kItemsPerLevel));
  Btn_Ok.SetText(level > 0 ? "升级" : "激活");
  Btn_Ok.SetActive(!full && count >= kItemsPerLevel);
}

void Dialog_Ring::ChangeSelect(bool isOn) {
  if (isOn) {
    // ShowItem() looks only for the key, so turning the toggle off has to erase the entry; storing
    // 0 would still read as on.
    Player().RingSelect[CurrentConfig->Id] = 1;
  } else {
    Player().RingSelect.erase(CurrentConfig->Id);
  }
}

void Dialog_Ring::OnClick_Ok() {
  const RingConfig& ring = *CurrentConfig;
  // The cap is tested first, so at the cap nothing is charged. The event and the save follow only
  // a successful upgrade, while the redraw below runs either way.
  if (Player().GetRingLevel(ring.Id) < LevelCap() &&
      Upgrade(
          Cost().Items(ItemType::Ring, ring.ItemId, kItemsPerLevel),
          fmt::format("材料数量不足{}个", kItemsPerLevel),
          [&ring] { Player().AddRingLevel(ring.Id); }, Reach::Player)) {
    Player().EventCenter.Raise(SkillShowEvent{});
    Game().SaveData();
  }
  Show();
}

}  // namespace idle
