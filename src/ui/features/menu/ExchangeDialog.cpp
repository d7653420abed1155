#include "ui/features/menu/ExchangeDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "config/tables/goods/ItemTables.h"
#include "core/events/BattleEvents.h"
#include "core/events/FeatureEvents.h"
#include "game/GameProcessor.h"
#include "items/BattleMsgHelper.h"
#include "items/ItemHelper.h"
#include "profile/ProfileEvents.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Redraw.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kTokenId = ItemHelper::SpecialId_Chunjie;

std::int64_t Tokens() { return Player().GetMaterialCount(kTokenId); }

}  // namespace

void Item_Festive::SetData(const FestiveOffer& offer, std::int64_t tokens, bool hideFinished) {
  const bool finished = offer.Left() <= 0;
  const bool available = offer.OnSale && !finished;
  SetActive(offer.Unlocked && !(finished && hideFinished));
  TargetName.SetText(offer.TargetName);
  Txt_Title.SetText(offer.Title);
  Txt_Cost_Content.SetText(PriceText(fmt::format("{} 个/次", offer.Cost), tokens >= offer.Cost));
  Txt_Limit_Content.SetText(fmt::format("{}/{}", offer.Taken, offer.Max));
  Btn_Ok.SetActive(available);
  Btn_Batch.SetActive(available);
  Txt_State.SetActive(!available);
  Txt_State.SetText(finished ? "已兑完" : "尚未开始");
}

ExchangeDialog::ExchangeDialog(Node* parent, std::string name, std::string logText)
    : Dialog(parent, std::move(name), "features/menu/ExchangeDialog"),
      logText_(std::move(logText)) {
  Toggle_Auto.SetOnWithoutNotify(true);
  Toggle_Auto.OnValueChanged.Add([this](bool isOn) { ChangeAuto(isOn); });
  itemList.OnRowAdded.Add([this](Item_Festive& row, int index) {
    row.Btn_Ok.OnClick.Add([this, index] { OnClickOK(index); });
    row.Btn_Batch.OnClick.Add([this, index] { OnClickBatch(index); });
  });
}

void ExchangeDialog::Start() {
  const auto refresh = [this] { OnFestiveUIFresh(); };
  RedrawOn<FestiveUIFreshEvent>(GlobalBus(), *this, refresh);
  // Tokens go on dropping while the dialog is open.
  RedrawWithBag(*this, refresh);
  Txt_Title.SetText("当前拥有" + ItemConfigCategory::Instance().Get(kTokenId).Name + "数量：");
}

void ExchangeDialog::Open() {
  Prepare();
  SetActive(true);
  ShowOffers(/*afresh=*/true);
}

void ExchangeDialog::OnFestiveUIFresh() { ShowOffers(/*afresh=*/false); }

void ExchangeDialog::ChangeAuto(bool /*isOn*/) { ShowOffers(/*afresh=*/true); }

void ExchangeDialog::ShowOffers(bool afresh) {
  const auto tokens = Tokens();
  const auto offers = Offers();
  const bool hideFinished = Toggle_Auto.IsOn();
  Txt_Total.SetText(fmt::format("{} 个", tokens));
  itemList.Resize(offers.size());
  for (std::size_t i = 0; i < offers.size(); ++i) {
    Item_Festive& row = itemList[i];
    row.SetData(offers[i], tokens, hideFinished && (afresh || !row.IsActive()));
  }
}

void ExchangeDialog::OnClickOK(int offerIndex) { Exchange(offerIndex, 1); }

void ExchangeDialog::OnClickBatch(int offerIndex) {
  Exchange(offerIndex, std::numeric_limits<int>::max());
}

void ExchangeDialog::Exchange(int offerIndex, int mostTimes) {
  const FestiveOffer offer = Offers().at(offerIndex);
  if (!offer.Unlocked || !offer.OnSale || offer.Left() <= 0) {
    OnFestiveUIFresh();
    return Refuse("材料不足或已达上限");
  }
  std::int64_t times = std::min(mostTimes, offer.Left());
  // At least one, so that the payment is what refuses a player who has too few.
  if (offer.Cost > 0) times = std::clamp<std::int64_t>(Tokens() / offer.Cost, 1, times);

  const auto reward =
      ItemHelper::BuildItems(offer.TargetType, offer.TargetId, 1, times * offer.TargetCount);
  auto line = BattleMsgHelper::BuildGiftPackMessage(logText_, 0, 0, reward);
  if (!TryPay(Cost().Material(kTokenId, times * offer.Cost), "材料不足", reward)) return;

  CountExchanges(offer.Id, static_cast<int>(times));
  GlobalBus().Raise(BattleMsgEvent{.Message = std::move(line)});
  GlobalBus().Raise(FestiveUIFreshEvent{});
}

}  // namespace idle
