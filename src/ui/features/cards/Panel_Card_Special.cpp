/*
 * Lists the special cards, shows the details of the selected one and raises it for a fee. Show
 * refills the list and then restores the selection by id, and SelectItem draws the title,
 * attributes and price. OnStrong works on the id that SelectItem stored last and ends in Show, so
 * the list, the group level and the details are redrawn together.
 */
#include "ui/features/cards/Panel_Card_Special.h"

#include <functional>
#include "config/tables/growth/CardTables.h"
#include "core/Log.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {

void Item_Card_Special::SetContent(const CardSpecialConfig& config) {
  Config = &config;
  Txt_Name.SetText(InTwoLines(config.Name));
  Txt_Level.SetText(std::to_string(Player().GetCardSpecialLevel(config.Id)));
}

Panel_Card_Special::Panel_Card_Special(Node* parent, std::string name)
    : Node(parent, std::move(name)) {
  Btn_Active.OnClick.Add([this] { OnStrong(); });
  // The row's Config is read here, so SetContent must have filled the row before it can be
  // selected.
  ItemList.OnSelect.Add([this](int index) { SelectItem(ItemList[index].Config->Id); });
}

void Panel_Card_Special::Show() {
  Init();
  Txt_Group.SetText(StringHelper::Colored(
      "D8CAB0", fmt::format("仙鉴玄心【{0}级】： 低于暗金的图鉴，额外增加的{0}%属性",
                            Player().GetCardSpecialGroupLevel())));
}

void Panel_Card_Special::Init() {
  const auto& cards = CardSpecialConfigCategory::Instance().GetAll();
  ItemList.Resize(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) ItemList[i].SetContent(cards[i]);
  // An id of 0 means that no card has been chosen yet. The first row is then switched on through
  // its toggle, which counts on OnSelect to reach SelectItem. This needs at least one card in the
  // table.
  if (SelectId == 0) return ItemList[0].toggle.SetOn(true);
  SelectItem(SelectId);
}

void Panel_Card_Special::SelectItem(int id) {
  Log::Debug(fmt::format("select card item id:{}", id));
  SelectId = id;
  const CardSpecialConfig& card = CardSpecialConfigCategory::Instance().Get(id);
  const int level = Player().GetCardSpecialLevel(id);
  Txt_Title.SetText(card.Name);
  AttrList.ShowLevel(card.AttrIdList, level,
                     std::bind_front(&CardSpecialConfig::GetAttrValue, &card));

  const int fee = CardSpecialConfig::GetFee(level);
  const auto held = Player().GetItemMeterialCount(card.ItemId);
  txt_Fee.SetText(NamedHoldingText(card.Name, held, fee));
  // Holding exactly the fee is enough: with a fee of 3, the button is hidden at 2 held and shown
  // at 3.
  Btn_Active.SetActive(held >= fee);
}

// The fee is worked out again from the current level at the click. Show runs whether or not the
// upgrade went through.
void Panel_Card_Special::OnStrong() {
  const CardSpecialConfig& card = CardSpecialConfigCategory::Instance().Get(SelectId);
  const int fee = CardSpecialConfig::GetFee(Player().GetCardSpecialLevel(card.Id));
  Upgrade(
      Cost().Stock(card.ItemId, fee), kShortOfMaterials,
      [&] { Player().SaveCardSpecialLevel(card.Id, 1); }, Reach::Hero);
  Show();
}

}  // namespace idle
