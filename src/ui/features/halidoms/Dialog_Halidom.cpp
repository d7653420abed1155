/*
 * Raises halidoms with copies of their item or with dust, and resets them for dust. A tap on a row
 * picks the payment from the level, the player's limit and FullLevel; FeeText applies the same
 * bounds to show the price beforehand. Both kinds of payment end in Raise, whose OnRaised signal
 * makes the dialog redraw the whole stage, since a purchase changes the dust that other rows are
 * priced against. Levels are held by the player and read again for each redraw.
 */
#include "ui/features/halidoms/Dialog_Halidom.h"

#include <algorithm>

#include "config/ConfigHelper.h"
#include "config/tables/growth/GrowthTables.h"
#include "core/text/QualityConfigHelper.h"
#include "core/text/StringHelper.h"
#include "game/GameProcessor.h"
#include "items/EquipTier.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

// Dust for each level of the level reached: within the limit, and past it.
constexpr int Count_Normal = 10;
// With a limit of 6, going from level 5 to 6 costs 10 * 6 = 60 dust, and from 6 to 7 it costs 20 *
// 7 = 140.
constexpr int Count_Tupo = 20;

constexpr int kDust = ItemHelper::SpecialId_Halidom_Chip;
// At this limit there is no break-through: FullLevel gives 2 * 4 - 4 = 4. A limit of 6 gives 8,
// two levels past it.
constexpr int kBaseLimit = 4;
// A reset goes back to this level. Names turn from red to gold above it.
constexpr std::int64_t kResetLevel = 8;

// Each level that artifacts add to the limit allows one break-through as well.
int FullLevel() { return 2 * Player().GetHolidomLimit() - kBaseLimit; }

// Level 1 takes the first name in the list. Levels beyond the list's end fall back to the plain
// number.
std::string LevelName(std::int64_t level) {
  if (level < 1) return "未激活";
  const auto& names = ConfigHelper::LayerNameList;
  return (level <= std::ssize(names) ? names.at(level - 1) : std::to_string(level)) + "阶";
}

}  // namespace

Item_Halidom::Item_Halidom(Node* parent, std::string name) : Node(parent, std::move(name)) {
  button.OnClick.Add([this] { OnClick(); });
}

void Item_Halidom::SetContent(const HalidomConfig& config) {
  Config = &config;
  Show(Player().GetHalidomLevel(config.Id));
}

// Level 1 is worth AttrValue alone and each further level adds RiseAttr: with 100 and 20, level 3
// shows 100 + 2 * 20 = 140. Below level 1 there is no current value, so only the attribute's name
// appears, with the first value as what activation adds.
void Item_Halidom::Show(std::int64_t level) {
  using namespace StringHelper;
  const int attrId = Config->AttrId;
  const auto first = static_cast<double>(Config->AttrValue);
  const auto rise = static_cast<double>(Config->RiseAttr);
  const auto color =
      QualityConfigHelper::GetQualityColor(level > kResetLevel ? kGoldenQuality : kRedQuality);
  Txt_Name.SetText(Colored(color, Config->Name));
  Txt_Level.SetText(LevelName(level));
  Txt_Level.Set(static_cast<double>(level));
  Txt_Fee.SetText(FeeText(level));
  if (level < 1) {
    Txt_Attr_Current.SetText(FormatAttrValueName(attrId));
    Txt_Attr_Rise.SetText("激活增加:" + FormatAttrValueText(attrId, first));
  } else {
    Txt_Attr_Current.SetText(FormatAttrText(attrId, first + static_cast<double>(level - 1) * rise));
    Txt_Attr_Rise.SetText("升阶增加:" + FormatAttrValueText(attrId, rise));
  }
}

// Prices the step to level + 1. An inactive halidom lists copies alone, because dust cannot
// activate it.
std::string Item_Halidom::FeeText(std::int64_t level) const {
  if (level >= FullLevel()) return "已满级";
  const auto dust = [level](int rate) {
    const auto fee = rate * (level + 1);
    return PriceText(fmt::format("粉尘 {}", fee), Player().GetMaterialCount(kDust) >= fee);
  };
  if (level >= Player().GetHolidomLimit()) return "突破：" + dust(Count_Tupo);
  const auto copies =
      HoldingText(Player().Bag().Count(ItemType::Halidom, Config->ItemId), level + 1, "遗物 ");
  return level < 1 ? copies : copies + " 或 " + dust(Count_Normal);
}

// Reads the level afresh rather than from the text on show, then tells apart three ranges: below
// the limit, from the limit up to FullLevel, and full.
void Item_Halidom::OnClick() {
  const auto level = Player().GetHalidomLevel(Config->Id);
  if (level < Player().GetHolidomLimit()) return RaiseWithinLimit(level);
  if (level >= FullLevel()) return Refuse("已经满级了");
  const auto dust = Count_Tupo * (level + 1);
  Raise(Cost().Material(kDust, dust), "突破所需遗物粉尘数量不足",
        fmt::format("消耗{}个遗物粉尘突破成功", dust));
}

void Item_Halidom::RaiseWithinLimit(std::int64_t level) {
  const Cost copies = Cost().Items(ItemType::Halidom, Config->ItemId, level + 1);
  // Copies are preferred to dust when there are enough. Level 0 comes this way even without them,
  // so that Raise refuses with the message about activation.
  if (level < 1 || Player().Bag().Check(copies)) {
    Raise(copies, "激活所需遗物数量不足",
          fmt::format("消耗{}个{}升级成功", level + 1, Config->Name));
    return Game().SaveData();
  }
  const auto dust = Count_Normal * (level + 1);
  // May run only after the question is answered, when this function has returned, so the amount is
  // captured by value. The row itself has to live until then.
  const auto payDust = [this, dust] {
    Raise(Cost().Material(kDust, dust), "升级所需遗物，粉尘数量不足",
          fmt::format("消耗{}个遗物粉尘升级成功", dust));
  };
  // A payment that will be refused needs no question.
  if (Player().GetMaterialCount(kDust) < dust) return payDust();
  AskToConfirm("是否确认用遗物粉尘升级遗物", payDust);
}

// The callers build doneText before the payment, while the level still gives the price. If Upgrade
// fails, there is neither a toast nor a signal.
void Item_Halidom::Raise(const Cost& cost, std::string_view shortText, std::string doneText) {
  const auto raise = [this] { Player().SaveHalidom(Config->Id); };
  if (!Upgrade(cost, shortText, raise, Reach::Player)) return;
  Toast(std::move(doneText), ToastTypeEnum::Success);
  OnRaised();
}

Dialog_Halidom::Dialog_Halidom(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/halidoms/Dialog_Halidom") {
  toggleStageList.OnSelect.Add([this](int tab) { ChangePanel(tab + 1); });
  // Hooked up as a row is added and not in Show, which runs after every raise and would add
  // another handler each time.
  items.OnRowAdded.Add([this](Item_Halidom& row, int) { row.OnRaised.Add([this] { Show(); }); });
  btn_Reset.OnClick.Add([this] { OnClickReset(); });
}

// The highest Layer found sets the number of tabs, so stages are expected to count from 1 without
// gaps; a gap would give an empty tab.
void Dialog_Halidom::Awake() {
  int stages = 0;
  for (const HalidomConfig& halidom : HalidomConfigCategory::Instance().GetAll()) {
    stages = std::max(stages, halidom.Layer);
  }
  toggleStageList.SetLabels(OrdinalLabels(stages, "卷"));
}

void Dialog_Halidom::ChangePanel(int index) {
  SelectStage = index;
  Show();
}

void Dialog_Halidom::Show() {
  const auto halidoms = HalidomConfigCategory::Instance().FindAll(
      [this](const HalidomConfig& halidom) { return halidom.Layer == SelectStage; });
  items.Resize(halidoms.size());
  for (std::size_t i = 0; i < halidoms.size(); ++i) items[i].SetContent(*halidoms[i]);

  const int limit = Player().GetHolidomLimit();
  // The break-through is mentioned only where it exists: a limit of 4 has none, while 5 can be
  // broken through to 2 * 5 - 4 = 6.
  Txt_Limit.SetText(LevelName(limit) +
                    (FullLevel() > limit ? "，可突破至" + LevelName(FullLevel()) : ""));
  Txt_Dust.SetText(StringHelper::FormatNumber(Player().GetMaterialCount(kDust)));
}

void Dialog_Halidom::OnClickReset() {
  AskToConfirm("是否确认花费1垓金币重生遗物到宇阶？", [this] { Reset(); });
}

void Dialog_Halidom::Reset() {
  Ledger& levels = Player().HalidomData;
  std::int64_t dust = 0;
  // Summed before anything is lowered, as the refund depends on the level that each halidom has
  // now.
  for (const auto& [id, level] : levels) dust += HalidomConfigCategory::GetRestoreFee(level.Data);
  const auto lower = [&levels] {
    // Lowers but never raises: 12 becomes 8, while 5 stays 5. Writing through at() adds no
    // entries, so the loop over the same ledger holds.
    for (const auto& [id, level] : levels) levels.at(id).Data = std::min(level.Data, kResetLevel);
  };
  // With nothing to refund the list is left empty, rather than holding an item with a count of 0.
  if (!PaidReset(lower, dust > 0 ? ItemList{ItemHelper::BuildMaterial(kDust, dust)} : ItemList{})) {
    return;
  }
  Toast(fmt::format("重生一共获得遗物粉尘{}个", dust), ToastTypeEnum::Success);
  Show();
}

}  // namespace idle
