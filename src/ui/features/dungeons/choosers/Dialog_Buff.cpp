/*
 * Runs the buff choice of a defend run. An event names the level and the slot; OnShow settles the
 * slot before it if need be, draws new offers and shows them. SelectBuff writes the marked offer
 * into the level's record under Progress, whether the player confirmed it or the next slot arrived
 * first. Level and Progress must therefore keep describing the offers on display until SelectBuff
 * has run.
 */
#include "ui/features/dungeons/choosers/Dialog_Buff.h"

#include <algorithm>

#include "battle/BattleRewards.h"
#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "config/tables/modes/DefendTables.h"
#include "core/Log.h"
#include "core/events/BattleEvents.h"
#include "core/events/UnitEvents.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/random/RandomHelper.h"
#include "profile/User.h"

namespace idle {
namespace {

constexpr std::size_t kOffers = 3;

}  // namespace

void Item_Buff::SetContent(const DefendBuffConfig& config) {
  // The row keeps only a pointer, so the config must outlive its time on offer.
  Config = &config;
  Txt_Name.SetText(config.Name);
  Txt_Des.SetText(StringHelper::Fmt(config.Memo, config.AttrValue));
}

Dialog_Buff::Dialog_Buff(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/dungeons/choosers/Dialog_Buff") {
  ItemList.OnRowAdded.Add([this](Item_Buff& row, int) { row.toggle.SetGroup(offerGroup_); });
  btn_Ok.OnClick.Add([this] { OnClick_OK(); });
}

void Dialog_Buff::OnBattleStart() {
  GlobalBus().AddListener(this, &Dialog_Buff::OnShow);
  GlobalBus().AddListener<BattlerEndEvent>(this, [this](const auto&) { SetActive(false); });
}

void Dialog_Buff::OnShow(const DefendBuffSelectEvent& event) {
  // An earlier slot than the one on offer belongs to a new run.
  if (event.Level != Level || event.Index < Progress) {
    Level = event.Level;
    // With Progress at 0 the SelectBuff below is skipped, so offers left from the old run are not
    // written into the new one.
    Progress = 0;
  }
  if (Progress != event.Index) {
    // Must come before Progress and the rows change. If slot 1 is still open when slot 2 arrives,
    // the marked buff is stored under 1.
    if (Progress > 0) SelectBuff();
    Progress = event.Index;
    Txt_Progress.SetText(fmt::format("命运{0}层", Progress));
    DrawOffers();
    // Offers drawn in place of those the player was choosing among are a new question: the tap
    // meant for the last must not choose among these.
    ComeAnew();
  }
  // A repeated event for the same slot keeps the offers and the mark. With no candidates left the
  // dialog stays hidden.
  SetActive(!ItemList.empty());
}

void Dialog_Buff::DrawOffers() {
  const std::vector<int> usedUp = Player().DefendData.GetExcludeList();
  auto candidates = DefendBuffConfigCategory::Instance().FindAll([&](const DefendBuffConfig& buff) {
    return buff.StartCycle <= Level && Level <= buff.EndCycle &&
           std::ranges::count(usedUp, buff.Id) == 0;
  });
  // With fewer candidates than kOffers, each of them gets a row and no draw is made from an empty
  // list.
  ItemList.Resize(std::min(kOffers, candidates.size()));
  for (Item_Buff* row : ItemList.All()) {
    const int index = RandomHelper::RandomNumber(0, static_cast<int>(candidates.size()));
    row->SetContent(*candidates.at(index));
    // Removing the drawn buff keeps it from filling a second row.
    candidates.erase(candidates.begin() + index);
  }
  if (!ItemList.empty()) ItemList[0].toggle.SetOn(true);
}

void Dialog_Buff::SelectBuff() const {
  DefendRecord* record = Player().DefendData.GetCurrentRecord(Level);
  const auto offers = ItemList.All();
  const auto chosen = std::ranges::find_if(offers, [](auto* row) { return row->toggle.IsOn(); });
  // The first answer to a slot stands. After a confirmed choice, the call from OnShow finds the
  // slot filled and changes nothing.
  if (!record || record->BuffDict.contains(Progress) || chosen == offers.end()) return;

  const DefendBuffConfig& buff = *(*chosen)->Config;
  record->BuffDict[Progress] = buff.Id;
  const std::string line = "您选择了 " + buff.Name;
  BattleRewards::Report(RuleType::Defend, line);
  // Raised after BuffDict is written, so a listener that reads the record finds the new buff.
  if (Hero* hero = Units().GetHero()) hero->EventCenter.Raise(HeroBuffChangeEvent{});
  Log::Debug(line);
}

void Dialog_Buff::OnClick_OK() {
  SelectBuff();
  SetActive(false);
}

}  // namespace idle
