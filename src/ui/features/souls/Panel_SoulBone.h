#pragma once

#include "ui/features/souls/SoulPanel.h"

namespace idle {

// Raises the soul bones, a level for each bone item, up to the level of the bone's soul ring.
class Panel_SoulBone : public SoulPanel {
 public:
  using SoulPanel::SoulPanel;

 private:
  void InitRing(int sid) override;
  void ShowSoulRing() override;
  void ShowFee(std::int64_t level, std::int64_t ringLevel);
  void OnStrong() override;

  Text txt_Fee{this, "txt_Fee"};
};

}  // namespace idle
