#pragma once

#include "battle/display/ProgressBars.h"
#include "core/IBattleLife.h"

namespace idle {

struct UserInfoUpdateEvent;

enum class ProgressType { PlayerExp = 0, SkillExp = 1, PlayerHP = 2 };

// A bar with its numbers across it. One for the player's experience keeps itself filled.
class Com_Progress : public ProgressBar, public IBattleLife {
 public:
  Com_Progress(Node* parent, std::string name, ProgressType type)
      : ProgressBar(parent, std::move(name)), type_(type) {}

  void OnBattleStart() override;
  int Order() const override { return WiringOrder::kProgressBar; }

  void SetProgress(double current, double total);

 private:
  void ShowPlayerExp(const UserInfoUpdateEvent& event);

  ProgressType type_;
};

}  // namespace idle
