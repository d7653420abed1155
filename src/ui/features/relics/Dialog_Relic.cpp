/*
 * Shows the relics of one group, lets the player choose and raise one, and sums up the group's
 * bonus. A tab calls ChangePanel(), which sets Rid and clears SelectId; Show() then fills the
 * cells, counts the active relics and finishes with SelectItem() for the details. Rid and SelectId
 * are the only state, and levels and holdings are read from the player at each redraw. Show()
 * keeps a SelectId that is set, so the same relic stays chosen after OnStrong().
 */
#include "ui/features/relics/Dialog_Relic.h"

#include <functional>
#include "config/tables/growth/GrowthTables.h"
#include "core/Log.h"
#include "core/events/FeatureEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kGroupSize = 8;

std::vector<const RelicConfig*> RelicsOf(int group) {
  return RelicConfigCategory::Instance().GetListByType(group);
}

}  // namespace

Panel_Relic::Panel_Relic(Node* parent, std::string name) : Component(parent, std::move(name)) {
  // The index is turned back into an id through the same list that Show() filled the cells from,
  // so both have to use RelicsOf(Rid).
  ItemList.OnSelect.Add([this](int index) { SelectItem(RelicsOf(Rid).at(index)->Id); });
  Btn_Active.OnClick.Add([this] { OnStrong(); });
}

void Panel_Relic::ChangePanel(int id) {
  Rid = id;
  SelectId = 0;
  Show();
}

void Panel_Relic::Show() {
  const auto relics = RelicsOf(Rid);
  // An id of 0 means that none is chosen yet. A group needs at least one relic, as at(0) throws on
  // an empty list.
  if (SelectId == 0) SelectId = relics.at(0)->Id;
  ItemList.Resize(relics.size());
  int activeRelics = 0;
  for (std::size_t i = 0; i < relics.size(); ++i) {
    const int level = Player().GetRelicLevel(relics[i]->Id);
    Item_Relic& cell = ItemList[i];
    cell.SetContent(InTwoLines(relics[i]->Name), level);
    // Set without notice, since SelectItem() is called once below, after the cells are filled.
    if (relics[i]->Id == SelectId) cell.toggle.SetOnWithoutNotify(true);
    if (level > 0) ++activeRelics;
  }
  SelectItem(SelectId);
  ShowGroupBonus(activeRelics);
}

void Panel_Relic::ShowGroupBonus(int activeRelics) {
  using namespace StringHelper;
  const RelicGroupConfig& group = RelicGroupConfigCategory::Instance().Get(Rid);
  const int level = Player().GetRelicGroupLevel(Rid);
  const double value = group.GetAttrValue(level);
  const auto progress = level > 0
                            ? fmt::format("【{}级】-【最高等级{}】：", level, Player().Cycle.Data)
                            : fmt::format("（{}/{}）：", activeRelics, kGroupSize);
  // The text gets the present bonus and what the next level adds: 1.5 now and 2 at the next level
  // are passed as 1.50 and 0.50, or however FormatDecimal() writes them.
  const auto bonus = Fmt(group.Des, FormatDecimal(value, 2),
                         FormatDecimal(group.GetAttrValue(level + 1) - value, 2));
  const bool complete = activeRelics >= kGroupSize;
  Txt_Group.SetText(Colored(complete ? "D8CAB0" : "4D4D4d", group.Name + progress + bonus));
  Txt_Group.Set(complete ? 1 : 0);
}

void Panel_Relic::SelectItem(int id) {
  Log::Debug(fmt::format("select item id:{}", id));
  SelectId = id;
  const RelicConfig& relic = RelicConfigCategory::Instance().Get(id);
  const int level = Player().GetRelicLevel(id);
  Txt_Title.SetText(fmt::format("{} {}级", relic.Name, level));
  AttrList.ShowLevel(relic.AttrIdList, level, std::bind_front(&RelicConfig::GetAttrValue, &relic));

  const int fee = RelicConfig::GetFee(level);
  const auto owned = Player().GetMaterialCount(relic.ItemId);
  txt_Fee.SetText(NamedHoldingText(relic.Name, owned, fee) + "（每10级多1个）");
  Btn_Active.SetText(level > 0 ? "升级" : "激活");
  Btn_Active.SetActive(owned >= fee);
}

void Panel_Relic::OnStrong() {
  const int itemId = RelicConfigCategory::Instance().Get(SelectId).ItemId;
  // The fee is worked out from the level before the raise, as in SelectItem(), so the price paid
  // is the one shown.
  const int fee = RelicConfig::GetFee(Player().GetRelicLevel(SelectId));
  Upgrade(
      Cost().Material(itemId, fee), kShortOfMaterials, [this] { Player().AddRelicLevel(SelectId); },
      Reach::Hero);
  Show();
}

Dialog_Relic::Dialog_Relic(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/relics/Dialog_Relic") {
  // Tabs count from 0 and group ids from 1. The labels come from the group table in its own order,
  // so that table has to list its ids as 1, 2, 3 and so on, without gaps.
  toggles.OnSelect.Add([this](int tab) { ShowPanel(tab + 1); });
}

void Dialog_Relic::OnBattleStart() { GlobalBus().AddListener(this, &Dialog_Relic::OnShow); }

void Dialog_Relic::Awake() {
  std::vector<std::string> names;
  for (const auto& group : RelicGroupConfigCategory::Instance().GetAll()) {
    names.push_back(group.Name);
  }
  toggles.SetLabels(names);
}

}  // namespace idle
