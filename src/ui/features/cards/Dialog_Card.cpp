#include "ui/features/cards/Dialog_Card.h"

#include <fmt/core.h>

#include "config/tables/growth/CardTables.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kSpecialTab = 4;
// It is paid with the same stones as the rise cards, which a player may prefer to raise.
constexpr int kSkippableCard = 1'999'998;

// Buys all the levels that the stock and the cap allow, and returns their number.
std::int64_t RaiseFully(const CardConfig& card) {
  User& user = Player();
  std::int64_t price = 0;
  const auto levels =
      card.CalUpLevel(user.GetCardLevel(card.Id), user.GetItemMeterialCount(card.RiseId),
                      user.GetCardLimit(card), price);
  if (levels == 0 || !TryPay(Cost().Stock(card.RiseId, price))) return 0;
  user.SaveCardLevel(card.Id, levels);
  return levels;
}

}  // namespace

Dialog_Card::Dialog_Card(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/cards/Dialog_Card") {
  toggleStageList.OnSelect.Add([this](int index) { ChangePanel(index); });
  Btn_Batch.OnClick.Add([this] { OnClick_Batch(); });
}

void Dialog_Card::ChangePanel(int index) {
  SelectStage = index;
  const bool special = index == kSpecialTab;
  panel1.SetActive(!special);
  toggle_Skip.SetActive(!special);
  Btn_Batch.SetActive(!special);
  panel2.SetActive(special);
  if (special) return panel2.Show();
  panel1.Show(index);
}

void Dialog_Card::OnClick_Batch() {
  std::int64_t total = 0;
  for (const auto& [id, level] : Ledger(Player().CardData)) {
    if (id == kSkippableCard && toggle_Skip.IsOn()) continue;
    total += RaiseFully(CardConfigCategory::Instance().Get(id));
  }
  if (total == 0) return;
  Toast(fmt::format("一键升级成功，总共提高{}级", total), ToastTypeEnum::Success);
  ApplyGain(Reach::Player);
  panel1.Show(SelectStage);
}

}  // namespace idle
