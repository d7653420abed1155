/*
 * Offers the legacy maps, each at the layer that the player's powers open, and starts the one that
 * is tapped. ShowMaps rebuilds the rows on opening and whenever the player's attributes are
 * rebuilt while the dialog is shown. The ticket clock runs apart from that, through RefeshTime on
 * each Update.
 */
#include "ui/features/legacy/Dialog_Copy_Legacy.h"

#include <fmt/format.h>

#include "config/tables/modes/LegacyTables.h"
#include "core/Numeric.h"
#include "core/events/ModeEvents.h"
#include "core/text/StringHelper.h"
#include "profile/LegacyPowers.h"
#include "profile/ProfileEvents.h"
#include "profile/User.h"
#include "ui/features/dungeons/EntryRules.h"
#include "ui/shell/modes/ViewMore.h"

namespace idle {

void Item_Copy_Legacy::Init(const LegacyMapConfig& config) {
  Config = &config;
  // Worked out before the texts, since both the name and ShowPowers use it. Enter later starts the
  // map at this same layer.
  Layer = OpenLegacyLayer(Player(), config);
  Txt_Name.SetText(fmt::format("{0}({1}阶)", config.Name, Layer));
  Txt_Info.SetText("点击挑战," + config.Desc);
  ShowPowers();
}

void Item_Copy_Legacy::ShowPowers() {
  const LegacyPowers powers = LegacyPowersOf(Player());
  TextPowerList.Resize(Config->PowerList.size());
  for (std::size_t i = 0; i < TextPowerList.size(); ++i) {
    // Layer 1 asks for the base value and each further layer adds the rise: with 100 and 50, layer
    // 3 needs 100 + 2 * 50 = 200.
    const std::int64_t need = Config->PowerList[i] + (Layer - 1) * Config->PowerRiseList.at(i);
    const std::string held = StringHelper::Colored(powers.at(i) < need ? "EE0000" : "00EE00",
                                                   std::to_string(powers.at(i)));
    TextPowerList[i].SetText(fmt::format("{0}： {1} /{2}", PowerNameList.at(i), held, need));
  }
}

Dialog_Copy_Legacy::Dialog_Copy_Legacy(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::Legacy, "Dialog_Copy_Legacy") {
  Btn_Info.OnClick.Add([] { GlobalBus().Raise(OpenLegacyDialogEvent{}); });
  // The handler holds the row and not its values, so a tap gets the Config and Layer of the latest
  // Init.
  ItemList.OnRowAdded.Add(
      [this](Item_Copy_Legacy& row, int) { row.button.OnClick.Add([this, &row] { Enter(row); }); });
}

void Dialog_Copy_Legacy::OnBattleStart() {
  OpenOn<OpenLegacyEvent>();
  // A layer bought in the dialog that opens over this one changes the powers.
  Player().EventCenter.AddListener<AttributesRebuiltEvent>(this, [this](const auto&) {
    // A hidden dialog can skip this, because OnEnable fills the rows anyway.
    if (IsShown()) ShowMaps();
  });
}

void Dialog_Copy_Legacy::OnEnable() {
  ShowMaps();
  RefeshTime();
}

void Dialog_Copy_Legacy::ShowMaps() {
  const auto& maps = LegacyMapConfigCategory::Instance().GetAll();
  ItemList.Resize(maps.size());
  for (std::size_t i = 0; i < maps.size(); ++i) ItemList[i].Init(maps[i]);
}

void Dialog_Copy_Legacy::RefeshTime() {
  // Has to precede the count: this call grants the tickets that are due, and the next line would
  // otherwise show the number from before.
  Txt_Time.SetText(ClockText(EntryRules::RegenerateLegacyTickets()));
  Txt_Count.SetText(std::to_string(Player().LegacyTikerCount.Data));
}

void Dialog_Copy_Legacy::Enter(const Item_Copy_Legacy& row) {
  SetActive(false);
  // Layer has 64 bits and the call is given an int, so a value too large is held at int's maximum
  // instead of wrapping round.
  ViewMore::Get().StartLegacy(row.Config->Id, Saturate<int>(row.Layer));
}

}  // namespace idle
