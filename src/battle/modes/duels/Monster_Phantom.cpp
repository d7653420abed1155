/*
 * Builds a phantom or one of its copies from the row for its layer, and splits the real one as it
 * weakens. A hit passes the role check, then the cap, and then the split check. HpPercent holds
 * the lowest tenth already used and only goes down, so hit points that are regained and lost again
 * bring no second copy.
 */
#include "battle/modes/duels/Monster_Phantom.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/Numeric.h"
#include "core/text/StringHelper.h"
#include "items/random/MathHelper.h"
#include "items/random/RandomHelper.h"

namespace idle {

const PhantomAttrConfig& Monster_Phantom::BandOf(int id, int layer) {
  const auto& table = PhantomConfigCategory::Instance();
  // Layer 0 tries 0 and then 1; a layer one past the last row falls back to that last row. The
  // stats still grow by the layer asked for, not by the row's.
  for (const int tried : {layer, std::max(layer - 1, 1)}) {
    if (const PhantomAttrConfig* band = table.GetAttrConfig(id, tried)) return *band;
  }
  ThrowNoMatchingRow(PhantomAttrConfig::kRowName, fmt::format("PhId {0}, level {1}", id, layer));
}

Monster_Phantom::Monster_Phantom(int id, int layer, bool real, int percent)
    : attrConfig(BandOf(id, layer)), Layer(layer), Real(real) {
  Name = PhantomConfigCategory::Instance().Get(id).Name;
  ModelType = MondelType::Boss;
  Level = layer;
  SetAttr();
  AddSkills(real ? attrConfig.SkillIdList : attrConfig.PhanSkillIdList, kStandardGear);
  AddBasicAttack(kStandardGear);
  // The share is in tenths despite the parameter's name: a copy made at 6 enters with six tenths
  // of its full hit points, which SetAttr must have set by now.
  Enter(MaxHP() * percent / kWhole);
}

void Monster_Phantom::SetAttr() {
  using Attr = AttributeEnum;
  using StringHelper::StringToNumber;
  const PhantomAttrConfig& row = attrConfig;

  const double rate = row.GetAttrRate(Layer);
  SetCoreStats(rate * StringToNumber(row.Hp), rate * StringToNumber(row.Attr),
               rate * StringToNumber(row.Def));
  // Added to the four rates below, whereas the rate above multiplies the core stats.
  const double advance = row.GetAttrAdvanceRate(Layer);
  SetStats({{Attr::CritRate, advance + static_cast<double>(row.CritRate)},
            {Attr::CritDamage, advance + row.CritDamage},
            {Attr::DamageIncrea, advance + static_cast<double>(row.DamageIncrea)},
            {Attr::DamageResist, advance + static_cast<double>(row.DamageResist)}});

  for (std::size_t i = 0; i < row.AttrIdList.size(); ++i) {
    const auto type = static_cast<Attr>(row.AttrIdList[i]);
    // The three lists run in parallel, and at() throws if a value or a rise is missing. A value of
    // 10 that rises by 2 is 16 at layer 4.
    const double value = row.AttrValueList.at(i) + row.AttrRiseList.at(i) * (Layer - 1);
    SetStats({{type, type == Attr::MulDamageResist ? MathHelper::CalRealResist(value) : value}});
  }
}

void Monster_Phantom::OnHit(DamageResult& dr) {
  if (Resists(dr)) {
    ShowMsg(MsgType::SkillName, "抵抗");
    dr.TakeNothing();
    return;
  }
  APlayer::OnHit(Capped(dr, MaxHP() / kWhole));
  // Copies stop here; if they could split, they would multiply without end.
  if (!Real || !IsSurvice()) return;
  // With 1000 hit points, a fall to 900 leaves 9 tenths, which is not below the starting mark of
  // 9. A fall to 800 leaves 8 and splits.
  if (const int tenths = Saturate<int>(HP * kWhole / MaxHP()); tenths < HpPercent) Split(tenths);
}

bool Monster_Phantom::Resists(const DamageResult& dr) const {
  // ResistType names the role that can do harm, not the one resisted. Zero or less turns the check
  // off, and a hit of RoleType::All passes it.
  return attrConfig.ResistType > 0 && dr.RoleType != RoleType::All &&
         static_cast<int>(dr.RoleType) != attrConfig.ResistType;
}

void Monster_Phantom::Split(int tenths) {
  // The mark drops whether or not the copy then finds a place, so a tenth is not tried twice.
  HpPercent = tenths;
  BattleRewards::Report(RuleType::Phantom, Name + "：看我鬼影无踪!");
  Units().LoadMonster(std::make_unique<Monster_Phantom>(attrConfig.PhId, Layer, false, tenths));
  RandomTransport();
}

void Monster_Phantom::RandomTransport() {
  const std::vector<idle::Cell> cells = Units().FreeCells();
  if (cells.size() > 1) Move(RandomHelper::Pick(cells));
}

}  // namespace idle
