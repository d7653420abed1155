#pragma once

#include "ui/features/souls/SoulPanel.h"

namespace idle {

// Raises the soul rings for shards, and shows the auras that they wake.
class Panel_SoulRing : public SoulPanel {
 public:
  Panel_SoulRing(Node* parent, std::string name);

 private:
  void Awake() override;
  void InitRing(int sid) override;
  void ShowSoulRing() override;
  void ShowFee(std::int64_t level);
  void ShowBonus(std::int64_t level);
  void OnStrong() override;

  // The auras by name; the value of one that is awake is 1.
  Rows<Value> RingSkillList{this, "RingSkillList"};
  Text LockLevel{this, "LockLevel"};
  Text LockMemo{this, "LockMemo"};
  Text Fee{this, "Fee"};
  Button Btn_Strong{this, "Btn_Strong"};
};

}  // namespace idle
