/*
 * Lists the phantoms with the player's level and bonus against each, and sends a tap to ViewMore
 * once EntryRules raises no objection. Opening the dialog refreshes the rows and also writes a
 * starting level into the player's record where there is none.
 */
#include "ui/features/dungeons/choosers/Dialog_Phantom.h"

#include <fmt/format.h>

#include "battle/modes/duels/Monster_Phantom.h"
#include "config/tables/modes/PhantomTables.h"
#include "core/events/ModeEvents.h"
#include "core/text/StringHelper.h"
#include "profile/User.h"
#include "ui/features/dungeons/EntryRules.h"
#include "ui/shell/modes/ViewMore.h"

namespace idle {

Item_Phantom::Item_Phantom(Node* parent, std::string name) : Node(parent, std::move(name)) {
  button.OnClick.Add([this] { OnClick(); });
}

void Item_Phantom::SetContent(const PhantomConfig& config, int level) {
  ConfigId = config.Id;
  const PhantomAttrConfig& band = Monster_Phantom::BandOf(ConfigId, level);
  // The level is the one still to be beaten, so the bonus earned is that of the level below: at
  // level 4 it is GetRewardAttr(3). At level 1 nothing has been beaten, and the text says so
  // instead.
  const auto earned = static_cast<double>(band.GetRewardAttr(level - 1));
  Txt_Name.SetText(config.Name);
  Txt_Level.SetText(fmt::format("({0}转)", level));
  Txt_Attr_Current.SetText(level > 1 ? StringHelper::FormatAttrText(band.RewardId, earned)
                                     : "未激活");
  Txt_Attr_Rise.SetText(StringHelper::FormatAttrText(band.RewardId, band.RewardRise, "+"));
}

void Item_Phantom::OnClick() const {
  if (const auto refusal = EntryRules::PhantomRefusal(ConfigId)) {
    return Toast(*refusal, ToastTypeEnum::Failure);
  }
  // Set only after the refusal check, so a refused tap leaves the earlier phantom selected for the
  // automatic fights.
  Game().Phantom_Auto_Id = ConfigId;
  ViewMore::Get().SelectPhantomMap(ConfigId);
}

Dialog_Phantom::Dialog_Phantom(Node* parent, std::string name)
    : Chooser(parent, std::move(name), RuleType::Phantom, "Dialog_Phantom") {}

void Dialog_Phantom::OnBattleStart() {
  OpenOn<PhantomEvent>();
  BindOption(toggle_Auto, Game().Phantom_Auto);
}

void Dialog_Phantom::UpadateItem() {
  const auto& phantoms = PhantomConfigCategory::Instance().GetAll();
  items.Resize(phantoms.size());
  for (std::size_t i = 0; i < phantoms.size(); ++i) {
    // A reference into the player's record, so raising 0 to 1 below changes the record itself and
    // not just the text.
    int& level = Player().PhantomRecord[phantoms[i].Id];
    if (level == 0) level = 1;
    items[i].SetContent(phantoms[i], level);
  }
}

}  // namespace idle
