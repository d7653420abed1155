/*
 * Renames the hero and checks the code for the cloud save. A new name is cleaned, stored and saved
 * before the player's listeners and the hero's hear of it; a matching code sets a flag on the game
 * controller.
 */
#include "ui/shell/settings/Com_Settings.h"

#include "battle/PlayerManager.h"
#include "battle/units/Hero.h"
#include "core/BuildSettings.h"
#include "core/events/PlayerEvents.h"
#include "core/text/Names.h"
#include "core/text/Utf8.h"
#include "game/GameProcessor.h"
#include "profile/User.h"
#include "ui/shell/common/Prompts.h"

namespace idle {
namespace {

// A character beyond the basic plane, such as an emoji, counts as two wide ones.
int WidthOf(std::string_view character) {
  // The size is the UTF-8 byte count: "a" has 1 byte and width 1, "中" has 3 bytes and width 2, so
  // five such characters fill the limit of 10.
  if (character.size() == 1) return 1;
  return character.size() < 4 ? 2 : 4;
}

}  // namespace

Com_Settings::Com_Settings(Node* parent, std::string name) : Component(parent, std::move(name)) {
  btn_ChangeName.OnClick.Add([this] { OnClick_ChangeName(); });
  btn_Code.OnClick.Add([this] { OnClick_Code(); });
}

std::string Com_Settings::SplitNameByUTF8(std::string_view text) {
  return Names::Clean(text, CHARACTER_LIMIT, WidthOf);
}

void Com_Settings::OnEnable() { if_Name.SetText(Player().Name); }

void Com_Settings::OnClick_ChangeName() {
  const SetPlayerNameEvent renamed{.Name = SplitNameByUTF8(if_Name.GetText())};
  if (renamed.Name.empty()) {
    // Both refusals arrive as an empty result, so the typed text is looked at again to choose the
    // message. The old name stays in force.
    return Refuse(Names::IsBlank(if_Name.GetText()) ? "名字不能为空" : "名字太长");
  }
  if_Name.SetText(renamed.Name);
  Player().Name = renamed.Name;
  Game().SaveData();
  Player().EventCenter.Raise(renamed);
  // There may be no hero at this moment; the name is already stored on the player by then.
  if (Hero* hero = Game().PlayerManager->GetHero()) hero->EventCenter.Raise(renamed);
}

void Com_Settings::OnClick_Code() {
  if (Utf8::Trim(if_Code.GetText()) != BuildSettings::CloudCode()) {
    return Refuse("口令无效");
  }
  Game().Yundang = true;
  Toast("云存档已开启，重新打开设置后可在“其他”中使用", ToastTypeEnum::Success);
}

}  // namespace idle
