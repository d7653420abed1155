/*
 * Shows the talent experience as points and the talents of one layer as cells, and resets them for
 * a fee. A tapped cell raises an event on the global bus, which the dialog answers by opening its
 * detail dialog. A purchase there comes back through OnBought and ends in Refresh, as do a change
 * of layer and a reset.
 */
#include "ui/features/talents/Dialog_Talent.h"

#include <fmt/format.h>

#include "config/tables/growth/GrowthTables.h"
#include "core/events/FeatureEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Labels.h"
#include "ui/shell/common/Prompts.h"
#include "ui/shell/common/Upgrade.h"

namespace idle {
namespace {

constexpr int kIdsPerLayer = 100;

// Ids count from 1, so 1 to 100 are layer 0 and 101 to 200 are layer 1.
int LayerOf(const TalentConfig& talent) { return (talent.Id - 1) / kIdsPerLayer; }

}  // namespace

Item_Talent::Item_Talent(Node* parent, std::string name) : Node(parent, std::move(name)) {
  // Config is read at the tap, so SetContent must have filled the cell by then.
  button.OnClick.Add([this] { GlobalBus().Raise(TalentDetailShowEvent{.Tid = Config->Id}); });
}

void Item_Talent::SetContent(const TalentConfig& config) {
  Config = &config;
  const auto level = Player().GetTalentLevel(config.Id);
  Img_Bg.SetSprite(TalentSprite(config));
  Txt_Name.SetText(config.Name);
  Txt_Level.SetText(fmt::format("{}/{}", level, config.MaxLevel));
  Txt_Level.SetActive(level > 0);
}

Dialog_Talent::Dialog_Talent(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/talents/Dialog_Talent") {
  tgLevelList.OnSelect.Add([this](int layer) { ChangeLevel(layer); });
  Btn_Reset.OnClick.Add([this] { OnClick_Reset(); });
  DialogDetail.OnBought.Add([this] { Refresh(); });
}

void Dialog_Talent::OnBattleStart() {
  // OnShowEvent is what activates the dialog, so it has to be listening while the dialog is still
  // hidden.
  GlobalBus().AddListener(this, &Dialog_Talent::OnShowEvent);
  GlobalBus().AddListener(this, &Dialog_Talent::OnShowDetailEvent);
}

std::int64_t Dialog_Talent::FreePoints() {
  // Whole points only: 25,000 experience with 1 point spent gives 2 - 1 = 1 free, and the other
  // 5,000 show in the progress bar.
  return Player().TalentExp.Data / LevelExp - Player().TalentPoint;
}

void Dialog_Talent::Awake() {
  int layers = 0;
  for (const TalentConfig& talent : TalentConfigCategory::Instance().GetAll()) {
    // Takes the highest layer, not a count of the layers in use, so a gap in the ids still gets
    // its tab.
    layers = std::max(layers, LayerOf(talent) + 1);
  }
  tgLevelList.SetLabels(OrdinalLabels(layers, "重"));
}

void Dialog_Talent::OnShowEvent(const TalentShowEvent&) {
  SetActive(true);
  Refresh();
}

void Dialog_Talent::OnShowDetailEvent(const TalentDetailShowEvent& event) {
  DialogDetail.Open(event.Tid);
}

void Dialog_Talent::ChangeLevel(int layer) {
  SelectLayer = layer;
  Refresh();
}

void Dialog_Talent::Refresh() {
  const auto exp = Player().TalentExp.Data;
  ExpProgress.SetProgress(static_cast<double>(exp % LevelExp), LevelExp);
  Txt_Total.SetText(fmt::format("天赋等级：Lv{}", exp / LevelExp));
  Txt_Enable.SetText(fmt::format("剩余天赋点：{}", FreePoints()));
  Txt_Used.SetText(fmt::format("已分配天赋点：{}", Player().TalentPoint));

  const auto talents = TalentConfigCategory::Instance().FindAll(
      [this](const TalentConfig& talent) { return LayerOf(talent) == SelectLayer; });
  ItemList.Resize(talents.size());
  for (std::size_t i = 0; i < talents.size(); ++i) ItemList[i].SetContent(*talents[i]);
}

void Dialog_Talent::OnClick_Reset() {
  AskToConfirm("重置天赋消耗1垓金币。是否确认？", [this] { ResetTalent(); });
}

void Dialog_Talent::ResetTalent() {
  PaidReset([] {
    // The levels and the spent points go together; clearing the levels alone would leave
    // FreePoints still charging for them.
    Player().TalentData.clear();
    Player().TalentPoint = 0;
  });
  Refresh();
}

}  // namespace idle
