/*
 * Shows and raises the soul bones, each held to the level of the ring with the same Sid. The
 * ring's level both caps the bone and multiplies its bonus, so every redraw reads the two levels
 * together.
 */
#include "ui/features/souls/Panel_SoulBone.h"

#include <fmt/format.h>

#include "config/Required.h"
#include "config/tables/goods/ItemTables.h"
#include "config/tables/growth/SoulTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kItemsPerLevel = 1;

const SoulBoneConfig& BoneOf(int sid) { return SoulBoneConfigCategory::Instance().Get(sid); }

}  // namespace

void Panel_SoulBone::InitRing(int sid) {
  // Sids count from 1 and cells from 0.
  RingList[sid - 1].SetContent(InTwoLines(BoneOf(sid).Name), Player().GetSoulBoneLevel(sid));
}

void Panel_SoulBone::ShowSoulRing() {
  const auto level = Player().GetSoulBoneLevel(Sid);
  const auto ringLevel = RingLevel(Sid);
  ShowTitle(BoneOf(Sid).Name, level, ringLevel);
  ShowFee(level, ringLevel);

  const SoulBoneConfig& band = Required(SoulBoneConfigCategory::Instance().GetConfig(Sid, level));
  AttrList.ShowLevel(band.AttrIdList, level, [&](int i, std::int64_t at) {
    // A table value of 2 at bone level 3 and ring level 4 gives 2 * 3 * 4 = 24.
    return band.AttrValueList.at(i) * static_cast<double>(at) * static_cast<double>(ringLevel);
  });
}

void Panel_SoulBone::ShowFee(std::int64_t level, std::int64_t ringLevel) {
  const ItemConfig& item = ItemConfigCategory::Instance().Get(BoneOf(Sid).ItemId);
  const auto owned = Player().GetMaterialCount(item.Id);
  Btn_Active.SetText(level > 0 ? "升级" : "激活");
  Btn_Active.SetActive(level < ringLevel && owned >= kItemsPerLevel);
  // Tested before the cap: with both levels at 0, the next line would call the bone full.
  if (ringLevel == 0) return txt_Fee.SetText("请先激活对应魂环");
  if (level >= ringLevel) return txt_Fee.SetText("已满级");
  txt_Fee.SetText(NamedHoldingText(item.Name, owned, kItemsPerLevel));
}

void Panel_SoulBone::OnStrong() {
  // At the ring's level nothing is charged, and the panel is just redrawn.
  if (Player().GetSoulBoneLevel(Sid) < RingLevel(Sid)) {
    Upgrade(
        Cost().Material(BoneOf(Sid).ItemId, kItemsPerLevel), kShortOfMaterials,
        [this] { Player().AddSoulBoneLevel(Sid); }, Reach::Hero);
  }
  Show();
}

}  // namespace idle
