/*
 * Turns material ids and counts into bills, costs and coloured lines of held against needed. A
 * table's columns become a bill through BillOf, and CostOf makes that bill a Cost.
 */
#include "ui/forge/common/MaterialNeeds.h"

#include "config/tables/goods/ItemTables.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

MaterialBill BillOf(const std::vector<int>& ids, const std::vector<int>& counts) {
  MaterialBill bill;
  // The ids set the length: {5, 7} with {10, 2} gives 10 of material 5 and 2 of 7. Too few counts
  // make at() throw; extra ones are ignored.
  for (std::size_t i = 0; i < ids.size(); ++i) bill.push_back({ids[i], counts.at(i)});
  return bill;
}

Cost CostOf(const MaterialBill& bill) {
  Cost cost;
  for (const auto& [id, count] : bill) cost.Material(id, count);
  return cost;
}

const std::string& MaterialName(int id) { return ItemConfigCategory::Instance().Get(id).Name; }

std::string BracketedCounts(const std::string& left, const std::string& right, bool enough) {
  return StringHelper::Colored(enough ? "00FF00" : "FF0000", fmt::format("({}/{})", left, right));
}

// Holding exactly the need is enough: 10/10 is green, 9/10 red.
void Item_Metail_Need::SetContent(int metailId, std::int64_t upCount) {
  const auto held = Player().GetMaterialCount(metailId);
  SetContent(MaterialName(metailId), StringHelper::Colored(held < upCount ? "FF0000" : "11FF11",
                                                           fmt::format("{}/{}", held, upCount)));
}

// The caller supplies the held number, so the line need not be about a bag material.
void Item_Metail_Need::SetCounts(std::string name, std::int64_t held, std::int64_t needed) {
  SetContent(std::move(name),
             BracketedCounts(std::to_string(held), std::to_string(needed), held >= needed));
}

void Item_Metail_Need::SetContent(std::string name, std::string content) {
  Txt_Name.SetText(std::move(name));
  Txt_Count.SetText(std::move(content));
}

}  // namespace idle
