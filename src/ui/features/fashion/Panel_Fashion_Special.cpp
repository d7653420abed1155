/*
 * Lists the special outfits and lets each row activate and wear its own. A row keeps no state but
 * its Config: whether it is activated or worn is read from the player whenever it is drawn. After
 * a tap that gets past its check, the row raises FashionUIFreshEvent, and the panel answers by
 * refilling all rows, so the outfit worn before also loses its mark.
 */
#include "ui/features/fashion/Panel_Fashion_Special.h"

#include "config/tables/growth/FashionTables.h"
#include "core/Log.h"
#include "core/PrefabHelper.h"
#include "core/events/FeatureEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {

Item_Fashion_Special::Item_Fashion_Special(Node* parent, std::string name)
    : Node(parent, std::move(name)) {
  Btn_Active.OnClick.Add([this] { OnActive(); });
  Btn_Up.OnClick.Add([this] { OnUp(); });
}

// Keeps a pointer to the table's entry, which must outlive the row. Config is set first because
// the closing Show reads it.
void Item_Fashion_Special::SetItem(const FashionSpecialConfig& config) {
  Config = &config;
  Icon.SetSprite(PrefabHelper::GetFashion(config.Id));
  Txt_Name.SetText(config.Name);
  // An outfit has no levels to climb, so its rise is given as 0.
  AttrList.Show(
      config.AttrIdList, [&](int i) { return config.AttrValueList.at(i); }, [](int) { return 0; });
  Txt_Attr_Active.SetText("出战属性：" +
                          StringHelper::FormatAttrText(config.UpAttrId, config.UpAttrValue));
  Show();
}

bool Item_Fashion_Special::IsActivated() const {
  return Player().GetFashionSpecialLevel(Config->Id) > 0;
}

// Leaves one of three states: the fee with Btn_Active, Btn_Up alone, or Txt_Worn alone.
void Item_Fashion_Special::Show() {
  const bool activated = IsActivated();
  const bool worn = Player().FashionUpId == Config->Id;
  Btn_Active.SetActive(!activated);
  Txt_Fee.SetActive(!activated);
  Btn_Up.SetActive(activated && !worn);
  Txt_Worn.SetActive(activated && worn);

  const auto held = Player().GetMaterialCount(ItemHelper::SpecialId_Fashion);
  Txt_Fee.SetText(StringHelper::Colored(held >= Config->Fee ? "00FF00" : "FF0000",
                                        fmt::format("时装精华:{}/{}", held, Config->Fee)));
}

void Item_Fashion_Special::OnActive() {
  if (IsActivated()) return Refuse("已经激活了");
  Upgrade(
      Cost().Material(ItemHelper::SpecialId_Fashion, Config->Fee), kShortOfMaterials,
      [this] { Player().SaveFashionSpecialLevel(Config->Id); }, Reach::Player);
  // Raised even when the payment was refused; the rows are then drawn again from unchanged data.
  GlobalBus().Raise(FashionUIFreshEvent{});
}

void Item_Fashion_Special::OnUp() {
  Log::Debug("OnUp count:");
  if (!IsActivated()) return Refuse("还没有激活");
  // There is a single worn id, so this also takes off the previous outfit. It is written before
  // the event, as the rows compare against it when they redraw.
  Player().FashionUpId = Config->Id;
  GlobalBus().Raise(FashionUIFreshEvent{});
  ApplyGain(Reach::Player);
}

void Panel_Fashion_Special::Start() {
  GlobalBus().AddListener(this, &Panel_Fashion_Special::UIFresh);
}

void Panel_Fashion_Special::UIFresh(const FashionUIFreshEvent& /*event*/) { Show(); }

void Panel_Fashion_Special::Show() {
  const auto& outfits = FashionSpecialConfigCategory::Instance().GetAll();
  Items.Resize(outfits.size());
  for (std::size_t i = 0; i < outfits.size(); ++i) Items[i].SetItem(outfits[i]);
}

}  // namespace idle
