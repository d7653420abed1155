/*
 * Photographs the settings and the main menu's extra dialogs. The account tour plays the server's
 * part itself: it answers each request by hand, so the result of a binding or a save is fixed
 * beforehand. The menu tour moves the clock to a chosen weekday before it opens anything.
 */
#include "core/BuildSettings.h"
#include "core/TimeHelper.h"
#include "engine/Widgets.h"
#include "gallery/Gallery.h"
#include "game/GameProcessor.h"
#include "items/ItemHelper.h"
#include "profile/User.h"
#include "profile/bag/Bag.h"

namespace idle {
namespace {

const Tour recycling("settings-recycling", Tour::Middle, [](Gallery& game) {
  game.Tap("Btn_Setting");
  game.Choose("Dp_Equip_Base", 3);
  game.Tap("tran_EquipRoleList/1");
  // The names follow the order of the tabs: normal is toggle 0 and other is toggle 4.
  for (int tab = 0; const char* name : {"normal", "red", "high-tiers", "exclusives", "other"}) {
    game.Tap("Panel_Toggles/" + std::to_string(tab++));
    game.Shoot(name);
  }
  // The loop ended on the last tab, so the first is chosen again before its dropdown is unfolded.
  game.Tap("Panel_Toggles/0");
  game.Shown<Dropdown>("Dp_Equip_Base").Open();
  game.Shoot("quality-list");
});

const Tour account("settings-account", Tour::Middle, [](Gallery& game) {
  // The domain .invalid is reserved and never resolves, so this address can reach no real server.
  Game().ServerUrl = "https://server.invalid";
  // Each reply must follow a tap that sends a request. The step afterwards lets the game act on
  // the answer before the next tap.
  const auto reply = [&](std::string text) {
    game.Http().Reply({.status = 200, .body = std::move(text)});
    game.Step();
  };
  game.Tap("Btn_Setting");
  game.Tap("tog_Base");
  game.Shoot("name");

  game.Type("if_Code", std::string(BuildSettings::CloudCode()));
  game.Tap("btn_Code");
  game.Advance(2);
  game.Tap("tog_Other");
  game.Type("If_Account", "qingyun");
  game.Type("If_Pwd", "longsword");
  game.Shoot("binding");

  game.Tap("com_Other/btn_Change");
  reply(R"({"Code":200,"Msg":"绑定成功"})");
  game.Tap("com_Other/btn_Save");
  reply(R"({"Code":200})");
  game.Shoot("cloud");
});

// On the first Sunday of a new player the menu has all its entries.
const Tour menu("menu", Tour::New, [](Gallery& game) {
  // With Sunday counted as 0, a Wednesday (3) moves on 4 days and a Sunday a full 7, so the clock
  // never stands still.
  game.Restart((7.0 - TimeHelper::LocalNow().DayOfWeek()) * TimeHelper::kSecondsPerDay);
  game.Restart();
  Player().Bag().Receive({ItemHelper::BuildMaterial(ItemHelper::SpecialId_Chunjie, 75)});
  game.Tap("Tg_Expend");
  game.Shoot("unfolded");

  game.Tap("btn_AD");
  game.Tap("Btn_Read2");
  game.Advance(1.5);
  game.Shoot("rewards");
  game.Tap("Com_AD/Btn_Close");

  game.Tap("Btn_Seven_Day");
  game.Tap("Dialog_Seven_Day/itemList/0/Btn_Batch");
  game.Tap("Dialog_Seven_Day/Toggle_Auto");
  game.Shoot("seven-day");
  game.Tap("Dialog_Seven_Day/Btn_Close");

  game.Tap("Btn_Festive");
  game.Shoot("festive");
  game.Tap("Dialog_Festive/Btn_Close");

  game.Tap("Btn_Festive_Week");
  game.Shoot("weekend");
  game.Tap("Dialog_Festive_Week/Btn_Close");

  auto& lock = game.Shown<PointerArea>("btn_Power");
  lock.Press({});
  lock.Release({});
  game.Shoot("lock-screen");
});

}  // namespace
}  // namespace idle
