/*
 * Draws the soul ring tab and sells ring levels for shards. A redraw goes through the base's Show,
 * which calls InitRing for each cell and then ShowSoulRing for the picked one. What a level costs
 * and gives is read from the band that covers it. The buttons and OnStrong both ask BandOnSale, so
 * they agree on whether there is a next level to sell.
 */
#include "ui/features/souls/Panel_SoulRing.h"

#include "config/Required.h"
#include "config/tables/growth/SoulTables.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kShard = ItemHelper::SpecialId_SoulRingShard;

const std::string& NameOf(int sid) { return SoulRingConfigCategory::Instance().Get(sid).Name; }

// Null when no band covers the level, so callers test the result before using it.
const SoulRingAttrConfig* BandOf(int sid, std::int64_t level) {
  return SoulRingConfigCategory::Instance().GetAttrConfig(sid, level);
}

// Null for a level past the limit or the last band.
const SoulRingAttrConfig* BandOnSale(int sid, std::int64_t level) {
  // The limit itself is still on sale: with a limit of 30, level 30 can be bought and 31 cannot.
  return level <= Player().GetSoulRingLimit() ? BandOf(sid, level) : nullptr;
}

// Takes a null band as well, so BandOf's result can be passed in untested.
const AurasAttrConfig* AuraOf(const SoulRingAttrConfig* band) {
  if (!band || band->AurasId <= 0) return nullptr;
  return &Required(AurasAttrConfigCategory::Instance().GetConfig(band->AurasId));
}

}  // namespace

Panel_SoulRing::Panel_SoulRing(Node* parent, std::string name)
    : SoulPanel(parent, std::move(name)) {
  // The base has already wired Btn_Active to OnStrong, so the first level and the later ones take
  // the same path.
  Btn_Strong.SetActive(false);
  Btn_Strong.OnClick.Add([this] { OnStrong(); });
}

void Panel_SoulRing::Awake() {
  // InitRing indexes this list by sid - 1, so it needs a row for each configured ring before the
  // first draw.
  RingSkillList.Resize(SoulRingConfigCategory::Instance().GetAll().size());
}

void Panel_SoulRing::InitRing(int sid) {
  const auto level = RingLevel(sid);
  RingList[sid - 1].SetContent(level > 0 ? InTwoLines(NameOf(sid)) : "未激活", level);

  const AurasAttrConfig* aura = AuraOf(BandOf(sid, level));
  RingSkillList[sid - 1].SetText(aura ? InTwoLines(aura->Name) : "未激活");
  RingSkillList[sid - 1].Set(aura ? 1 : 0);
}

void Panel_SoulRing::ShowSoulRing() {
  const auto level = RingLevel(Sid);
  ShowTitle(NameOf(Sid), level, Player().GetSoulRingLimit());
  ShowFee(level);
  ShowBonus(level);
}

void Panel_SoulRing::ShowFee(std::int64_t level) {
  const bool onSale = BandOnSale(Sid, level + 1) != nullptr;
  Btn_Active.SetActive(onSale && level == 0);
  Btn_Strong.SetActive(onSale && level > 0);

  // Asks BandOf and not BandOnSale: a ring held back by the limit still shows its next price, with
  // both buttons hidden.
  const auto* next = BandOf(Sid, level + 1);
  if (!next) return Fee.SetText("已满级");
  const auto fee = next->GetFee(level + 1);
  const auto held = Player().GetMaterialCount(kShard);
  Fee.SetText(fmt::format("{}（拥有{}）",
                          PriceText(fmt::format("需要:{} 魂环碎片", fee), held >= fee),
                          StringHelper::FormatNumber(held)));
}

void Panel_SoulRing::ShowBonus(std::int64_t level) {
  const auto* current = BandOf(Sid, level);
  // An inactive ring may have no band at level 0; the next level's band then supplies the
  // attributes to list.
  const auto* band = current ? current : BandOf(Sid, level + 1);
  if (!band) return AttrList.Clear();
  AttrList.ShowLevel(band->AttrIdList, level, [this](int i, std::int64_t at) {
    // Looked up again for each level asked about, since that level may lie in another band than
    // the listed one.
    const auto* holder = BandOf(Sid, at);
    return holder ? holder->GetAttr(i, at) : 0;
  });

  const auto auraLevel = band->GetAurasLevel(level);
  const AurasAttrConfig* aura = AuraOf(current);
  const double auraValue = aura ? aura->GetAttr(auraLevel) : 0;
  LockLevel.SetText(StringHelper::Fmt(band->LockMemo, auraLevel));
  LockMemo.SetText(StringHelper::Fmt(band->AurasMemo, StringHelper::FormatDecimal(auraValue, 3)));
}

void Panel_SoulRing::OnStrong() {
  const auto level = RingLevel(Sid) + 1;
  if (const auto* band = BandOnSale(Sid, level)) {
    // Only this action writes the ring's record. Indexing creates one for a ring that had none, so
    // it must stay inside the purchase.
    Upgrade(Cost().Material(kShard, band->GetFee(level)), kShortOfMaterials,
            [&] { Player().SoulRingData[Sid].Data = level; });
  }
  Show();
}

}  // namespace idle
