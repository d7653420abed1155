#include "ui/features/mine/Dialog_Mine.h"

#include <fmt/format.h>

#include "core/Log.h"
#include "core/events/BattleEvents.h"
#include "core/events/ModeEvents.h"
#include "game/GameProcessor.h"
#include "profile/User.h"

namespace idle {

Dialog_Mine::Dialog_Mine(Node* parent, std::string name)
    : Dialog(parent, std::move(name), "features/mine/Dialog_Mine") {
  Miner.img_Effect.SetSprite("UI/Miner/1");
  Btn_Info.OnClick.Add([this] { DialogMetal.Show(); });
  Btn_Full.OnClick.Add([this] { OnClick_Close(); });
}

void Dialog_Mine::OnBattleStart() {
  GlobalBus().AddListener<OpenMineEvent>(this, [this](const auto&) { SetActive(true); });
  GlobalBus().AddListener<MineMsgEvent>(
      this, [this](const MineMsgEvent& event) { sr_BattleMsg.AddLine(event.Message); });
}

void Dialog_Mine::OnClick_Close() {
  Log::Debug("Dialog_Mine Close");
  Dialog::OnClick_Close();
}

void Dialog_Mine::OnEnable() {
  Txt_Level1.SetText(fmt::format("Level:{0}", Player().GetLimitMineCount()));
  Txt_LEvel2.SetText(fmt::format("Level:{0}", Player().GetLimitMineCount2()));
}

}  // namespace idle
