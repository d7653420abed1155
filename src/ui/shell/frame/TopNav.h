/*
 * Declares a component that owns its widgets as members, each built with the bar as parent and the
 * name it goes by. It joins the battle wiring through IBattleLife, with its place given by
 * `Order`. Four private handlers each take one event, which carries the change to show.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/IBattleLife.h"
#include "engine/Widgets.h"
#include "ui/shell/common/Com_Progress.h"

namespace idle {

// Forward declarations suffice while the handlers take the events by reference; code that reads an
// event's fields needs its full definition.
struct SetPlayerLevelEvent;
struct SetPlayerNameEvent;
struct UserAttrChangeEvent;
struct UserInfoUpdateEvent;

// The bar with the hero's name, level, power, gold and experience, and the way to the settings.
class TopNav : public Component, public IBattleLife {
 public:
  TopNav(Node* parent, std::string name);

  void OnBattleStart() override;
  int Order() const override { return WiringOrder::kNavigationBar; }

  static std::string formatLevel(std::int64_t cycle, std::int64_t level);

 private:
  void OnSetPlayerLevelEvent(const SetPlayerLevelEvent& event);
  void OnHeroInfoUpdateEvent(const UserInfoUpdateEvent& event);
  void OnSetPlayerNameEvent(const SetPlayerNameEvent& event);
  void OnShowPower(const UserAttrChangeEvent& event);

  Image Portrait{this, "Portrait"};
  Button Btn_Info{this, "Btn_Info"};
  Text tmp_Name{this, "tmp_Name"};
  Text tmp_Level{this, "tmp_Level"};
  Text tmp_BattlePower{this, "tmp_BattlePower"};
  Text tmp_Gold{this, "tmp_Gold"};
  Button Btn_Setting{this, "Btn_Setting"};
  Com_Progress Exp{this, "Exp", ProgressType::PlayerExp};
};

}  // namespace idle
